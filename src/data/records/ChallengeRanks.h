#pragma once

#include <cstdint>
#include <string>

// The standings of the alliance challenge. threeScroce is that of the current three days, allScroce that of all time.

struct CHAPUserRank {
  int userId = 0;
  std::string name;
  std::string avatar;
  int lv = 0;
  float power = 0;
  std::int64_t threeScroce = 0;
  std::int64_t allScroce = 0;
};

struct CHAPUnionRank {
  int unionId = 0;
  std::string name;
  std::string emblem;
  std::string desc;
  int lv = 0;
  std::int64_t threeScroce = 0;
  std::int64_t allScroce = 0;
};
