#pragma once

#include "data/rules/BuildingCatalogue.h"
#include "engine/core/Object.h"

// What all buildings of one kind share: their number, and the catalogue row as it was when first asked for, from which
// their name and prices are taken for the rest of the run.
class BuildingInfo : public Object, public ServerBuilding {
 public:
  // How many stand on the home map.
  int getCount() const { return count_; }
  void countIncrease() { ++count_; }
  void countDescrese() { count_ = count_ > 0 ? count_ - 1 : 0; }

  float summaryHeight = 0;  // of the name, above the building's centre

 private:
  int count_ = 0;
};

namespace MyUtil {

// Null for an unknown tag.
BuildingInfo* getBuildingInfoByTag(int tag);
// 0 for an unknown tag.
int getPlacedCount(int tag);
// How many producers of the tag may exist beside the placed ones of the others that share its limit.
int getResourceFactoryCount(int tag);

}  // namespace MyUtil
