#pragma once

#include <cstdint>
#include <vector>

class MyBuilding;
class MyMap;

// The buildings of one kind and level, which are upgraded together.
struct BuildingGroup {
  // One list for each kind that can be upgraded so, in the order of the map, with its levels ascending.
  static std::vector<std::vector<BuildingGroup>> findAll(const MyMap& map);
  // As the map has it now; it may be empty.
  static BuildingGroup find(const MyMap& map, int tag, int level);

  int64_t getPrice() const { return unitCost * count; }
  // The diamonds that make up for what the stock lacks, or 0.
  int getTopUp() const;
  // Whether the stock covers the price, or else the diamonds cover the rest.
  bool isAffordable() const;
  // Pays, raises each building by a level and tells the server.
  void upgrade(const MyMap& map) const;

  int tag = 0;
  int level = 0;
  int count = 0;
  bool atTop = false;
  int costType = 0;
  int64_t unitCost = 0;
};
