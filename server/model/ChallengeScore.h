#pragma once

#include "server/core/Player.h"
#include "server/model/Tally.h"

namespace server {

// What a player has won in alliance challenges. An alliance's score is the sum of its members'.
struct ChallengeScore {
  static constexpr auto kSavedAs = "challengeScore";

  Tally<3> recent;
  int64_t total = 0;

  void fields(auto&& field) {
    field("recent", recent);
    field("total", total);
  }
};

inline void addChallengeScore(Player& player, int64_t points) {
  auto& score = player.saved<ChallengeScore>();
  score.recent.add(player.world().today(), points);
  score.total += points;
}

}  // namespace server
