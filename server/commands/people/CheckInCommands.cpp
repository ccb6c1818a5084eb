// The daily check-in. Days need not follow one another, and the calendar starts over when it is full.

#include "server/core/Request.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

constexpr int kFromLevel = 5;
constexpr auto kCalendar = "push.getCheckEverydayInfo";

// The stamps are a running total that is not reset when the calendar is full; lastDay serves only
// to tell a second check-in on the same day.
struct Attendance {
  static constexpr auto kSavedAs = "attendance";

  int stamps = 0;
  int lastDay = 0;

  void fields(auto&& field) {
    field("stamps", stamps);
    field("lastDay", lastDay);
  }
};

std::vector<Prize> prizesOf(World& world) { return fromJson<std::vector<Prize>>(world.content()["people"]["checkIn"]); }

void stamp(Player& player) {
  const std::vector<Prize> prizes = prizesOf(player.world());
  const auto index = static_cast<size_t>(player.saved<Attendance>().stamps++);
  // The remainder starts the calendar over: with 30 prizes, the 31st stamp has index 30 and earns
  // the first prize again. The list must hold at least one prize.
  putInRewardBox(player, {prizes[index % prizes.size()]});
}

// Reads the saved total, so it has to be called after stamp for the new day to show. Counts of one
// or less are sent as empty text.
Json calendarOf(Player& player) {
  std::vector<std::string> images;
  std::vector<std::string> counts;
  for (const Prize& prize : prizesOf(player.world())) {
    const PrizeLook look = lookOf(prize, player.world());
    images.push_back(look.icon);
    counts.push_back(look.count > 1 ? std::to_string(look.count) : "");
  }
  return {{"day", player.saved<Attendance>().stamps}, {"images", images}, {"counts", counts}};
}

void checkIn(Request& request) {
  Player& player = request.player;
  if (player.profile().level() < kFromLevel) {
    return request.answer({.cmd = kCalendar, .succ = false, .msg = "5级以后才能签到"});
  }
  const int today = request.world.today();
  // Stores today and compares the old value in one step, so a repeated request on the same day
  // finds them equal and earns nothing.
  const bool fresh = std::exchange(player.saved<Attendance>().lastDay, today) != today;
  if (fresh) stamp(player);
  Json calendar = calendarOf(player);
  if (!fresh) calendar.set("desc", "今天已经签到过了。\n商城的签到卡可以多签一天。").set("descMode", 2);
  request.answer({.cmd = kCalendar, .details = std::move(calendar)});
}

// A card stamps one more day, and leaves today's own check-in as it is.
void useCard(Request& request) {
  // The card is taken before the stamp is given, so a request without one ends here with no prize.
  if (!takeFromRewardBox(request.player, request["rewardId"].asInt(), RewardType::kDailyCheck)) {
    return request.answer({.cmd = kCalendar, .succ = false, .msg = "您没有签到卡"});
  }
  stamp(request.player);
  request.answer({.cmd = kCalendar, .details = calendarOf(request.player)});
}

}  // namespace

void addCheckInCommands(Routes& routes) {
  routes.on("user.checkEveryday", checkIn);
  routes.on("user.rewardCheckEveryday", useCard);
}

}  // namespace server
