// The computer-run opponents: their arrival in a new world, and their recovery from attacks.

#include "server/core/Events.h"
#include "server/model/Attacks.h"
#include "server/model/BaseDesign.h"
#include "server/model/Rivals.h"

namespace server {
namespace {

// Creates the computer-run players from the rivals rows and keeps them supplied with bases and
// stock. admitRivals resumes at the saved row count whenever a world opens, so rows appended later
// still get their players. It passes no base to createPlayer; rebuild designs one on CatchUp if
// there are no buildings, and again once a recovery time has passed.
struct Roster {
  static constexpr auto kSavedAs = "roster";

  int arrived = 0;  // rows of rivals.json

  void fields(auto&& field) { field("arrived", arrived); }
};

// Level 10 gives 4000 + 1500 * 100 = 154000.
int64_t usualStock(int level) { return 4000 + int64_t{1500} * level * level; }

void admitRivals(const WorldOpened& event) {
  constexpr int kAvatars = 12;
  const Json::Array& rows = event.world.content()["rivals"].items();
  // The reference advances the saved count itself, also past rows whose nickname is taken. New
  // rows therefore belong at the end.
  for (int& arrived = event.world.saved<Roster>().arrived; arrived < std::ssize(rows); ++arrived) {
    Json profile = rows[arrived];
    if (event.world.findPlayerNamed(profile["nickname"].asString())) continue;
    const int64_t stock = usualStock(profile["level"].asInt());
    profile.merge({{"computer", true},
                   {"avatar", "avatar" + std::to_string(arrived % kAvatars) + ".png"},
                   {"oil", stock},
                   {"iron", stock}});
    // They have been at war for a while.
    const WarRecord past{
        .attacks = 20, .attacksWon = 6 + arrived % 11, .defences = 20, .defencesHeld = 3 + arrived * 7 % 12};
    event.world.createPlayer(
        {{"profile", profile}, {Rival::kSavedAs, {{"number", arrived + 1}}}, {WarRecord::kSavedAs, toJson(past)}});
  }
}

void rebuild(const CatchUp& event) {
  Player& player = event.player;
  if (!isRival(player)) return;
  Rival& rival = player.saved<Rival>();
  Base& base = player.saved<Base>();
  // A recoversAt of 0 means that no recovery is pending.
  const bool recovered = rival.recoversAt > 0 && rival.recoversAt <= player.world().now();
  if (!base.buildings.empty() && !recovered) return;

  Profile& profile = player.profile();
  // Without this reset, each later CatchUp would rebuild the base and refill the stock.
  rival.recoversAt = 0;
  base = designBase(player.world(), profile.level(), rival.number);
  profile.oil = profile.iron = usualStock(profile.level());
}

}  // namespace

void addRivalCommands(Routes& routes) {
  routes.first<WorldOpened>(admitRivals);
  routes.first<CatchUp>(rebuild);
}

}  // namespace server
