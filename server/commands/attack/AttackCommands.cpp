// An attack from the loading of the enemy's base to its result. The client fights and reports; the server holds the
// report to what that base could yield, and counts it once.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "data/rules/Prices.h"
#include "data/rules/ProducerTable.h"
#include "data/rules/Ranks.h"
#include "net/wire/Decimal.h"
#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/Attacks.h"
#include "server/model/BaseDamage.h"
#include "server/model/Deeds.h"
#include "server/model/Prizes.h"
#include "server/model/Rivals.h"
#include "server/model/Targets.h"
#include "server/model/UnitTypes.h"
#include "server/model/Words.h"

namespace server {
namespace {

constexpr double kLootShare = 0.3 * kTrophyRate;
// The shares of a base that earn the attacker a star, each of which shields the defender for a while.
constexpr std::array kStarShares = {0.1, 0.175, 0.25};
constexpr Millis kShieldPerStar = 20 * kMinute;
constexpr size_t kLongestNote = 118;
constexpr size_t kMostTroopKinds = 6;

// Of oil or of steel.
struct Stake {
  int64_t inTreasury = 0;
  int64_t inAll = 0;  // with the producers' stores

  void fields(auto&& field) {
    field("inTreasury", inTreasury);
    field("inAll", inAll);
  }
};

// The attack under way.
struct Sortie {
  static constexpr auto kSavedAs = "sortie";

  int defender = 0;  // 0: none
  bool shielded = false;
  Stake oil;
  Stake iron;
  int glory = 0;
  int power = 0;
  bool gift = false;
  // Troops can be bought with loot, which is credited only at the end.
  int64_t oilOwed = 0;
  Fallen fallen;  // the troops sent, as far as the server has been told
  // Whether it may touch the defender is known only from the result, which follows it.
  std::string baseReport;
  // The defender of the attack just settled, until the note to them has come.
  int noteFor = 0;

  void fields(auto&& field) {
    field("defender", defender);
    field("shielded", shielded);
    field("oil", oil);
    field("iron", iron);
    field("glory", glory);
    field("power", power);
    field("gift", gift);
    field("oilOwed", oilOwed);
    field("fallen", fallen);
    field("baseReport", baseReport);
    field("noteFor", noteFor);
  }
};

Stake stakeOf(Player& defender, int resourceType) {
  const auto treasury = static_cast<double>(defender.amount(resourceType));
  double stores = 0;
  for (const Building& building : defender.saved<Base>().buildings) {
    if (Producers::resourceOf(building.tag) == resourceType) stores += building.arg0;
  }
  // Rounded up, as the client adds in single precision.
  const auto share = [](double amount) { return static_cast<int64_t>(std::ceil(amount * kLootShare * 1.0001)); };
  return {share(treasury), share(treasury + stores)};
}

void getOthers(Request& request) {
  Sortie& sortie = request.player.saved<Sortie>() = {};
  if (request["type"].asInt() == 1) return request.world.announce(CampaignBaseWanted{request});
  Player* defender = request.world.findPlayer(request["userId"].asInt());
  if (!defender || defender == &request.player) return request.refuse("没有搜索到指定玩家。");

  Json details = describeEnemyBase(*defender);
  const Json& gift = request.world.content()["attack"]["victoryGift"];
  const auto enemyPower = static_cast<float>(defender->profile().power);
  const auto ownPower = static_cast<float>(request.player.profile().power);
  sortie = {.defender = defender->id(),
            .shielded = isShielded(*defender),
            .oil = stakeOf(*defender, ResourceType::kOil),
            .iron = stakeOf(*defender, ResourceType::kIron),
            .glory = Decimal::truncate(MyUtil::getVirtoryGloryFromEnemy(enemyPower) * kTrophyRate),
            .power = Decimal::truncate(MyUtil::getVictoryPower(ownPower, enemyPower)),
            .gift = (request.player.saved<WarRecord>().attacksWon + 1) % gift["everyWins"].asInt() == 0};
  details.merge({{"type", request["action"].asString() == "searchNick" ? 1 : 0},
                 {"breakShield", shieldBreaksLeft(request.player)},
                 {"trophyGlory", sortie.glory},
                 {"trophyPower", sortie.power},
                 {"giftIcon", sortie.gift ? gift["icon"].asString() : ""}});
  request.reply(std::move(details));
}

// A troop from stock, or from the alliance, leaves a tombstone that holds nothing; one bought holds its price.
void dispatchArmy(Request& request) {
  Player& player = request.player;
  Sortie& sortie = player.saved<Sortie>();
  const int cardId = request["uid"].asInt();
  if (const int level = request["level"].asInt(); level >= 0) {
    bool held = false;
    request.world.announce(ReinforcementDeployed{player, cardId, level, held});
    sortie.fallen.troops += held ? 1 : 0;
    return;
  }
  Card* card = player.saved<Army>().find(cardId);
  const UnitDefinition* unit = findUnitType(request.world, cardId);
  if (!card || !unit) return;
  ++sortie.fallen.troops;
  if (card->count > 0) {
    --card->count;
    return;
  }
  const int64_t price = Decimal::truncate(unit->oilCost.at(levelOf(*card, *unit)));
  sortie.fallen.oil += price;
  sortie.oilOwed += std::max<int64_t>(price - player.amount(ResourceType::kOil), 0);
  player.add(ResourceType::kOil, -price);
}

void updateOthers(Request& request) {
  Sortie& sortie = request.player.saved<Sortie>();
  if (sortie.defender == 0 || sortie.defender != request["userId"].asInt()) return;
  sortie.baseReport = request["buildingStyle"].asString();
  sortie.oil.inTreasury = std::clamp<int64_t>(-int64_t{request["deltaOil"].asInt()}, 0, sortie.oil.inTreasury);
  sortie.iron.inTreasury = std::clamp<int64_t>(-int64_t{request["deltaIron"].asInt()}, 0, sortie.iron.inTreasury);
}

// A live result has its lists as JSON texts, and a saved one as arrays.
std::vector<int> numbersIn(const Json& list) {
  return fromJson<std::vector<int>>(list.isString() ? Json::parse(list.asString()).value_or(Json()) : list);
}

std::vector<Match::Troops> troopsIn(const Request& request) {
  const std::vector<int> ids = numbersIn(request["ids"]);
  const std::vector<int> counts = numbersIn(request["counts"]);
  const std::vector<int> levels = numbersIn(request["levels"]);
  std::vector<Match::Troops> troops;
  for (size_t i = 0; i < std::min({ids.size(), counts.size(), levels.size(), kMostTroopKinds}); ++i) {
    if (counts[i] > 0) troops.push_back({ids[i], counts[i], levels[i]});
  }
  return troops;
}

// Whether the attacker has a defeat by this defender to avenge, which is then settled.
bool takeRevenge(Player& attacker, const Player& defender) {
  for (Match& suffered : attacker.saved<MatchLog>().matches) {
    if (suffered.attacker == defender.id() && suffered.won && !std::exchange(suffered.avenged, true)) return true;
  }
  return false;
}

void rewardAttacker(Player& attacker, const Sortie& sortie, const Match& match) {
  attacker.add(ResourceType::kOil, match.oil - sortie.oilOwed);
  attacker.add(ResourceType::kIron, match.iron);
  if (match.oil + match.iron > 0) noteDeed(attacker, Deed::kLooted, match.oil + match.iron);
  WarRecord& record = attacker.saved<WarRecord>();
  ++record.attacks;
  if (!match.won) return;

  ++record.attacksWon;
  attacker.add(ResourceType::kGlory, sortie.glory);
  attacker.profile().power += sortie.power;
  noteDeed(attacker, Deed::kAttackWon);
  if (sortie.gift) {
    putInRewardBox(attacker, {fromJson<Prize>(attacker.world().content()["attack"]["victoryGift"]["prize"])});
  }
}

void harmDefender(Player& defender, const Sortie& sortie, const Match& match, double destroyRate) {
  const Millis now = defender.world().now();
  if (const auto records = Json::unpack(sortie.baseReport)) applyBattleReport(defender, *records, sortie.fallen);

  Profile& profile = defender.profile();
  const auto stars = std::ranges::count_if(kStarShares, [=](double share) { return destroyRate >= share; });
  if (match.brokeShield) profile.shieldUntil = 0;
  if (stars > 0) profile.shieldUntil = std::max(profile.shieldUntil, now + stars * kShieldPerStar);
  if (isRival(defender)) defender.saved<Rival>().recoversAt = std::max(profile.shieldUntil, now + kMinute);

  sufferMatch(defender, match, std::min(sortie.oil.inTreasury, match.oil),
              std::min(sortie.iron.inTreasury, match.iron));
}

// An unbroken shield has kept the defender whole, so the client must give back what it has credited.
void returnSpoils(Player& attacker, const Sortie& sortie, const Match& match) {
  for (const auto& [type, amount] : {std::pair{ResourceType::kOil, match.oil},
                                     {ResourceType::kIron, match.iron},
                                     {ResourceType::kGlory, match.won ? sortie.glory : 0}}) {
    if (amount == 0) continue;
    attacker.add(type, amount);
    attacker.grant(type, -amount);
  }
}

// Always a success, whereupon the client forgets its saved copy.
void addMatches(Request& request) {
  request.reply();
  Player& attacker = request.player;
  Player* defender = request.world.findPlayer(request["defender"].asInt());
  if (!defender || attacker.saved<Sortie>().defender != defender->id()) return;
  const Sortie sortie = std::exchange(attacker.saved<Sortie>(), {});

  const bool won = request["won"].asBool();
  Match match{.attacker = attacker.id(),
              .time = request.world.now(),
              .won = won,
              .oil = std::clamp<int64_t>(request["trophyOil"].asLong(), 0, sortie.oil.inAll),
              .iron = std::clamp<int64_t>(request["trophyIron"].asLong(), 0, sortie.iron.inAll),
              .power = sortie.power / (won ? 2 : 4),
              .searched = request["action"].asString() == "searchNick",
              .brokeShield = sortie.shielded && request["isBreakShield"].asInt() > 0 && shieldBreaksLeft(attacker) > 0,
              .troops = troopsIn(request)};
  if (sortie.shielded && !match.brokeShield) return returnSpoils(attacker, sortie, match);
  if (match.brokeShield) useShieldBreak(attacker);
  match.revenge = takeRevenge(attacker, *defender);

  rewardAttacker(attacker, sortie, match);
  harmDefender(*defender, sortie, match, request["destroyRate"].asDouble());
  attacker.saved<Sortie>().noteFor = defender->id();
  request.world.announce(AttackSettled{attacker, *defender, match});
}

void addMatchNote(Request& request) {
  Player* defender = request.world.findPlayer(std::exchange(request.player.saved<Sortie>().noteFor, 0));
  const std::string& note = request["note"].asString();
  if (!defender || !isFitToShow(request.world, note, kLongestNote)) return;
  std::vector<Match>& matches = defender->saved<MatchLog>().matches;
  const auto match = std::ranges::find(matches, request.player.id(), &Match::attacker);
  if (match != matches.end()) match->note = note;
}

}  // namespace

void addAttackCommands(Routes& routes) {
  routes.on("gameData.getOthers", getOthers);
  routes.on("match.dispatchArmy", dispatchArmy);
  routes.on("gameData.updateOthers", updateOthers);
  routes.on("match.addMatches", addMatches);
  routes.on("match.addMatchesCache", addMatches);
  routes.on("match.addMatchNote", addMatchNote);
}

}  // namespace server
