#pragma once

#include <vector>

#include "server/core/Player.h"

namespace server {

// The barracks' queue. No timer drives it: it is brought up to date whenever it, or the base, is looked at.
struct Training {
  static constexpr auto kSavedAs = "training";

  struct Order {
    int unitCardId = 0;
    int count = 0;

    void fields(auto&& field) {
      field("unitCardId", unitCardId);
      field("count", count);
    }
  };

  std::vector<Order> queue;
  Millis startedAt = 0;  // when the troop now in training began

  void fields(auto&& field) {
    field("queue", queue);
    field("startedAt", startedAt);
  }
};

// For one troop.
Millis trainingTime(const World& world, int unitCardId);
// Moves the troops that are trained by then from the queue to their cards.
void trainUntil(Player& player, Millis moment);
// The queue as of now.
Training& currentTraining(Player& player);
// Tells the client of its cards as of now. It does not count the troops that are trained while its camp is closed.
void pushCards(Player& player);

}  // namespace server
