// Raising buildings: at once, by the group, or against the clock.

#include <algorithm>

#include "data/rules/BuildingPrices.h"
#include "data/rules/BuildingRules.h"
#include "data/rules/Growth.h"
#include "data/rules/Prices.h"
#include "server/commands/building/Site.h"
#include "server/model/Catalogue.h"
#include "server/model/Deeds.h"
#include "server/model/PremiumAccess.h"

namespace server {
namespace {

// The client's countdown and the server's clock may be this far apart.
constexpr Millis kClockSlack = 5 * kSecond;

struct TimedUpgrade {
  int id = 0;  // the building's
  Millis start = 0;
  Millis end = 0;

  void fields(auto&& field) {
    field("id", id);
    field("start", start);
    field("end", end);
  }
};

// Timed upgrades that are paid for but not finished. The building keeps its old level until
// `finish` raises it.
struct TimedUpgrades {
  static constexpr auto kSavedAs = "upgrades";

  // At most one entry for a building, because `canRise` refuses while one is running.
  std::vector<TimedUpgrade> running;

  void fields(auto&& field) { field("running", running); }
};

// Points into the saved list, so the result must not be used after an entry is added or erased, as
// `finish` does.
const TimedUpgrade* findUpgrade(Player& player, int id) {
  const auto& running = player.saved<TimedUpgrades>().running;
  const auto found = std::ranges::find(running, id, &TimedUpgrade::id);
  return found == running.end() ? nullptr : &*found;
}

// Rounds up to whole seconds: 1 ms left shows as 1, 1001 ms as 2, and exactly 0 stays 0.
int secondsLeft(const TimedUpgrade& upgrade, Millis now) {
  return static_cast<int>((upgrade.end - now + kSecond - 1) / kSecond);
}

// As the client tells them apart.
bool isTimed(const ServerBuilding& kind) { return kind.baseNeedTime > 0; }

// Shared by all ways of starting a rise. The running check also keeps a building from being raised
// at once while its timed upgrade is under way.
bool canRise(Player& player, const Building& building, const ServerBuilding& kind) {
  const int tag = building.tag;
  if (BuildingTag::isScenery(tag) || tag == BuildingTag::kTombstone || tag == BuildingTag::kDamagedLiaisonCentre) {
    return false;
  }
  const Profile& profile = player.profile();
  // For some kinds the top level depends on the player's VIP and own level, for the others it is
  // the catalogue's.
  const int top = MyUtil::isUpdateMaxLevelByVipAndLevel(tag)
                      ? MyUtil::getBuildingMaxLevelByVipLevelAndPlayerLevel(tag, profile.vipLevel(), profile.level())
                      : kind.maxLevel;
  return building.level < top && !findUpgrade(player, building.id);
}

// With diamonds offered for an oil or steel price, the stock pays what it can and they make up the rest.
bool payUpgrade(Player& player, const ServerBuilding& kind, int64_t price, int diamonds) {
  const int type = kind.constructCostType;
  // Without an offer, or when the price is in diamonds anyway, this is an ordinary payment.
  if (type == ResourceType::kDiamond || diamonds <= 0) return invest(player, kind, price);

  // With a price of 1000, a stock of 700 and a rate of 100, 300 are missing: 3 diamonds cover them
  // and 2 are refused. The diamonds offered are taken in full.
  const int64_t fromStock = std::min(price, player.amount(type));
  const char* rate = type == ResourceType::kOil ? "oilPerDiamond" : "ironPerDiamond";
  if (diamonds * player.world().content()["args"][rate].asLong() < price - fromStock) return false;
  if (!player.pay(ResourceType::kDiamond, diamonds) || !player.pay(type, fromStock)) return false;
  // Experience equals the whole price here, including the part that diamonds covered, and does not
  // go through `BuildingPrices::experience`.
  player.add(ResourceType::kExperience, price);
  return true;
}

void upgrade(Request& request, const Site& site) {
  if (isTimed(site.kind) || !canRise(request.player, site.building, site.kind)) return request.refuse(kNotPossible);
  // Priced from the present level, so it has to be worked out before the level goes up.
  const int price = BuildingPrices::upgrade(site.kind, site.building.level);
  if (!payUpgrade(request.player, site.kind, price, request["costDiamond"].asInt())) return request.refuse(kCannotPay);
  ++site.building.level;
  noteDeed(request.player, Deed::kBuildingRaised);
}

// Every building of one kind and level.
void upgradeGroup(Request& request) {
  if (!usePremiumTool(request.player, PremiumTool::UpgradeAll)) return request.refuse(kNeedsPremium);
  const ServerBuilding* kind = catalogueOf(request.world).find(request["tag"].asInt());
  const int level = request["level"].asInt();
  if (!kind || isTimed(*kind)) return request.refuse(kNotPossible);
  int count = 0;
  for (Building& building : currentBase(request.player).buildings) {
    // Buildings that have reached their top or are being upgraded are passed over, and only those
    // that rise are counted for the price.
    if (building.tag != kind->tag || building.level != level || !canRise(request.player, building, *kind)) continue;
    ++building.level;
    ++count;
  }
  if (count == 0) return request.refuse(kNotPossible);
  // `level` is the level before the rise, so it still gives the right price: 3 buildings at 200
  // cost 600. Widening comes before the multiplication, which could otherwise overflow an int.
  const int64_t price = int64_t{BuildingPrices::upgrade(*kind, level)} * count;
  if (!payUpgrade(request.player, *kind, price, request["costDiamond"].asInt())) return request.refuse(kCannotPay);
  noteDeed(request.player, Deed::kBuildingRaised, count);
}

// The one building command whose answer the client waits for.
void startTimed(Request& request, const Site& site) {
  const Building& building = site.building;
  if (!isTimed(site.kind) || !canRise(request.player, building, site.kind)) return request.refuse(kNotPossible);
  // The full price is due at the start, and nothing more is charged when the time runs out.
  if (!invest(request.player, site.kind, BuildingPrices::upgrade(site.kind, building.level))) {
    return request.refuse("钻石不足");
  }
  const Millis now = request.world.now();
  // The duration depends on the level that the building is leaving, as the price does.
  const Millis duration = MyUtil::updateLevelByTime(site.kind.baseNeedTime, building.level) * kSecond;
  request.player.saved<TimedUpgrades>().running.push_back({building.id, now, now + duration});
  request.replyMsg(std::to_string(building.id));
}

// The common end of a timed upgrade, whether it is reported, sped up or overdue. The entry goes
// first, even if the building has since been removed, so an upgrade cannot raise the level twice.
void finish(Player& player, int id) {
  std::erase_if(player.saved<TimedUpgrades>().running, [id](const TimedUpgrade& each) { return each.id == id; });
  Building* building = player.saved<Base>().find(id);
  if (!building) return;
  ++building->level;
  noteDeed(player, Deed::kBuildingRaised);
}

// As a rule the upgrade has been finished by now, when the base caught up.
void endTimed(Request& request, const Site& site) {
  const TimedUpgrade* upgrade = findUpgrade(request.player, site.building.id);
  // No entry usually means that `finishOverdue` came first, so the command passes without a
  // refusal.
  if (!upgrade) return;
  // With 4 seconds left on the server's clock the report is accepted, with 6 it is refused.
  if (upgrade->end > request.world.now() + kClockSlack) return request.refuse("升级还没有完成");
  finish(request.player, site.building.id);
}

void speedUp(Request& request, const Site& site) {
  Player& player = request.player;
  const TimedUpgrade* upgrade = findUpgrade(player, site.building.id);
  if (!upgrade) return;
  // The clock is set forward by the slack, in the player's favour: 65 seconds left are priced as
  // 60.
  const int left = secondsLeft(*upgrade, request.world.now() + kClockSlack);
  // The client charged the price that its dialog showed, which may since have fallen.
  const int offered = request["costDiamond"].asInt();
  // An offer above the present price is accepted and charged as offered.
  if (offered < BuildingPrices::speedUp(site.kind, left, player.profile().vipLevel()) ||
      !player.pay(ResourceType::kDiamond, offered)) {
    return request.refuse("钻石不足");
  }
  finish(player, site.building.id);
}

void finishOverdue(const CatchUp& event) {
  // A copy, because `finish` erases from the saved list and would invalidate a loop over it.
  const std::vector<TimedUpgrade> running = event.player.saved<TimedUpgrades>().running;
  for (const TimedUpgrade& upgrade : running) {
    if (upgrade.end <= event.player.world().now()) finish(event.player, upgrade.id);
  }
}

void showCountdown(const BuildingShown& event) {
  if (const TimedUpgrade* upgrade = findUpgrade(event.owner, event.building.id)) {
    // "tm" is the time left and "st" the start, both in whole seconds.
    event.record.set("tm", secondsLeft(*upgrade, event.owner.world().now())).set("st", upgrade->start / kSecond);
  }
}

}  // namespace

void addUpgradeCommands(Routes& routes) {
  // Both names lead to one handler: `payUpgrade` tells them apart by the diamonds offered, not by
  // the command.
  routes.on("building.update", atSite(upgrade));
  routes.on("building.updatebyDiamond", atSite(upgrade));
  routes.on("building.oneKeyUpdate", upgradeGroup);
  routes.on("building.updatebyTimeStart", atSite(startTimed));
  routes.on("building.updatebyTimeEnd", atSite(endTimed));
  routes.on("building.updateRapid", atSite(speedUp));
  routes.when<CatchUp>(finishOverdue);
  routes.when<BuildingShown>(showCountdown);
}

}  // namespace server
