#pragma once

#include <optional>

#include "data/records/Garrison.h"

// One placed building, as the server stores it and as a battle reports it.
struct BuildingBean {
  int id = -1;  // unique within its base
  int tag = 0;  // a BuildingTag
  int sid = 0;  // a BuildingStateId
  int level = 1;
  float x = 0;  // in tiles
  float y = 0;
  float arg0 = 0;    // the state's argument, such as a producer's stock; a report leaves a negative one out
  float life = 100;  // in percent
  int tm = 0;        // seconds left of a timed upgrade
  int st = 0;        // when that upgrade started
  std::optional<StationArmy> stationArmy;
};
