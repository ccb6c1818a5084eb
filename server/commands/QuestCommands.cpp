// Quests: one line that leads a new commander on step by step, and a task for each day.

#include <algorithm>

#include "data/rules/Levels.h"
#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/Base.h"
#include "server/model/Deeds.h"
#include "server/model/Prizes.h"
#include "server/model/UnitTypes.h"

namespace server {
namespace {

// A quest's id gives its kind, a thousand ids to each.
enum class Kind { Daily, Hold, Building, Army, Battle, Defend, Level, Training, Lottery };

// A row of data/quests.json. `goals` holds the keys that the client reads for the kind, but for those of progress.
struct Quest {
  int id = 0;
  std::string title;
  std::string desc;
  std::string icon;
  bool help = false;
  std::vector<std::string> story;  // what the adjutant says, a page each
  Json goals;
  std::vector<Prize> prizes;

  // Integer division, so 2005 gives 2, which is Building, and anything below 1000 is Daily. The
  // order of the enumerators is therefore tied to the ids in the data, and finished relies on the
  // same split when it tests for ids under 1000.
  Kind kind() const { return static_cast<Kind>(id / 1000); }

  void fields(auto&& field) {
    field("id", id);
    field("title", title);
    field("desc", desc);
    field("icon", icon);
    field("help", help);
    field("story", story);
    field("goals", goals);
    field("prizes", prizes);
  }
};

// The quest content shared by all players. Quests are handed out as pointers into these two
// vectors, while each player's place among them is kept in QuestLog.
struct QuestBook {
  std::vector<Quest> line;
  std::vector<Quest> daily;  // in turn
  int dailyFromLevel = 0;
  Json storyScript;  // a story dialog without pages
  Json storyPage;    // a page without its text

  void fields(auto&& field) {
    field("line", line);
    field("daily", daily);
    field("dailyFromLevel", dailyFromLevel);
    field("storyScript", storyScript);
    field("storyPage", storyPage);
  }
};

struct QuestLog {
  static constexpr auto kSavedAs = "quests";

  // An index into QuestBook::line, not a quest id: putting a quest in before this position shifts
  // the player to another one. A value equal to the line's length means that the line is finished.
  int step = 0;             // in the line
  // One count for each goal, in the goals' order. It may be shorter than the list of goals, or
  // empty, and reported then gives 0.
  std::vector<int> counts;  // what the client has reported of that step
  // The day number from World::today, so the daily quest returns by itself once the day changes.
  int dailyDoneOn = 0;

  void fields(auto&& field) {
    field("step", step);
    field("counts", counts);
    field("dailyDoneOn", dailyDoneOn);
  }
};

const QuestBook& bookOf(World& world) { return world.content().as<QuestBook>("quests"); }

// Null once the line is finished. The pointer leads into the quest book and not to a copy, which
// describe needs to recognise the last quest.
const Quest* lineQuest(Player& player) {
  const auto& line = bookOf(player.world()).line;
  const auto step = static_cast<size_t>(player.saved<QuestLog>().step);
  return step < line.size() ? &line[step] : nullptr;
}

// Null below the starting level or when today's is done. The day alone picks the quest, so
// everyone has the same one: with five quests, day 20003 gives index 3 and the next day index 4.
const Quest* dailyQuest(Player& player) {
  const QuestBook& book = bookOf(player.world());
  const int today = player.world().today();
  if (player.profile().level() < book.dailyFromLevel || player.saved<QuestLog>().dailyDoneOn == today) return nullptr;
  return &book.daily.at(static_cast<size_t>(today) % book.daily.size());
}

std::vector<int> numbers(const Json& list) { return fromJson<std::vector<int>>(list); }

int reported(Player& player, size_t goal) {
  const std::vector<int>& counts = player.saved<QuestLog>().counts;
  return goal < counts.size() ? counts[goal] : 0;
}

// What stands already counts too, so that no build limit can make a quest impossible.
std::vector<int> buildingProgress(Player& player, const Quest& quest) {
  // Tags and levels are parallel lists, and at() throws if there are fewer levels than tags. Each
  // count is the larger of what stands and what was reported, not their sum: two standing and one
  // reported make 2.
  const std::vector<int> tags = numbers(quest.goals["needBuildingTags"]);
  const std::vector<int> levels = numbers(quest.goals["needBuildingLevels"]);
  std::vector<int> counts;
  for (size_t i = 0; i < tags.size(); ++i) {
    const auto standing = std::ranges::count_if(player.saved<Base>().buildings, [&](const Building& building) {
      // A building at a higher level than asked for counts too, but one still in the unbuilt state
      // does not.
      return building.tag == tags[i] && building.level >= levels.at(i) && building.sid != BuildingStateId::kUnbuilt;
    });
    counts.push_back(std::max(static_cast<int>(standing), reported(player, i)));
  }
  return counts;
}

// Whether `have(key)` reaches each count of two parallel lists.
bool reachesAll(const Json& keys, const Json& counts, const std::function<int64_t(int key)>& have) {
  // The comparison also fails when the lists differ in length, and holds when both are empty. With
  // keys 1 and 2 and counts 500 and 300, holdings of 600 and 300 pass, while 600 and 299 do not.
  return std::ranges::equal(numbers(keys), numbers(counts), [&](int key, int count) { return have(key) >= count; });
}

const Card* cardOf(Player& player, int cardId) { return player.saved<Army>().find(cardId); }

// Gives 0 for a card that the player lacks or a type that is unknown, so a goal of level 1 or more
// stays unmet.
int cardLevel(Player& player, int cardId) {
  const Card* card = cardOf(player, cardId);
  const UnitDefinition* unit = findUnitType(player.world(), cardId);
  return card && unit ? levelOf(*card, *unit) : 0;
}

bool isMet(Player& player, const Quest& quest) {
  const Json& goals = quest.goals;
  switch (quest.kind()) {
    case Kind::Daily:
    case Kind::Hold:
      return reachesAll(goals["costResourceTags"], goals["costResourceCounts"],
                        [&](int type) { return player.amount(type); });
    case Kind::Building:
      // With greater_equal this tests each pair rather than equality: progress of 3 and 1 meets a
      // need of 2 and 1, but 3 and 0 does not.
      return std::ranges::equal(buildingProgress(player, quest), numbers(goals["needBuildingCounts"]),
                                std::greater_equal{});
    case Kind::Army:
      return reachesAll(goals["needArmyTags"], goals["needArmyLevels"], [&](int id) { return cardLevel(player, id); });
    case Kind::Training:
      return reachesAll(goals["needTraningCardId"], goals["needTraningCount"], [&](int id) {
        const Card* card = cardOf(player, id);
        return card ? card->count : 0;
      });
    // These three kinds have a single goal, so the report's first number is the whole progress.
    // The server has no count of its own here.
    case Kind::Battle: return reported(player, 0) >= goals["needAttackTimes"].asInt();
    case Kind::Defend: return reported(player, 0) >= goals["needDefendTimes"].asInt();
    case Kind::Lottery: return reported(player, 0) >= goals["needLotteryTimes"].asInt();
    case Kind::Level: return player.profile().level() >= goals["needLevel"].asInt();
  }
  // Reached by an id whose thousands match no enumerator, such as 9000. Such a quest can never be
  // finished.
  return false;
}

std::string storyOf(const Quest& quest, const QuestBook& book) {
  if (quest.story.empty()) return "";
  Json pages = Json::array();
  // Each page starts from a fresh copy of the template, so the shared quest book stays unchanged
  // and no text carries over to the next page.
  for (const std::string& text : quest.story) pages.add(Json(book.storyPage).merge({{"content", {{"content", text}}}}));
  return Json(book.storyScript).set("talkNodes", std::move(pages)).packed();
}

Json describe(Player& player, const Quest& quest) {
  World& world = player.world();
  const QuestBook& book = bookOf(world);
  Json prizes = Json::array();
  for (const Prize& prize : quest.prizes) {
    const PrizeLook look = lookOf(prize, world);
    // The digits' picture draws '/' as a times sign.
    Json row{{"icon", look.icon}, {"desc", "/" + std::to_string(look.count)}};
    if (!look.texture.empty()) row.set("texture", look.texture);
    prizes.add(std::move(row));
  }

  // hasNext compares addresses, so `quest` must be the element inside the book; a copy of the last
  // quest would seem to have a successor.
  Json json{{"missionId", quest.id},
            {"title", quest.title},
            {"desc", quest.desc},
            {"missionIconName", quest.icon},
            {"help", quest.help},
            {"hasNext", quest.kind() != Kind::Daily && &quest != &book.line.back()},
            {"dialog", storyOf(quest, book)},
            {"prizes", std::move(prizes)}};
  // Only these kinds send progress or a deadline. The rest are judged by what the player owns or
  // has reached, and get nothing beyond their goals.
  switch (quest.kind()) {
    case Kind::Daily:
      json.set("deadlineTime", std::to_string(startOfDay(world.today() + 1))).set("deadlineStr", "今日24点");
      break;
    case Kind::Building: json.set("finishBuildingCounts", buildingProgress(player, quest)); break;
    case Kind::Battle: json.set("finishAttackTimes", reported(player, 0)); break;
    case Kind::Defend: json.set("finishDefendTimes", reported(player, 0)); break;
    case Kind::Lottery: json.set("finishLotteryTimes", reported(player, 0)); break;
    default: break;
  }
  return json.merge(quest.goals);
}

// The client keeps the quests that it has already.
void pushQuests(Player& player) {
  Json list = Json::object();
  // Either may be null: the line can be finished, and the daily quest can be done or still out of
  // reach.
  for (const Quest* quest : {lineQuest(player), dailyQuest(player)}) {
    if (quest) list.set(std::to_string(quest->id), describe(player, *quest));
  }
  if (!list.members().empty()) player.push("push.missions", std::move(list));
}

// "3", or "[1,0,2]" for a quest of several goals.
void progress(Request& request) {
  const Quest* quest = lineQuest(request.player);
  // A late report for a quest already left behind is dropped. Otherwise its counts would be
  // credited to the quest that follows.
  if (!quest || quest->id != request["missionId"].asInt()) return;
  const Json counts = Json::parse(request["progressStr"].asString()).value_or(Json());
  // The report replaces the earlier counts instead of adding to them, so it has to carry totals.
  request.player.saved<QuestLog>().counts = counts.isArray() ? numbers(counts) : std::vector{counts.asInt()};
}

// Settles a quest by checking it, moving the log on and then paying out. The id must be that of
// the current quest, so sending the same request twice cannot pay twice: after the first, the log
// points elsewhere or the day is marked as done.
void finished(Request& request) {
  Player& player = request.player;
  const int id = request["missionId"].asInt();
  const Quest* quest = id < 1000 ? dailyQuest(player) : lineQuest(player);
  if (!quest || quest->id != id) return request.refuse("这个任务已经结束了");
  // Comes before the check, so that whatever catching up changes in the player's state is there
  // for isMet to see.
  request.world.announce(CatchUp{player});
  if (!isMet(player, *quest)) return request.refuse("任务还没有完成");

  QuestLog& log = player.saved<QuestLog>();
  if (quest->kind() == Kind::Daily) {
    const std::vector<int> costs = numbers(quest->goals["costResourceCounts"]);
    // Daily quests use up what they ask for; a Hold quest has the same keys but only checks that
    // the player has it. Tags and counts run in parallel, with `i` stepping through the costs.
    for (size_t i = 0; const int type : numbers(quest->goals["costResourceTags"])) player.add(type, -costs.at(i++));
    log.dailyDoneOn = request.world.today();
  } else {
    ++log.step;
    // Without this, what was reported for the finished quest would count towards the next.
    log.counts.clear();
  }
  request.replyMsg(std::to_string(id));
  // `quest` is still the finished one here, since it points into the book and does not follow the
  // step that was just advanced.
  putInRewardBox(player, quest->prizes);
  noteDeed(player, Deed::kQuestFinished);
  // Must come after the log has changed, so that lineQuest and dailyQuest give what is next and
  // not what was just finished.
  pushQuests(player);
}

}  // namespace

void addQuestCommands(Routes& routes) {
  routes.on("mission.progress", progress);
  routes.on("mission.finished", finished);
  routes.when<HomeLoaded>([](const HomeLoaded& event) { pushQuests(event.player); });
}

}  // namespace server
