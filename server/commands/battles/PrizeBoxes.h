#pragma once

#include <vector>

#include "server/core/Player.h"

namespace server {

// The three boxes after a defence or a campaign battle, of which the player may open one.
struct PrizeBoxes {
  struct Item {
    int tag = 0;  // a ResourceType, or a building's tag
    int count = 0;

    void fields(auto&& field) {
      field("tag", tag);
      field("count", count);
    }
  };

  // Shuffles the rows of a data file, with their amounts of oil, steel and glory multiplied.
  static PrizeBoxes deal(World& world, const Json& rows, double multiplier);

  // The "prizeBox" keys of a reply.
  Json describe() const;
  // Gives that share of the box's contents, and empties all three. The client has credited the resources itself.
  void open(Player& player, int boxId, float share);

  std::vector<std::vector<Item>> boxes;  // a box's id is its place, from 1

  void fields(auto&& field) { field("boxes", boxes); }
};

}  // namespace server
