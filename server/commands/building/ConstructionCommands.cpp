// Putting buildings on the map, moving and repairing them, and taking them off.

#include <algorithm>

#include "data/rules/BuildingPrices.h"
#include "data/rules/BuildingRules.h"
#include "data/rules/ProducerTable.h"
#include "server/commands/building/Site.h"
#include "server/model/Catalogue.h"
#include "server/model/Deeds.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

using namespace BuildingTag;

// Far above any base's needs, and far below where the count of ids would overflow.
constexpr int kMaxId = 100'000'000;
// In the reward box a building is its tag times this, plus its level.
constexpr int kCodeBase = 1000;

bool isOneOf(int tag, std::initializer_list<int> tags) { return std::ranges::find(tags, tag) != tags.end(); }

// What `move` refuses to shift. The headquarters is not among them, though `remove` refuses to
// take it off.
bool isFixed(int tag) { return isScenery(tag) || isOneOf(tag, {kTombstone, kDamagedLiaisonCentre}); }

// Compares what stands on the base with a limit that has three sources: the catalogue by default,
// a joint total for producers, and the VIP level for gold bunkers.
bool isBelowLimit(Player& player, const Base& base, const ServerBuilding& kind) {
  const PlayerStanding standing = player.profile().standing();
  int placed = base.count(kind.tag);
  int limit = kind.limitCount;
  if (Producers::isProducer(kind.tag)) {
    for (const Producer& other : kProducers) {
      // Kinds that share a limit are counted together: 3 of this kind and 2 of a sharing one make
      // 5 against the joint total.
      if (other.tag != kind.tag && Producers::shareLimit(kind.tag, other.tag)) placed += base.count(other.tag);
    }
    limit = MyUtil::getResourceFactoryTotalLimitCount(kind.tag, catalogueOf(player.world()), standing);
  } else if (kind.tag == kGoldBunker) {
    limit = MyUtil::getBuildingCountLimitByVipLevle(kind.tag, standing.vipLevel, limit);
  } else if (kind.tag == kLiaisonCentre) {
    // A damaged centre still takes up the place of an intact one, because `repair` turns it back
    // into one.
    placed += base.count(kDamagedLiaisonCentre);
  }
  // A limit of zero or less means that there is none.
  return limit <= 0 || placed < limit;
}

// Under the id and at the place that the command gives. Anything wider than a tile starts as a scaffold.
bool place(Request& request, const ServerBuilding& kind, int level) {
  Base& base = currentBase(request.player);
  // A missing or unreadable id becomes 0, which the range check below turns down.
  const Building building{.id = buildingIdOf(request).value_or(0),
                          .tag = kind.tag,
                          .sid = kind.width > 1 ? BuildingStateId::kUnbuilt : BuildingStateId::kWorking,
                          .level = level,
                          .x = static_cast<float>(request["x"].asDouble()),
                          .y = static_cast<float>(request["y"].asDouble())};
  // The id comes from the command, so it must lie between 1 and `kMaxId` and be unused on this
  // base. Later commands find the building by it alone.
  if (building.id <= 0 || building.id > kMaxId || base.find(building.id)) return false;
  if (!base.hasRoomFor(building, catalogueOf(request.world))) return false;
  base.add(building);
  noteDeed(request.player, Deed::kBuildingRaised);
  return true;
}

// Kind, level and limit are checked before anything is paid. `place` then checks the id and the
// room.
void create(Request& request) {
  Player& player = request.player;
  const ServerBuilding* kind = catalogueOf(request.world).find(request["tag"].asInt());
  // These kinds cannot be bought, whatever the catalogue says. `createFromReward` does not make
  // this check.
  const bool onlyWon = kind && isOneOf(kind->tag, {kJammer, kAntiAircraftMount, kMine});
  if (!kind || !kind->canConstruct || onlyWon) return request.refuse("不能建造这种建筑");
  const Producer* producer = Producers::find(kind->tag);
  // Ordinary producers skip the level requirement, but not the limit.
  const bool alwaysUnlocked = producer && producer->ordinary;
  if (!alwaysUnlocked && player.profile().level() < kind->unLockLevel) return request.refuse("等级不足");
  if (!isBelowLimit(player, currentBase(player), *kind)) return request.refuse("已经达到建筑的建造上限");
  if (!invest(player, *kind, kind->constructCostCount)) return request.refuse(kCannotPay);
  if (!place(request, *kind, 1)) request.refuse(kNoRoom);
}

// Splits the reward's code into tag and level: 12003 is tag 12 at level 3. The level is at least
// 1, so 12000 gives level 1. Unlike `create`, it asks for no price, player level or building
// limit.
void createFromReward(Request& request) {
  const auto reward = takeFromRewardBox(request.player, request["rewardId"].asInt(), RewardType::kBuilding);
  const int code = reward ? static_cast<int>(reward->amount) : 0;
  const ServerBuilding* kind = catalogueOf(request.world).find(code / kCodeBase);
  if (!kind) return request.refuse("没有这件奖励");
  if (!place(request, *kind, std::max(1, code % kCodeBase))) request.refuse(kNoRoom);
}

// Accepts a single transition, from unbuilt to working. Any other state that the command asks for
// is refused.
void finishScaffold(Request& request, const Site& site) {
  if (site.building.sid != BuildingStateId::kUnbuilt || request["sid"].asInt() != BuildingStateId::kWorking) {
    return request.refuse(kNotPossible);
  }
  site.building.sid = BuildingStateId::kWorking;
}

void move(Request& request, const Site& site) {
  if (isFixed(site.building.tag)) return request.refuse(kNotPossible);
  site.building.x = static_cast<float>(request["x"].asDouble());
  site.building.y = static_cast<float>(request["y"].asDouble());
  if (!site.base.hasRoomFor(site.building, catalogueOf(request.world))) request.refuse(kNoRoom);
}

void repair(Request& request, const Site& site) {
  if (site.building.tag != kDamagedLiaisonCentre) return request.refuse(kNotPossible);
  // The price comes from the entry of the intact centre, as `site.kind` describes the damaged one.
  const ServerBuilding& centre = *catalogueOf(request.world).find(kLiaisonCentre);
  if (!invest(request.player, centre, centre.updateBaseCostCount)) return request.refuse(kCannotPay);
  // The building is changed in place, so it keeps its id, position and level.
  site.building.tag = kLiaisonCentre;
  site.building.sid = BuildingStateId::kWorking;
  noteDeed(request.player, Deed::kBuildingRaised);
}

// Clearing scenery costs what selling a building brings.
void remove(Request& request, const Site& site) {
  const int tag = site.building.tag;
  if (isOneOf(tag, {kHeadquarters, kLiaisonCentre, kDamagedLiaisonCentre, kTombstone})) {
    return request.refuse(kNotPossible);
  }
  // Scenery has its level derived from its tag, not from the building's own level. Here the player
  // pays and `invest` adds the experience. In the other branch the player receives the refund, and
  // the experience is worked out from that.
  if (isScenery(tag)) {
    const int price = BuildingPrices::sale(site.kind, BuildingPrices::sceneryLevel(tag));
    if (!invest(request.player, site.kind, price)) return request.refuse(kCannotPay);
  } else {
    const int refund = BuildingPrices::sale(site.kind, site.building.level);
    request.player.add(site.kind.constructCostType, refund);
    request.player.add(ResourceType::kExperience, BuildingPrices::experience(site.kind, refund));
  }
  // Announced while the building is still in the list: the event refers to it, and the garrison
  // code needs its id to send the troops home. After the removal that reference would no longer
  // hold.
  request.world.announce(BuildingRemoved{request.player, site.building});
  site.base.remove(site.building.id);
}

// Gives no resources back, but keeps the level: a wall of level 4 is stored as its tag times 1000
// plus 4, which `createFromReward` splits again.
void recycle(Request& request, const Site& site) {
  if (!isOneOf(site.building.tag, {kAntiTankGun, kBunker, kWall})) return request.refuse(kNotPossible);
  putInRewardBox(request.player, {{RewardType::kBuilding, site.building.tag * kCodeBase + site.building.level}});
  site.base.remove(site.building.id);
}

// The home scene mends its ruins within seconds, and does not say so.
void healRuins(const HomeLoaded& event) {
  for (Building& building : event.player.saved<Base>().buildings) building.life = 100;
}

}  // namespace

// The two creating commands are registered without `atSite`, because that would refuse an id that
// is not on the base yet.
void addConstructionCommands(Routes& routes) {
  routes.on("building.create", create);
  routes.on("reward.createBuilding", createFromReward);
  routes.on("building.changeState", atSite(finishScaffold));
  routes.on("building.move", atSite(move));
  routes.on("building.repair", atSite(repair));
  routes.on("building.remove", atSite(remove));
  routes.on("building.recycle", atSite(recycle));
  routes.when<HomeLoaded>(healRuins);
}

}  // namespace server
