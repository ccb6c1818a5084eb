#pragma once

#include <vector>

#include "server/core/Player.h"

namespace server {

// Marks one of the computer-run players of data/rivals.json, whom every world has from its opening. They are saved
// players like any other, except that the base is built only when it is first looked at: use currentBase.
struct Rival {
  static constexpr auto kSavedAs = "rival";

  int number = 0;         // from 1; 0 for everybody else
  Millis recoversAt = 0;  // after an attack: when base and stock are whole again

  void fields(auto&& field) {
    field("number", number);
    field("recoversAt", recoversAt);
  }
};

inline bool isRival(Player& player) { return player.profile().computer && player.saved<Rival>().number > 0; }

// The weakest first.
inline std::vector<Player*> rivalsOf(World& world) {
  std::vector<Player*> players = world.players();
  std::erase_if(players, [](Player* player) { return !isRival(*player); });
  return players;
}

}  // namespace server
