#pragma once

#include "base/MyState.h"

// The working state of a producer: its store fills every second, and a tap collects it once it is a fifth full.
class CollectState : public MyState {
 public:
  static CollectState* create(int id, Sprite* item, float output, float capacity, int resourceType) {
    return make<CollectState>(id, item, output, capacity, resourceType);
  }
  CollectState(int id, Sprite* item, float output, float capacity, int resourceType);

  int getResourceType() const { return resourceType_; }
  float getStored() const { return stored_; }
  // The store becomes `stored` and what that many seconds produce, as far as it fits.
  void setCapacity(float stored, int seconds);

  // At the building's level.
  float getMaxCapacity() const { return capacity_; }
  void setMaxCapacity(float capacity) { capacity_ = capacity; }
  float getOutputPsecond() const { return output_; }
  void setOutputPsecond(float output) { output_ = output; }

  // Collects and tells the server.
  void doCollectPlaysfx();
  // For collecting everywhere at once, which has a command of its own. A store of 20 or less is left.
  void doCollectCheckCapacity();

  void doStart() override;
  void doState() override;
  void clickCallBack() override;
  void showAllTransition() override;

 private:
  bool checkCollect();
  void doCollect();
  void updateCollectButton();

  int resourceType_;
  float output_;  // per second
  float capacity_;
  float stored_ = 0;
  bool ready_ = false;
};
