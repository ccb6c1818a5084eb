// Troops that allies lend each other. The computer's allies answer a request too, so that a lone player is helped.

#include <algorithm>

#include "data/rules/Liaison.h"
#include "server/core/Request.h"
#include "server/model/Alliance.h"
#include "server/model/Army.h"
#include "server/model/Attacks.h"
#include "server/model/Base.h"
#include "server/model/Catalogue.h"
#include "server/model/Tally.h"
#include "server/model/Training.h"
#include "server/model/UnitTypes.h"
#include "server/model/Words.h"

namespace server {
namespace {

constexpr Millis kRequestLife = 30 * kMinute;
constexpr Millis kComputerDelay = 10 * kSecond;
constexpr int kComputerTroop = 11;
// In bytes, so 30 Chinese characters of three bytes each.
constexpr size_t kLongestNote = 90;

// What one player has been lent, and the request they have open. Both belong to the taker: troops
// leave the giver's army when they are sent and are not tracked back to the giver.
struct Reinforcements {
  static constexpr auto kSavedAs = "reinforcements";

  // One entry for each pair of card and level, which receive keeps up. The level is the giver's at
  // the time of sending.
  struct Troops {
    int unitCardId = 0;
    int level = 1;
    int count = 0;

    void fields(auto&& field) {
      field("unitCardId", unitCardId);
      field("level", level);
      field("count", count);
    }
  };

  std::vector<Troops> armies;
  std::string note;
  // The request is open while this lies in the future; 0 means none.
  Millis askedUntil = 0;
  Tally<1> freeUsed;

  void fields(auto&& field) {
    field("armies", armies);
    field("note", note);
    field("askedUntil", askedUntil);
    field("freeUsed", freeUsed);
  }
};

// 0 stands for a player without a liaison centre, and reinforceRequest relies on that to ask for
// its repair.
int capacityOf(Player& player) {
  const Building* centre = player.saved<Base>().findKind(BuildingTag::kLiaisonCentre);
  if (!centre) return 0;
  return Liaison::capacity(*catalogueOf(player.world()).find(centre->tag), centre->level, player.profile().vipLevel());
}

// Measured in places, not in troops: 4 troops that take 5 each use 20. A card that the catalogue
// does not know takes none.
int usedCapacityOf(Player& player) {
  int used = 0;
  for (const auto& army : player.saved<Reinforcements>().armies) {
    if (const auto* unit = findUnitType(player.world(), army.unitCardId)) used += army.count * unit->reinforceCapacity;
  }
  return used;
}

// 0 unless the player has a request open.
int roomWanted(Player& player) {
  if (player.saved<Reinforcements>().askedUntil <= player.world().now()) return 0;
  // Kept at 0 or above, so that lent troops beyond the capacity do not turn into negative room.
  return std::max(capacityOf(player) - usedCapacityOf(player), 0);
}

// The uses are counted by day, and the allowance comes from the content.
int64_t freeRequestsLeft(Player& player) {
  return player.world().content()["args"]["leaveReinforceTimes"].asInt() -
         player.saved<Reinforcements>().freeUsed.on(player.world().today());
}

// Meant for an open request. The time left is in whole seconds, 1800 for one that was just made,
// and would be negative for one that has ended.
Json describeRequest(Player& player) {
  const Profile& profile = player.profile();
  const Reinforcements& own = player.saved<Reinforcements>();
  return {{"userId", player.id()},
          {"nickname", profile.nickname},
          {"experience", profile.experience},
          {"power", profile.power},
          {"note", own.note},
          {"capacity", capacityOf(player)},
          {"usedCapacity", usedCapacityOf(player)},
          {"leaveTime", (own.askedUntil - player.world().now()) / kSecond}};
}

// The player is among them, so a caller that wants only the others has to skip that one. Without
// an alliance the list is empty, which spares the callers a test.
std::vector<Player*> alliesOf(Player& player) {
  const Alliance* alliance = allianceOf(player);
  return alliance ? membersOf(player.world(), *alliance) : std::vector<Player*>();
}

Json openRequestsFor(Player& player) {
  Json requests = Json::array();
  for (Player* ally : alliesOf(player)) {
    if (roomWanted(*ally) > 0) requests.add(describeRequest(*ally));
  }
  return requests;
}

void pushArmies(Player& player) {
  player.push("push.reinforceArmies", {{"armies", toJson(player.saved<Reinforcements>().armies)}});
}

// Troops of the same card and level are added to one entry: 5 and then 4 of them make 9. Another
// level starts an entry of its own, because useUp looks for both.
void receive(Player& player, const Reinforcements::Troops& troops) {
  auto& armies = player.saved<Reinforcements>().armies;
  const auto same = std::ranges::find_if(armies, [&troops](const auto& army) {
    return army.unitCardId == troops.unitCardId && army.level == troops.level;
  });
  if (same == armies.end()) return armies.push_back(troops);
  same->count += troops.count;
}

// Runs some time after the request and reads everything anew. If the request has been filled or
// closed by then, the room is 0, the count is 0, and nothing is given.
void helpFromComputer(Player& player) {
  const std::vector<Player*> allies = alliesOf(player);
  const UnitDefinition& unit = *findUnitType(player.world(), kComputerTroop);
  // Half of the room is left for other allies. With 40 places free and 5 for each troop, 40 / 2 /
  // 5 gives 4 troops.
  const int count = roomWanted(player) / 2 / unit.reinforceCapacity;
  if (count == 0 || std::ranges::none_of(allies, [](Player* ally) { return ally->profile().computer; })) return;
  // The level follows the taker's: a player of level 14 gets troops of level 1 + 14 / 5 = 3, up to
  // the highest that the unit has.
  receive(player, {kComputerTroop, std::min(1 + player.profile().level() / 5, unit.getMaxLevel()), count});
  pushArmies(player);
}

// All that can be refused for other reasons is tested before a free request or diamonds are used.
void reinforceRequest(Request& request) {
  Player& player = request.player;
  const std::string& note = request["note"].asString();
  if (!allianceOf(player)) return request.refuse("您还未加入联盟。");
  if (capacityOf(player) == 0) return request.refuse("请先修复联络中心。");
  if (usedCapacityOf(player) >= capacityOf(player)) return request.refuse("联络中心已经住满了援军。");
  if (!isFitToShow(request.world, note, kLongestNote)) return request.refuse("留言太长或含有屏蔽字。");

  Reinforcements& own = player.saved<Reinforcements>();
  // The free requests of the day go first, and diamonds are asked for only when none is left.
  if (freeRequestsLeft(player) > 0) {
    own.freeUsed.add(request.world.today(), 1);
  } else if (!player.pay(ResourceType::kDiamond, request.world.content()["args"]["reinforcePrice"].asInt())) {
    return request.refuse("你的钻石不足。");
  }
  // A request made while one is open replaces its note and starts the half hour again. Both are
  // set before the pushes, which describe the request from these fields.
  own.note = note;
  own.askedUntil = request.world.now() + kRequestLife;
  request.reply();
  for (Player* ally : alliesOf(player)) {
    if (ally != &player) ally->push("push.reinforceRequest", {{"request", describeRequest(player)}});
  }
  // The timer keeps the id and looks the player up when it fires.
  request.world.after(kComputerDelay, [id = player.id()](World& world) { helpFromComputer(*world.findPlayer(id)); });
}

// Null when the troops have gone over; otherwise the reason, with nothing changed.
const char* handOver(Request& request) {
  Player& giver = request.player;
  Player* taker = request.world.findPlayer(request["userId"].asInt());
  // That the giver has an alliance is tested separately. Two players without one would both give
  // null and pass for allies.
  if (!taker || taker == &giver || !allianceOf(giver) || allianceOf(*taker) != allianceOf(giver))
    return "对方不是您的盟友。";

  const auto ids = fromJson<std::vector<int>>(request["ids"]);
  const auto counts = fromJson<std::vector<int>>(request["counts"]);
  if (ids.empty() || ids.size() != counts.size()) return "请选择您要援助的部队!";
  // The troops are taken off a copy, which replaces the army only after all entries have passed.
  // So a bad entry in the middle needs nothing undone.
  Army left = giver.saved<Army>();
  std::vector<Reinforcements::Troops> sent;
  int64_t room = roomWanted(*taker);
  for (size_t i = 0; i < ids.size(); ++i) {
    Card* card = left.find(ids[i]);
    const UnitDefinition* unit = findUnitType(request.world, ids[i]);
    // The count was already lowered by earlier entries for the same card. With 10 troops, two
    // entries of 6 fail at the second, which finds 4 left.
    if (!card || !unit || counts[i] < 1 || counts[i] > card->count) return "该部队剩余量不足";
    card->count -= counts[i];
    // Widened before multiplying, so that large counts do not overflow. The room may drop below 0
    // here and is judged once after the loop.
    room -= int64_t{counts[i]} * unit->reinforceCapacity;
    sent.push_back({ids[i], levelOf(*card, *unit), counts[i]});
  }
  if (room < 0) return "该援助请求的容量已满!";

  // From here on nothing is refused: the giver's army shrinks and the taker's grows in the same
  // command.
  giver.saved<Army>() = left;
  for (const auto& troops : sent) receive(*taker, troops);
  pushArmies(*taker);
  return nullptr;
}

// The client has taken the troops off its cards already, so it gets the cards anew after a refusal.
void reinforceArmy(Request& request) {
  const char* refusal = handOver(request);
  request.answer({.succ = !refusal, .msg = refusal ? refusal : ""});
  if (refusal) pushCards(request.player);
}

// Each event stands for one troop. Setting held reaches the variable of whoever announced the
// event, and so tells dispatchArmy whether the troop was there. It stays false when no entry
// matches.
void useUp(const ReinforcementDeployed& event) {
  auto& armies = event.player.saved<Reinforcements>().armies;
  for (auto& army : armies) {
    if (army.unitCardId != event.cardId || army.level != event.level) continue;
    --army.count;
    event.held = true;
  }
  // An entry that has run out is dropped, so an empty list means that there are no lent troops, as
  // the login handler below takes it.
  std::erase_if(armies, [](const auto& army) { return army.count <= 0; });
  // The room that a battle frees needs a new request.
  event.player.saved<Reinforcements>().askedUntil = 0;
}

}  // namespace

void addReinforceCommands(Routes& routes) {
  routes.on("union.reinforceRequest", reinforceRequest);
  routes.on("union.reinRequestHandler", [](Request& request) {
    request.player.push("push.reinforceRequests", {{"requests", openRequestsFor(request.player)}});
  });
  routes.on("union.reinforceArmy", reinforceArmy);
  routes.when<ReinforcementDeployed>(useUp);
  // Replaces the daily allowance of the same name with what this player has left of it.
  routes.when<ArgsWanted>(
      [](const ArgsWanted& event) { event.args.set("leaveReinforceTimes", freeRequestsLeft(event.player)); });
  routes.when<LoggedIn>([](const LoggedIn& event) {
    if (!event.player.saved<Reinforcements>().armies.empty()) pushArmies(event.player);
  });
  routes.when<HomeLoaded>([](const HomeLoaded& event) {
    const Json requests = openRequestsFor(event.player);
    if (!requests.items().empty()) event.player.push("push.reinforceRequests", {{"requests", requests}});
  });
}

}  // namespace server
