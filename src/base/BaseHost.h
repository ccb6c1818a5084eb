#pragma once

#include "engine/core/Geometry.h"

class MyBuilding;

// What the home map and its buildings ask of the scene that holds the map.
class BaseHost {
 public:
  // The back key.
  virtual void toExit() = 0;
  // Bare ground was touched.
  virtual void cancelAllDialog() = 0;

  // Starts placing a building, which is a purchase when `rewardId` is negative. Null for a kind that cannot be placed.
  virtual MyBuilding* createReady(int tag, int rewardId) = 0;
  // Placing is over.
  virtual void displayControlUI() = 0;
  // The last reward has been placed.
  virtual void removeRewardButton() = 0;

  virtual void toConscriptionCallbackWait() = 0;
  virtual void toUnionCallBack() = 0;
  // The barracks is gone, or out of order.
  virtual void removeCampButton() = 0;
  // A tombstone has been collected.
  virtual void subMubei() = 0;
  // What the buttons down the left side of the screen cover, in window points; empty when there are none.
  virtual Rect getSideButtonsBox() const = 0;

 protected:
  ~BaseHost() = default;
};
