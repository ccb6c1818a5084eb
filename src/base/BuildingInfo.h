#pragma once

#include <string>

#include "engine/core/Object.h"

// What all buildings of one kind share. It is filled from the catalogue when first asked for, and kept for the run.
class BuildingInfo : public Object {
 public:
  // How many stand on the home map.
  int getCount() const { return count_; }
  void countIncrease() { ++count_; }
  void countDescrese() { count_ = count_ > 0 ? count_ - 1 : 0; }

  std::string name;
  float summaryHeight = 0;     // of the name, above the building's centre
  int constructCostType = -1;  // upgrades are paid in it too
  int constructCostCount = 0;
  int updateBaseCostCount = 0;
  int updateSummaryRate = 0;

 private:
  int count_ = 0;
};

namespace MyUtil {

// Null for an unknown tag.
BuildingInfo* getBuildingInfoByTag(int tag);
// 0 for an unknown tag.
int getPlacedCount(int tag);
// How many producers of the tag may exist beside the placed ones of the other class.
int getResourceFactoryCount(int tag);

}  // namespace MyUtil
