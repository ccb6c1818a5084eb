#pragma once

#include <vector>

// The state of the training camp.
struct CampBean {
  struct Order {
    int cardId = 0;
    int count = 0;
  };

  std::vector<Order> queue;  // "unitCardIdList" with "countList"
  float firstRate = 0;       // of the troop in training
  int boostCampPrice = 0;
};
