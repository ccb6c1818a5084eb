// A challenge match: its seats, the choice of troops and the battle. The computer takes the seats that stay empty.

#include <algorithm>
#include <map>

#include "server/commands/challenge/Feuds.h"
#include "server/commands/challenge/Skirmish.h"
#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/ChallengeScore.h"
#include "server/model/Training.h"
#include "server/model/UnitTypes.h"

namespace server {
namespace {

using Squad = ChallengeSquad;

constexpr Millis kSeatingTime = 6 * kSecond;
constexpr int kChoiceSeconds = 20;
// Battle starts after this time even if some client never reports that it has loaded.
constexpr Millis kLongestLoading = 20 * kSecond;
constexpr int kBattleSeconds = 120;
constexpr int kCooldownSeconds = 5;
// User ids from here on mark the computer's squads, and the code tells them apart by this bound
// alone. Ids of real players must stay below it.
constexpr int kFirstStandInId = 1'000'000'000;
// For a player who chooses nothing.
constexpr int kDefaultCard = 11;
constexpr int kDefaultCount = 10;

// A match moves through the four phases in order, driven by timers: openRoom ends the seating,
// endChoice the choice, beginBattle the loading, and finish removes the room. Each request checks
// the phase it needs, so late or early messages change nothing in the battle.
struct Room {
  static constexpr int kSeating = 0;
  static constexpr int kChoosing = 1;
  static constexpr int kLoading = 2;
  static constexpr int kFighting = 3;

  std::vector<int> sides;  // two alliances
  int size = 1;            // of a side
  int phase = kSeating;
  int secondsLeft = kBattleSeconds;
  std::vector<Squad> squads;

  int64_t seated(int unionId) const { return std::ranges::count(squads, unionId, &Squad::unionId); }

  void fields(auto&& field) {
    field("sides", sides);
    field("size", size);
    field("phase", phase);
    field("secondsLeft", secondsLeft);
    field("squads", squads);
  }
};

// Ids only count up and are not given out again, so a timer left over from a finished match cannot
// hit a newer one.
struct Rooms {
  static constexpr auto kSavedAs = "challengeRooms";

  std::map<int, Room> byId;
  int lastId = 0;

  void fields(auto&& field) {
    field("byId", byId);
    field("lastId", lastId);
  }
};

// Throws if the room is gone. Code that may run after the end of a match, such as beginBattle, has
// to test for the id first.
Room& roomOf(World& world, int id) { return world.saved<Rooms>().byId.at(id); }

// The pointers lead into the saved rooms. Use them within one request only: adding a squad can
// move the others, and finish erases the room.
struct Seat {
  int roomId = 0;
  Room* room = nullptr;  // null: the player is in no match
  Squad* squad = nullptr;
};

// Searches every room and stops at the first hit, which is enough because askForMatch turns away a
// player who already has a seat.
Seat seatOf(Player& player) {
  for (auto& [id, room] : player.world().saved<Rooms>().byId) {
    const auto squad = std::ranges::find(room.squads, player.id(), &Squad::userId);
    if (squad != room.squads.end()) return {id, &room, &*squad};
  }
  return {};
}

// To both sides, or to one.
void tell(World& world, const Room& room, const Envelope& envelope, int unionId = 0) {
  // Squads for which no player is found, such as the computer's, are skipped. An alliance id of 0
  // stands for both sides.
  for (const Squad& squad : room.squads) {
    Player* player = world.findPlayer(squad.userId);
    if (player && (unionId == 0 || squad.unionId == unionId)) player->send(envelope);
  }
}

void arm(Squad& squad, const UnitDefinition& unit, int level, int count) {
  squad.cardId = unit.cardId;
  squad.count = count;
  // The product is capped as a float before the cast, because a value beyond the range of int
  // could not be converted. A fresh squad starts at full health.
  squad.hp = squad.fullHp = static_cast<int>(std::min(unit.getLife(level) * static_cast<float>(count), 1e9F));
}

void finish(World& world, int id) {
  // A copy, not a reference: the next line erases the room, while the scores and the last message
  // still need its squads.
  const Room room = roomOf(world, id);
  world.saved<Rooms>().byId.erase(id);
  std::map<int, int64_t> health;
  for (const Squad& squad : room.squads) health[squad.unionId] += squad.hp;

  Json results = Json::array();
  for (const Squad& squad : room.squads) {
    // Doubling one side's health and comparing it with the sum asks whether it has more than the
    // other side. With 500 against 500, 1000 > 1000 fails, so a draw counts as lost for both.
    const bool won = 2 * health[squad.unionId] > health[room.sides[0]] + health[room.sides[1]];
    // Larger matches pay more to each player: a win with three on a side gives 30 * 3 = 90, a
    // defeat 10 * 3 = 30.
    const int score = (won ? 30 : 10) * room.size;
    if (Player* player = world.findPlayer(squad.userId)) addChallengeScore(*player, score);
    results.add({{"userId", squad.userId}, {"result", won ? 1 : 0}, {"score", score}});
  }
  tell(world, room, {.cmd = "uf.endrooms", .msg = "战斗结束", .details = {{"info", results}}});
}

// Each round books the next one, and the chain ends when finish is called instead. That happens
// when the time is up or when one side has no squad with health left.
void tick(World& world, int id) {
  Room& room = roomOf(world, id);
  const auto stands = [&room](int unionId) {
    return std::ranges::any_of(room.squads,
                               [=](const Squad& squad) { return squad.unionId == unionId && squad.hp > 0; });
  };
  if (room.secondsLeft <= 0 || !std::ranges::all_of(room.sides, stands)) return finish(world, id);
  // The braces evaluate from left to right, so the clock drops before the round is fought, and the
  // first message already says 119.
  tell(world, room, {.cmd = "uf.rms", .details = {{"time", --room.secondsLeft}, {"wr", fightOneSecond(room.squads)}}});
  // The timer takes the id and looks the room up again, since a reference could outlive the room.
  world.after(kSecond, [id](World& later) { tick(later, id); });
}

void beginBattle(World& world, int id) {
  // Reached both from noteLoaded and from the loading timer. Whichever comes second finds another
  // phase, or no room at all if the battle was short, and must not start it again.
  if (!world.saved<Rooms>().byId.contains(id) || roomOf(world, id).phase != Room::kLoading) return;
  Room& room = roomOf(world, id);
  room.phase = Room::kFighting;

  Json skills = Json::array();
  // The numbers run from 1 to 4 and have to match the order constants of ChallengeSquad.
  for (int skill = 1; const char* name : {"进攻", "撤退", "集结", "驻扎"}) {
    skills.add({{"tgId", skill++}, {"tgTime", kCooldownSeconds}, {"name", name}});
  }
  Json rows = Json::array();
  std::map<int, int> placed;
  for (Squad& squad : room.squads) {
    // The computer's squads are about as strong as the first player's.
    if (const Squad& model = room.squads.front(); squad.userId >= kFirstStandInId) {
      squad.cardId = model.cardId;
      squad.count = model.count;
      squad.hp = squad.fullHp = static_cast<int>(int64_t{model.fullHp} * world.random(85, 110) / 100);
    }
    const bool first = squad.unionId == room.sides.front();
    // Lines each side up around x = 30, seven tiles apart: three squads stand at 23, 30 and 37,
    // two at 26.5 and 33.5, a single one at 30. The same spot is kept as home, the goal of a
    // retreat.
    squad.x = squad.homeX = 30 + 7 * placed[squad.unionId]++ - 3.5 * (room.size - 1);
    // The sides start 24 tiles apart, well out of firing range.
    squad.y = squad.homeY = first ? 42 : 18;
    rows.add({{"userId", squad.userId},
              {"unionId", squad.unionId},
              {"userName", squad.name},
              {"x", squad.x},
              {"y", squad.y},
              {"dt", first ? 0 : 3},
              {"bt", squad.cardId},
              {"num", squad.count},
              {"mjns", skills}});
  }
  tell(world, room,
       {.cmd = "uf.ufightaddrole", .msg = "战斗开始", .details = {{"time", kBattleSeconds}, {"wr", rows}}});
  world.after(3 * kSecond, [id](World& later) { tick(later, id); });
}

// The room is sure to exist here, since only finish removes one and no battle can begin before
// this phase is set.
void endChoice(World& world, int id) {
  Room& room = roomOf(world, id);
  room.phase = Room::kLoading;
  tell(world, room, {.cmd = "push.union.chiocetimeup"});
  world.after(kLongestLoading, [id](World& later) { beginBattle(later, id); });
}

void openRoom(World& world, int id) {
  Room& room = roomOf(world, id);
  room.phase = Room::kChoosing;
  for (const int unionId : room.sides) {
    const Alliance* alliance = findAlliance(world, unionId);
    // Counts the seats taken once and fills up from there. With one of three seats taken, the loop
    // adds two squads, named with the numbers 2 and 3.
    for (int64_t seat = room.seated(unionId); seat < room.size; ++seat) {
      room.squads.push_back({.userId = kFirstStandInId + static_cast<int>(room.squads.size()),
                             .unionId = unionId,
                             .name = (alliance ? alliance->name : "") + std::to_string(seat + 1) + "连",
                             .level = room.squads.front().level});
    }
  }
  Json rows = Json::array();
  for (const Squad& squad : room.squads) {
    // Stays empty for the computer's squads, which get their troops in beginBattle.
    Json types = Json::array();
    if (Player* player = world.findPlayer(squad.userId)) {
      pushCards(*player);
      for (const Card& card : player->saved<Army>().cards) {
        const UnitDefinition* unit = findUnitType(world, card.unitCardId);
        // Only units with the standard deploy button are offered.
        if (unit && unit->deployButton.kind == DeployButtonDefinition::Kind::Standard) {
          types.add({{"crId", card.unitCardId}, {"minNum", 1}});
        }
      }
    }
    rows.add({{"userId", squad.userId},
              {"unionId", squad.unionId},
              {"userName", squad.name},
              {"lv", squad.level},
              {"userIcon", squad.userId % 12},
              {"minCreators", types}});
  }
  tell(world, room,
       {.cmd = "push.union.sendMatchCHAP",
        .details = {{"roomId", id}, {"choiceTime", kChoiceSeconds}, {"chapList", rows}}});
  world.after(kChoiceSeconds * kSecond, [id](World& later) { endChoice(later, id); });
}

void askForMatch(Request& request) {
  World& world = request.world;
  const Profile& profile = request.player.profile();
  const int own = profile.alliance.id;
  const int size = request["type"].asInt();
  const std::vector<Alliance*> opponents = opponentsOf(world, own);
  // The size is also the number of seats on a side, so it is limited to 1 to 3 before a room is
  // built from it.
  if (opponents.empty() || size < 1 || size > 3) return request.refuse("您的联盟尚未开始挑战，无法战斗!");
  if (seatOf(request.player).room) return request.refuse("您的上一场战斗还没有结束。");

  Rooms& rooms = world.saved<Rooms>();
  // Looks for the own alliance on either side of a seating room, so players may join one that
  // their opponents opened.
  auto room = std::ranges::find_if(rooms.byId, [=](const auto& entry) {
    const Room& open = entry.second;
    return open.phase == Room::kSeating && open.size == size && std::ranges::count(open.sides, own) > 0 &&
           open.seated(own) < size;
  });
  if (room == rooms.byId.end()) {
    // With several feuds running, chance picks the opponent, and that choice holds for the whole
    // room.
    const int other = opponents[world.random(0, static_cast<int>(opponents.size()) - 1)]->id;
    room = rooms.byId.emplace(++rooms.lastId, Room{.sides = {own, other}, .size = size}).first;
    world.after(kSeatingTime, [id = room->first](World& later) { openRoom(later, id); });
  }
  Squad squad{.userId = request.player.id(), .unionId = own, .name = profile.nickname, .level = profile.level()};
  // Arms the squad right away, so a player who lets the choice run out still enters with health.
  // chooseTroops replaces this.
  arm(squad, *findUnitType(world, kDefaultCard), 1, kDefaultCount);
  room->second.squads.push_back(squad);
  request.reply();
}

void chooseTroops(Request& request) {
  const auto [roomId, room, squad] = seatOf(request.player);
  const Card* card = request.player.saved<Army>().find(request["creatorId"].asInt());
  const UnitDefinition* unit = card ? findUnitType(request.world, card->unitCardId) : nullptr;
  const int count = request["creatorNum"].asInt();
  // Invalid choices are dropped without an answer. A missing card is covered as well, because it
  // leaves the unit null.
  if (!room || room->phase != Room::kChoosing || !unit || count < 1 || count > card->count) return;
  // Overwrites the earlier choice, so the last one before the time runs out counts. The card
  // itself is only read: a match uses up none of the player's troops.
  arm(*squad, *unit, levelOf(*card, *unit), count);
  const Json choice{{"userId", squad->userId}, {"creatorId", squad->cardId}, {"creatorNum", count}};
  // Goes to the player's own side only, so the opponents are not shown the choice.
  tell(request.world, *room, {.cmd = "push.union.sentArmsSelect", .details = {{"userArm", choice}}}, squad->unionId);
}

// The phase is not tested here, because beginBattle ignores a call outside the loading phase. The
// mark is kept, and the timer starts the battle if no later message does.
void noteLoaded(Request& request) {
  const auto [roomId, room, squad] = seatOf(request.player);
  if (!room) return;
  squad->loaded = true;
  const bool ready = std::ranges::all_of(
      room->squads, [](const Squad& other) { return other.loaded || other.userId >= kFirstStandInId; });
  if (ready) beginBattle(request.world, roomId);
}

void command(Request& request, int order, const char* answer) {
  const auto [roomId, room, squad] = seatOf(request.player);
  if (!room || room->phase != Room::kFighting) return;
  const bool gathers = order == Squad::kGather;
  squad->order = order;
  // A gathering point is held between 2 and 58 on both axes. Every other order gets the home place
  // as its goal, though fightOneSecond reads the goal only for retreat and gather.
  squad->goalX = gathers ? std::clamp(request["x"].asDouble(), 2.0, 58.0) : squad->homeX;
  squad->goalY = gathers ? std::clamp(request["y"].asDouble(), 2.0, 58.0) : squad->homeY;
  request.replyMsg(answer);
  if (!gathers) return;

  const Json call{{"userId", squad->userId}, {"pos", {{"gx", squad->goalX}, {"gy", squad->goalY}}}};
  for (const Squad& ally : room->squads) {
    Player* player = request.world.findPlayer(ally.userId);
    // The caller is left out, as it has already received the reply.
    if (player && &ally != squad && ally.unionId == squad->unionId)
      player->send({.cmd = "uf.gather", .msg = "向我集结！", .details = call});
  }
}

}  // namespace

void addMatchCommands(Routes& routes) {
  routes.on("union.sendMatchCHAP", askForMatch);
  routes.on("union.sendArmsSelectCHAP", chooseTroops);
  routes.on("union.sendLoadingSuccCHAP", noteLoaded);
  routes.on("uf.roleforward", [](Request& request) { command(request, Squad::kForward, "全军进攻"); });
  routes.on("uf.roletreat", [](Request& request) { command(request, Squad::kRetreat, "撤回出发地休整"); });
  routes.on("uf.rolegather", [](Request& request) { command(request, Squad::kGather, "向集结点移动"); });
  routes.on("uf.rolestop", [](Request& request) { command(request, Squad::kHold, "就地驻扎，伤害降低"); });
  // The timers of a match end with the server.
  routes.when<WorldOpened>([](const WorldOpened& event) { event.world.saved<Rooms>().byId.clear(); });
}

}  // namespace server
