#pragma once

#include <cstdint>
#include <optional>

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
  // Its seconds of work are counted by the game's clock from `settledAt`, the server's moment up to which the base's
  // stores were settled, as the server counts them; `seconds` of them are in the store already. Until this is called,
  // counting starts when the state does, so a new producer starts on its first whole second, as on the server.
  void countFrom(std::int64_t settledAt, std::int64_t seconds);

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
  // The whole seconds that the game's clock has passed since they were last taken, none when counting starts; nothing
  // while the server has not set the clock, when each tick is one second.
  std::optional<std::int64_t> takeDueSeconds();

  int resourceType_;
  float output_;  // per second
  float capacity_;
  float stored_ = 0;
  bool ready_ = false;
  std::int64_t settledAt_ = 0;
  std::int64_t counted_ = -1;  // seconds from settledAt_ in the store; below 0 while not counting by the clock
};
