#pragma once

#include <algorithm>

#include "data/rules/Codes.h"
#include "net/wire/Decimal.h"

// Turning a share of the oil into steel, or the other way: half of it arrives, or all of it for diamonds.
struct Conversion {
  int source = ResourceType::kOil;
  float share = 0;
  bool paid = false;

  int target() const { return source == ResourceType::kOil ? ResourceType::kIron : ResourceType::kOil; }

  // Each of these takes the stock of the source.
  int taken(float stock) const { return Decimal::truncate(stock * share); }
  int received(float stock) const { return paid ? taken(stock) : taken(stock) / 2; }
  // The player must hold this many diamonds, though only the whole ones are taken.
  float price(float stock) const { return std::max(10.F, stock * share / 20000); }
};
