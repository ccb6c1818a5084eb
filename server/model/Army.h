#pragma once

#include <algorithm>
#include <vector>

#include "server/core/Player.h"

namespace server {

// A troop type that the player has unlocked. Its level follows from its experience, which must not be 0.
struct Card {
  int unitCardId = 0;
  int64_t exp = 1;
  int count = 0;  // troops ready

  void fields(auto&& field) {
    field("unitCardId", unitCardId);
    field("exp", exp);
    field("count", count);
  }
};

struct Army {
  static constexpr auto kSavedAs = "army";

  std::vector<Card> cards;  // in the order of the deploy buttons

  // Null while the type is locked.
  Card* find(int unitCardId) {
    const auto found = std::ranges::find(cards, unitCardId, &Card::unitCardId);
    return found == cards.end() ? nullptr : &*found;
  }

  void fields(auto&& field) { field("cards", cards); }
};

// The cards as the "creatorStyle" of a reply.
inline std::string creatorStyleOf(Player& player) { return toJson(player.saved<Army>().cards).packed(); }

}  // namespace server
