// Encounters: pages designed in data/activities.json, whose button claims a gift once, or once a day.

#include "server/core/Request.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

struct Activity {
  int id = 0;
  int fromLevel = 0;
  bool daily = false;
  std::vector<Prize> prizes;
  Json layout;

  void fields(auto&& field) {
    field("id", id);
    field("fromLevel", fromLevel);
    field("daily", daily);
    field("prizes", prizes);
    field("layout", layout);
  }
};

struct Claims {
  static constexpr auto kSavedAs = "activities";

  std::map<int, int> days;  // by activity, the day of its last claim

  void fields(auto&& field) { field("days", days); }
};

// The first that is open to the player; they come one at a time.
const Activity* openActivity(Player& player) {
  const std::map<int, int>& days = player.saved<Claims>().days;
  for (const Activity& activity : player.world().content().as<std::vector<Activity>>("activities")) {
    const auto claim = days.find(activity.id);
    const bool unclaimed = claim == days.end() || (activity.daily && claim->second != player.world().today());
    if (unclaimed && player.profile().level() >= activity.fromLevel) return &activity;
  }
  return nullptr;
}

void claim(Request& request) {
  const Activity* activity = openActivity(request.player);
  if (!activity || activity->id != request["id"].asInt()) return;
  request.player.saved<Claims>().days[activity->id] = request.world.today();
  putInRewardBox(request.player, activity->prizes);
}

}  // namespace

void addActivityCommands(Routes& routes) {
  routes.on("gameData.claimActivity", claim);
  routes.when<HomeLoaded>([](const HomeLoaded& event) {
    if (const Activity* activity = openActivity(event.player)) {
      event.player.push("push.activities", {{"activities", std::vector{activity->layout.text()}}});
    }
  });
}

}  // namespace server
