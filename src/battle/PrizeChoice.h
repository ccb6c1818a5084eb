#pragma once

#include <functional>

#include "data/records/BaseRecords.h"
#include "engine/scene/MenuItem.h"

class ResultFrame;

// Three closed boxes on a result screen. The player takes one, sees what the others held, and may then go home.
struct PrizeChoice {
  void addTo(ResultFrame& frame) const;

  PrizeBoxes boxes;
  float share = 1;  // of each amount that is paid
  float y = 0;      // in the frame's menu
  // Its resources have been credited.
  std::function<void(int boxId)> onChosen;
  MenuCallback onHome;
};
