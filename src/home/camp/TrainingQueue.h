#pragma once

#include <vector>

#include "data/records/CreatorInfoBean.h"

struct CampBean;

// The camp's copy of the queue that runs on the server: it starts from the server's report and is carried on locally.
class TrainingQueue {
 public:
  struct Order {
    Ref<CreatorInfoBean> card;
    int count = 0;
  };
  enum class Outcome { Queued, TooManyKinds, NoRoom };

  // Orders for cards that are locked or not held are left out, and so is a queue that the barracks cannot hold.
  TrainingQueue(const CampBean& camp, const std::vector<Ref<CreatorInfoBean>>& cards, int capacity);

  const std::vector<Order>& getOrders() const { return orders_; }
  // -1 when the type is not queued.
  int indexOf(const CreatorInfoBean* card) const;
  int getCapacity() const { return capacity_; }
  int getPlacesTaken() const { return placesTaken_; }
  bool isOverfull() const { return placesTaken_ > capacity_; }
  int getSecondsLeft() const { return secondsLeft_; }
  // Of the troop in training, from 0 to 1.
  float getProgress() const;

  // One troop more, or one fewer.
  Outcome add(CreatorInfoBean* card);
  void cancel(int index);
  // A second passes. Gives the card that has gained a troop by it, or null.
  CreatorInfoBean* tick();

 private:
  void takeOne(int index);

  std::vector<Order> orders_;
  int capacity_;
  int placesTaken_ = 0;
  int secondsLeft_ = 0;
  int secondsTrained_ = 0;
};
