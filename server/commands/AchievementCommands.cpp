// Achievements: three tiers each of a tally of deeds, or of the player's level or power.

#include <algorithm>

#include "data/rules/Codes.h"
#include "server/core/Request.h"
#include "server/model/Deeds.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

// Keeps a saved record of deed tallies and claimed tiers per player, and derives progress, the
// current tier and the days left from it whenever they are needed. Loading the home pushes the
// full list; a new level or a finished deed pushes only the achievements measured by it. A claim
// is checked against the server's own numbers, moves the record on by one tier and puts the prizes
// in the reward box. Tiers count from 0 in the code and from 1 in what the client is sent.
constexpr int kTiers = 3;

// A row of data/achievements.json.
struct Achievement {
  struct Tier {
    int target = 0;
    std::vector<Prize> prizes;

    void fields(auto&& field) {
      field("target", target);
      field("prizes", prizes);
    }
  };

  int id = 0;
  std::string title;
  std::string task;     // with "#" for the target
  std::string measure;  // a deed, "level" or "power"
  int days = 0;         // above 0: open only for that many days from the account's first visit
  // In order of claiming, and at least kTiers of them, as describe reads each with at(), which
  // throws when one is absent.
  std::vector<Tier> tiers;

  void fields(auto&& field) {
    field("id", id);
    field("title", title);
    field("task", task);
    field("measure", measure);
    field("days", days);
    field("tiers", tiers);
  }
};

struct Record {
  static constexpr auto kSavedAs = "achievements";

  // By deed, under the same names that Achievement::measure uses.
  std::map<std::string, int64_t> tallies;
  // By achievement id, how many tiers are claimed, 0 to kTiers. The count is also the index of the
  // next tier to claim.
  std::map<int, int> tiersClaimed;
  // 0 until daysLeft first runs. One day serves all time-limited achievements.
  int firstDay = 0;
  int remindedOn = 0;

  void fields(auto&& field) {
    field("tallies", tallies);
    field("tiersClaimed", tiersClaimed);
    field("firstDay", firstDay);
    field("remindedOn", remindedOn);
  }
};

const std::vector<Achievement>& allAchievements(World& world) {
  return world.content().as<std::vector<Achievement>>("achievements");
}

// Counts today as a whole day: with firstDay 100 and days 7, day 100 gives 7, day 106 gives 1 and
// day 107 gives 0, which isOpen takes as closed. The first call also saves today as the first day.
int daysLeft(Player& player, const Achievement& achievement) {
  int& firstDay = player.saved<Record>().firstDay;
  if (firstDay == 0) firstDay = player.world().today();
  return firstDay + achievement.days - player.world().today();
}

bool isOpen(Player& player, const Achievement& achievement) {
  // Zero days means no limit, so daysLeft is not asked and does not start the count.
  return achievement.days == 0 || daysLeft(player, achievement) > 0;
}

int claimedTiers(Player& player, const Achievement& achievement) {
  const auto& claimed = player.saved<Record>().tiersClaimed;
  const auto entry = claimed.find(achievement.id);
  return entry == claimed.end() ? 0 : entry->second;
}

// The tier in progress from 1, or 0 when all are claimed.
int starOf(Player& player, const Achievement& achievement) {
  // Claims of 0, 1, 2 and 3 give 1, 2, 3 and 0: the remainder turns the fourth value into the 0
  // for finished.
  return (claimedTiers(player, achievement) + 1) % (kTiers + 1);
}

// Held to the tier's target.
int64_t progressOf(Player& player, const Achievement& achievement, int tier) {
  // Power is the fallback; the branches below replace it for a level or a deed. A deed that was
  // never done has no tally and counts as 0.
  int64_t value = player.profile().power;
  if (achievement.measure == "level") {
    value = player.profile().level();
  } else if (achievement.measure != "power") {
    const auto& tallies = player.saved<Record>().tallies;
    const auto tally = tallies.find(achievement.measure);
    value = tally == tallies.end() ? 0 : tally->second;
  }
  return std::min<int64_t>(value, achievement.tiers.at(tier).target);
}

Json prizeRow(const Prize& prize, World& world) {
  const PrizeLook look = lookOf(prize, world);
  // A row leaves 30 points for a picture.
  return {{"icon", look.icon},
          {"desc", look.count > 1 ? std::to_string(look.count) : look.name},
          {"scale", prize.type == RewardType::kBuilding ? 0.2 : 0.55},
          {"anchorX", 0},
          {"anchorY", 0.5}};
}

Json describe(Player& player, const Achievement& achievement) {
  Json json{{"id", achievement.id},
            {"title", achievement.title},
            {"timeLimitTitle",
             achievement.days > 0 ? "限时 剩余" + std::to_string(daysLeft(player, achievement)) + "天" : ""},
            {"star", starOf(player, achievement)}};
  for (int tier = 0; tier < kTiers; ++tier) {
    const auto& [target, prizes] = achievement.tiers.at(tier);
    Json rows = Json::array();
    for (const Prize& prize : prizes) rows.add(prizeRow(prize, player.world()));
    // A fresh copy for each tier, since replace() changes it. The task must contain a "#", or
    // replace() throws; only the first one is filled in.
    std::string task = achievement.task;
    // The tier's number leads its keys, as in "_1content" or "_3prizes".
    const std::string key = "_" + std::to_string(tier + 1);
    json.set(key + "content", task.replace(task.find('#'), 1, std::to_string(target)))
        .set(key + "target", target)
        .set(key + "completed", progressOf(player, achievement, tier))
        .set(key + "prizes", std::move(rows));
  }
  return json;
}

void pushAll(Player& player) {
  Json list = Json::array();
  for (const Achievement& achievement : allAchievements(player.world())) {
    if (isOpen(player, achievement)) list.add(describe(player, achievement));
  }
  player.push("push.achievements", {{"achievements", std::move(list)}});
}

void pushProgress(Player& player, const Achievement& achievement) {
  // Progress is sent for the tier in progress only, hence star - 1 as its index. Finished or
  // closed achievements send nothing.
  const int star = starOf(player, achievement);
  if (star == 0 || !isOpen(player, achievement)) return;
  player.push("push.achievementCompleted",
              {{"id", achievement.id}, {"star", star}, {"completed", progressOf(player, achievement, star - 1)}});
}

void pushProgress(Player& player, std::string_view measure) {
  for (const Achievement& achievement : allAchievements(player.world())) {
    if (achievement.measure == measure) pushProgress(player, achievement);
  }
}

// The client has moved on to the next tier already, and hears no answer.
void claim(Request& request) {
  Player& player = request.player;
  for (const Achievement& achievement : allAchievements(request.world)) {
    if (achievement.id != request["id"].asInt()) continue;
    const int tier = claimedTiers(player, achievement);
    // The order matters: with all tiers claimed, tier is 3, and the first test keeps at() from
    // being asked for a fourth. On a refusal the full list goes out, so that the client gets the
    // server's state back.
    if (tier >= kTiers || !isOpen(player, achievement) ||
        progressOf(player, achievement, tier) < achievement.tiers.at(tier).target) {
      return pushAll(player);
    }
    player.saved<Record>().tiersClaimed[achievement.id] = tier + 1;
    putInRewardBox(player, achievement.tiers.at(tier).prizes);
    // The record has moved on by now, so this reports the next tier, or nothing after the last.
    pushProgress(player, achievement);
  }
}

// On the last day of a time-limited achievement, the player is reminded of it once.
void requestGuide(Request& request) {
  Player& player = request.player;
  // A reference into the saved record, so the assignment below is what stores the day.
  int& remindedOn = player.saved<Record>().remindedOn;
  if (remindedOn == request.world.today()) return;
  for (const Achievement& achievement : allAchievements(request.world)) {
    const int tier = claimedTiers(player, achievement);
    // Skips what is fully claimed or has no time limit; one day left means that today is the last.
    if (tier >= kTiers || achievement.days == 0 || daysLeft(player, achievement) != 1) continue;
    // Marked only when there is something to say. The first match ends the search, so one day
    // brings one reminder even if several achievements end on it.
    remindedOn = request.world.today();
    const std::string text =
        "指挥官，限时成就『" + achievement.title + "』今天就要截止了。\n完成之后请及时领取奖励，过期无效。";
    return player.push("push.chargeshow", {{"showtip", {{"type", 1}, {"todo", 1}, {"showcontent", text}}}});
  }
}

}  // namespace

void addAchievementCommands(Routes& routes) {
  routes.on("gameData.achievementReward", claim);
  routes.on("achievement.request", requestGuide);
  routes.when<HomeLoaded>([](const HomeLoaded& event) { pushAll(event.player); });
  routes.when<LevelReached>([](const LevelReached& event) { pushProgress(event.player, "level"); });
  routes.when<DeedDone>([](const DeedDone& event) {
    // Counted before the push, so that the progress sent includes this deed. Deeds are tallied
    // whether or not an achievement measures them.
    event.player.saved<Record>().tallies[std::string(event.deed)] += event.times;
    pushProgress(event.player, event.deed);
  });
}

}  // namespace server
