// The computer's waves against the own base. Each one beaten opens the next; any that is open may be chosen.

#include <algorithm>
#include <limits>
#include <utility>

#include "net/wire/Decimal.h"
#include "server/commands/battles/PrizeBoxes.h"
#include "server/core/Request.h"
#include "server/model/Base.h"
#include "server/model/BaseDamage.h"
#include "server/model/Deeds.h"
#include "server/model/UnitTypes.h"

namespace server {
namespace {

// Announces the computer's waves, runs the fights against them and pays out the boxes. warn pushes
// a notice once isThreatened holds; getForDefend starts a fight and deals its boxes;
// takeDefenceDamage applies the base that the client reports; finishCpuWar settles the result and
// sets the time of the next attack; only then does openBox hand anything out. The saved Defence
// carries the state between these requests, while a Wave is computed anew from the rules and the
// level whenever it is needed.
constexpr size_t kMostKinds = 5;  // as many as a row of the client's list shows
constexpr int kTicksBetweenKinds = 40;

struct Defence {
  static constexpr auto kSavedAs = "defence";

  // The highest wave that may be chosen; those below it stay open.
  int openLevel = 1;
  Millis nextAttack = 0;
  // From 0 to 3, and drawn again after each finished fight.
  int direction = 0;
  int fightingLevel = 0;  // 0: no battle is under way
  // Lets only the first report of a fight account for the wave's fallen troops.
  bool baseReported = false;
  // Kept after the fight, because openBox needs it once fightingLevel is back at 0.
  bool won = false;
  PrizeBoxes prizes;

  void fields(auto&& field) {
    field("openLevel", openLevel);
    field("nextAttack", nextAttack);
    field("direction", direction);
    field("fightingLevel", fightingLevel);
    field("baseReported", baseReported);
    field("won", won);
    field("prizes", prizes);
  }
};

const Json& rulesOf(const World& world) { return world.content()["defence"]; }

// The newest kinds of troop that have joined the enemy by that level, as parallel lists.
struct Wave {
  // Levels start at 1, as the commander is picked by level - 1, going round the list when it runs
  // out. Level 3 has a power of 20 + 12 * 9 = 128.
  Wave(const World& world, int level) : power(20 + 12 * level * level) {
    const Json& rules = rulesOf(world);
    const Json::Array& names = rules["commanders"].items();
    nickname = names[(level - 1) % names.size()].asString();

    Json::Array rows = rules["troops"].items();
    std::erase_if(rows, [level](const Json& row) { return row["from"].asInt() > level; });
    // The rows must be in ascending order of "from", because the newest are taken from the end: of
    // seven that have joined, the first two go.
    if (rows.size() > kMostKinds) rows.erase(rows.begin(), rows.end() - kMostKinds);
    // A newcomer meets the first wave with the few level-1 defences that the quests have had built, which a full
    // wave overruns; the first one is kept small enough for them to hold.
    const int most = level == 1 ? rules["firstWaveCount"].asInt() : std::numeric_limits<int>::max();
    for (const Json& row : rows) {
      const UnitDefinition& unit = *findUnitType(world, row["cardId"].asInt());
      // The size is read before this kind is added, so the kinds start at 0, 40, 80 and so on.
      times.push_back(kTicksBetweenKinds * static_cast<int>(tags.size()));
      tags.push_back(unit.cardId);
      frames.push_back(unit.spriteFileName);
      // A kind with count 4 and perLevel 2 that joins at level 3 sends 4 + 2 * 3 = 10 troops at
      // level 6.
      counts.push_back(std::min(row["count"].asInt() + row["perLevel"].asInt() * (level - row["from"].asInt()), most));
      // Troops gain a level with every second wave, up to their type's maximum: wave 7 brings
      // level 4 if the type goes that far.
      levels.push_back(std::min(1 + level / 2, unit.getMaxLevel()));
      size += counts.back();
      // This must follow the two lines that append the count and the level, since it reads both
      // back. The cost is truncated per troop, before it is multiplied.
      oil += int64_t{counts.back()} * Decimal::truncate(unit.oilCost.at(levels.back()));
    }
  }

  std::string nickname;
  int power;
  int size = 0;
  int64_t oil = 0;  // what its troops would leave in their tombstones
  std::vector<int> tags, counts, levels, times;
  std::vector<std::string> frames;
};

// The second direction is the next one round, with 3 going on to 0. Avatars run from 1 to 11:
// level 11 gives 1 and level 12 gives 2.
Json describeAttacker(const Defence& defence, const Wave& wave, int level) {
  return {{"CPUWarLevel", level},
          {"attackerNickname", wave.nickname},
          {"attackerPower", wave.power},
          {"attackerAvatarStr", "avatar" + std::to_string(1 + level % 11) + ".png"},
          {"attackerDirection", defence.direction},
          {"otherAttackerDirection", (defence.direction + 1) % 4}};
}

// nextAttack starts at 0, so the first wave is waiting as soon as the player reaches the required
// level.
bool isThreatened(Player& player) {
  return player.profile().level() >= rulesOf(player.world())["fromPlayerLevel"].asInt() &&
         player.saved<Defence>().nextAttack <= player.world().now();
}

void warn(Player& player) {
  if (!isThreatened(player)) return;
  const Defence& defence = player.saved<Defence>();
  const Wave wave(player.world(), defence.openLevel);
  // The notice is about the newest open wave. Its tag and level are those of the first kind in the
  // lists, but its count is the size of the whole wave.
  player.push("push.getCPUWar", describeAttacker(defence, wave, defence.openLevel)
                                    .merge({{"CPUWarMaxLevel", defence.openLevel},
                                            {"attackerTag", wave.tags.front()},
                                            {"attackerLevel", wave.levels.front()},
                                            {"attackerCount", wave.size}}));
}

void getCpuWarList(Request& request) {
  Json waves = Json::array();
  for (int level = 1; level <= request.player.saved<Defence>().openLevel; ++level) {
    const Wave wave(request.world, level);
    waves.add({{"nickname", wave.nickname},
               {"power", wave.power},
               {"framenames", wave.frames},
               {"counts", wave.counts},
               {"levels", wave.levels}});
  }
  request.answer({.cmd = "push.getCPUWarList", .details = {{"waves", waves}}});
}

void getForDefend(Request& request) {
  Defence& defence = request.player.saved<Defence>();
  const int level = request["level"].asInt();
  if (!isThreatened(request.player) || level < 1 || level > defence.openLevel) return request.refuse("敌军已经撤退。");
  // Starting again replaces a fight that was not finished, along with its boxes.
  defence.fightingLevel = level;
  defence.baseReported = false;
  // The boxes are dealt before the fight because the reply already describes them. Level 1 gives a
  // value of 1, level 2 gives 2.5 and level 5 gives 10; dividing by 4.0 keeps the fraction.
  defence.prizes = PrizeBoxes::deal(request.world, rulesOf(request.world)["boxes"], level * (level + 3) / 4.0);

  const Wave wave(request.world, level);
  request.reply(describeAttacker(defence, wave, level)
                    .merge(defence.prizes.describe())
                    .merge({{"buildingStyle", buildingStyleOf(request.player)},
                            {"lastTime", request.world.now()},
                            {"nowTime", request.world.now()},
                            {"attackerTags", wave.tags},
                            {"attackerCounts", wave.counts},
                            {"attackerLevels", wave.levels},
                            {"attackerTimes", wave.times}}));
}

// The base after the fight, which comes before the result. Only the wave under way can have left tombstones on it.
void takeDefenceDamage(Request& request) {
  const auto records = Json::unpack(request["buildingStyle"].asString());
  if (!records) return request.refuse("基地数据异常");
  Defence& defence = request.player.saved<Defence>();
  // Stays empty for a report outside a fight and for a repeated one, so that the same troops are
  // not counted twice.
  Fallen fallen;
  // The order matters: outside a fight the exchange is not reached, and baseReported stays as it
  // was.
  if (defence.fightingLevel != 0 && !std::exchange(defence.baseReported, true)) {
    const Wave wave(request.world, defence.fightingLevel);
    fallen = {.troops = wave.size, .oil = wave.oil};
  }
  applyBattleReport(request.player, *records, fallen);
}

void finishCpuWar(Request& request) {
  Defence& defence = request.player.saved<Defence>();
  // Taking the level and clearing it in one step makes a second finish request do nothing, so it
  // cannot postpone the next attack or note the deed again.
  const int level = std::exchange(defence.fightingLevel, 0);
  if (level == 0) return;
  const Json& rules = rulesOf(request.world);
  defence.won = request["won"].asBool();
  defence.direction = request.world.random(0, 3);
  // The next attack is scheduled after a loss too, with its own delay.
  defence.nextAttack =
      request.world.now() + rules[defence.won ? "minutesAfterWin" : "minutesAfterLoss"].asInt() * kMinute;
  if (!defence.won) return;
  // Winning an old wave does not lower the open level: beating 2 with 6 open leaves 6, and beating
  // 6 opens 7, if the rules have that many.
  defence.openLevel = std::clamp(level + 1, defence.openLevel, rules["levels"].asInt());
  noteDeed(request.player, Deed::kDefenceWon);
}

void openBox(Request& request) {
  Defence& defence = request.player.saved<Defence>();
  // The boxes stay shut until finishCpuWar has recorded the result that sets the rate.
  if (defence.fightingLevel != 0) return;
  // A victory pays in full. After a loss the client's interceptRate decides, held between 0 and 1.
  const double rate = defence.won ? 1 : std::clamp(request["interceptRate"].asDouble(), 0.0, 1.0);
  defence.prizes.open(request.player, request["prizeBoxId"].asInt(), static_cast<float>(rate));
}

}  // namespace

void addDefenceCommands(Routes& routes) {
  routes.on("cpuwar.getCPUWar", [](Request& request) { warn(request.player); });
  routes.on("cpuwar.getCPUWarList", getCpuWarList);
  routes.on("gameData.getForDefend", getForDefend);
  routes.on("building.refreshBuildings", takeDefenceDamage);
  routes.on("cpuwar.finishCPUWar", finishCpuWar);
  routes.on("cpuwar.openBox", openBox);
  routes.when<HomeLoaded>([](const HomeLoaded& event) { warn(event.player); });
  routes.when<LevelReached>([](const LevelReached& event) {
    // Testing for equality warns on reaching that one level and not again at each level above it.
    if (event.level == rulesOf(event.player.world())["fromPlayerLevel"].asInt()) warn(event.player);
  });
}

}  // namespace server
