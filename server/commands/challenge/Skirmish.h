#pragma once

#include <string>
#include <vector>

#include "server/core/Json.h"

namespace server {

// One player's troops in a challenge battle. Places are in tiles.
struct ChallengeSquad {
  // By the numbers of the client's skills.
  static constexpr int kForward = 1;
  static constexpr int kRetreat = 2;  // back to its start, where it recovers
  static constexpr int kGather = 3;
  static constexpr int kHold = 4;  // dug in, it takes less

  int userId = 0;
  int unionId = 0;
  std::string name;
  int level = 1;
  int cardId = 0;
  int count = 0;
  int fullHp = 0;
  int hp = 0;
  int order = kForward;
  double x = 0, y = 0;
  double homeX = 0, homeY = 0;
  double goalX = 0, goalY = 0;
  bool loaded = false;

  void fields(auto&& field) {
    field("userId", userId);
    field("unionId", unionId);
    field("name", name);
    field("level", level);
    field("cardId", cardId);
    field("count", count);
    field("fullHp", fullHp);
    field("hp", hp);
    field("order", order);
    field("x", x);
    field("y", y);
    field("homeX", homeX);
    field("homeY", homeY);
    field("goalX", goalX);
    field("goalY", goalY);
    field("loaded", loaded);
  }
};

// Fights one second, in which all fire at once, and gives the rows of its move message.
Json fightOneSecond(std::vector<ChallengeSquad>& squads);

}  // namespace server
