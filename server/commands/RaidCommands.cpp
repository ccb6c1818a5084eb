// The supply raid: its reward grows with the time since the last one.

#include <algorithm>

#include "data/rules/Codes.h"
#include "server/core/Request.h"
#include "server/model/Deeds.h"

namespace server {
namespace {

constexpr Millis kRaidPeriod = 30 * kMinute;
// The game allows six hits a second for 55 seconds, and each drops at most two pieces.
constexpr int64_t kMostHits = 330;
constexpr int64_t kPiecesPerHit = 2;

struct Raid {
  static constexpr auto kSavedAs = "raid";

  Millis lastRaid = 0;
  int multiplier = 0;  // of the raid under way

  void fields(auto&& field) {
    field("lastRaid", lastRaid);
    field("multiplier", multiplier);
  }
};

Millis timeSinceRaid(Player& player) {
  Raid& raid = player.saved<Raid>();
  // A new commander finds the first drop waiting.
  if (raid.lastRaid == 0) raid.lastRaid = player.world().now() - kRaidPeriod;
  return std::max<Millis>(player.world().now() - raid.lastRaid, 0);
}

void getRobInfo(Request& request) {
  const Millis waited = timeSinceRaid(request.player);
  request.player.saved<Raid>().multiplier =
      static_cast<int>(std::min<int64_t>(waited / kRaidPeriod, request.player.profile().level()));
  request.reply({{"robDeltaTime", std::to_string(waited)}, {"robMultipleTime", kRaidPeriod}});
}

// The client has credited its haul already.
void finishRob(Request& request) {
  Raid& raid = request.player.saved<Raid>();
  if (raid.multiplier == 0) return;

  const int64_t pieces = std::clamp<int64_t>(request["hitCount"].asInt(), 0, kMostHits) * kPiecesPerHit;
  const auto credit = [&](int type, const char* key, int64_t richestPiece) {
    request.player.add(type, std::clamp<int64_t>(request[key].asInt(), 0, pieces * richestPiece * raid.multiplier));
  };
  credit(ResourceType::kOil, "deltaOil", 120);
  credit(ResourceType::kIron, "deltaIron", 120);
  credit(ResourceType::kGlory, "deltaGlory", 5);
  raid = {.lastRaid = request.world.now()};
  noteDeed(request.player, Deed::kRaidPlayed);
}

}  // namespace

void addRaidCommands(Routes& routes) {
  routes.on("gameData.getRobInfo", getRobInfo);
  routes.on("gameData.finishRob", finishRob);
  routes.when<HomeWanted>([](const HomeWanted& event) {
    event.details.set("robDeltaTime", timeSinceRaid(event.player));
    event.details.set("robMultipleTime", kRaidPeriod);
  });
}

}  // namespace server
