// The defender's side of attacks: the battle records, and the computer's answer to a defeat.

#include <utility>

#include "server/core/Events.h"
#include "server/core/Request.h"
#include "server/model/Attacks.h"
#include "server/model/OfficerFile.h"
#include "server/model/Rivals.h"
#include "server/model/Targets.h"
#include "server/model/UnitTypes.h"

namespace server {
namespace {

// Shows a player how attacks on the base went, and lets a beaten computer-run rival strike back.
// Saved matches become the client's list, and the war record becomes two lines in the officer
// file. The revenge takes two steps that share the saved Grudge: bearGrudge notes the rival and a
// due time after a won attack, and counterattack, at a home load from that time on, makes up a
// Match and hands it to sufferMatch.
Json describe(const Match& match, Player& attacker) {
  Json frames = Json::array();
  Json counts = Json::array();
  Json levels = Json::array();
  for (const Match::Troops& troops : match.troops) {
    const UnitDefinition* unit = findUnitType(attacker.world(), troops.cardId);
    // A troop of unknown type is left out of all three lists, which must stay parallel.
    if (!unit) continue;
    frames.add(unit->spriteFileName);
    counts.add(troops.count);
    levels.add(troops.level);
  }
  const Profile& profile = attacker.profile();
  return {{"attackerUserId", attacker.id()},
          {"attackerNickname", profile.nickname},
          {"attackerUnionName", profile.alliance.name},
          {"attackerPower", profile.power},
          {"attackerVipexperience", profile.vipExperience},
          {"online", attacker.isOnline()},
          {"won", match.won},
          {"trophyOil", match.oil},
          {"trophyIron", match.iron},
          {"trophyPower", match.power},
          {"type", match.searched ? 1 : 0},
          {"isBreakShield", match.brokeShield ? 1 : 0},
          {"battleSource", match.revenge ? "REVENGE" : "NORMAL"},
          {"beforeCurrentTime", timeAgo(attacker.world().now() - match.time, "1分钟前")},
          {"note", match.note},
          {"frames", frames},
          {"counts", counts},
          {"levels", levels}};
}

// The filter, despite its name, asks for the defences that held (true) or those that fell.
void getWhoAttackedMe(Request& request) {
  Json matches = Json::array();
  for (const Match& match : request.player.saved<MatchLog>().matches) {
    // Here won means that the attacker won, so true skips the attacker's victories and leaves the
    // defences that held. A request without the filter gets both kinds.
    if (request.has("deltaOil") && request["deltaOil"].asBool() == match.won) continue;
    if (Player* attacker = request.world.findPlayer(match.attacker)) matches.add(describe(match, *attacker));
  }
  request.reply({{"matches", matches}});
}

void listTally(const OfficerFileWanted& event) {
  const WarRecord& record = event.player.saved<WarRecord>();
  // Losses are derived: 20 fought with 6 won reads 6胜14负.
  const auto line = [](const char* caption, int won, int fought) {
    return caption + std::to_string(won) + "胜" + std::to_string(fought - won) + "负";
  };
  event.details.set("matchRecords", std::vector{line("进攻：", record.attacksWon, record.attacks),
                                                line("防守：", record.defencesHeld, record.defences)});
}

// The computer-run player whom this one has beaten, and who will strike back.
struct Grudge {
  static constexpr auto kSavedAs = "grudge";

  // 0 means that no grudge is pending.
  int rival = 0;
  Millis due = 0;

  void fields(auto&& field) {
    field("rival", rival);
    field("due", due);
  }
};

void bearGrudge(const AttackSettled& event) {
  Grudge& grudge = event.attacker.saved<Grudge>();
  // One grudge is held at a time. Beating another rival meanwhile changes neither the avenger nor
  // the due time.
  if (!event.match.won || !isRival(event.defender) || grudge.rival != 0) return;
  World& world = event.attacker.world();
  grudge = {event.defender.id(), world.now() + world.content()["attack"]["counterattack"]["hours"].asInt() * kHour};
}

// It is not fought out, and costs only a little.
void counterattack(Player& player) {
  World& world = player.world();
  Grudge& grudge = player.saved<Grudge>();
  // A shield only postpones the strike, since the grudge stays saved for a later home load.
  if (grudge.rival == 0 || world.now() < grudge.due || isShielded(player)) return;

  const Json& rules = world.content()["attack"]["counterattack"];
  const int level = world.findPlayer(grudge.rival)->profile().level();
  const bool won = world.random(0, 1) == 1;
  // As a 64-bit value it widens the products below. They round down: 5 percent of 1050 oil is 52.
  // If the rival loses, the loot is 0.
  const int64_t percent = won ? rules["lootPercent"].asInt() : 0;
  // The match is dated to when the strike fell due, not to the home load that settles it, which
  // may be much later.
  Match match{.attacker = grudge.rival,
              .time = grudge.due,
              .won = won,
              .oil = player.profile().oil * percent / 100,
              .iron = player.profile().iron * percent / 100,
              .power = rules["power"].asInt(),
              .revenge = true,
              .note = rules[won ? "victoryNote" : "defeatNote"].asString()};
  for (const Json& troops : rules["troops"].items()) {
    // A rival at level 20 adds 10 to each count and sends troops of level 1 + 20 / 8 = 3.
    match.troops.push_back({troops["cardId"].asInt(), troops["count"].asInt() + level / 2, 1 + level / 8});
  }
  // Clearing must wait until the match has copied the rival and the due time; after it, the next
  // victory over a rival can start a new grudge.
  grudge = {};
  sufferMatch(player, match, match.oil, match.iron);
}

}  // namespace

void addRecordCommands(Routes& routes) {
  routes.on("match.getWhoAttackedMe", getWhoAttackedMe);
  routes.when<OfficerFileWanted>(listTally);
  routes.when<AttackSettled>(bearGrudge);
  routes.when<HomeLoaded>([](const HomeLoaded& event) {
    // This runs before the counterattack, so it does not see a strike made in the same home load.
    tellOfMissedMatch(event.player);
    counterattack(event.player);
  });
}

}  // namespace server
