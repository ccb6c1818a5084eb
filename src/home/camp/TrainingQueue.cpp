/*
 * Keeps the orders in training together with the places and seconds they take. The constructor
 * rebuilds this from the server's record; after that add(), cancel() and tick() change the orders
 * and adjust the totals along with them, without summing up anew. Only the front order is trained,
 * one troop at a time, and secondsTrained_ belongs to that troop.
 */
#include "home/camp/TrainingQueue.h"

#include <algorithm>

#include "data/records/CampBean.h"
#include "data/rules/ArmyPrices.h"
#include "engine/core/Log.h"
#include "net/wire/Decimal.h"

namespace {

int placesOf(const CreatorInfoBean* card) { return card->getCreator()->campSpace; }
// At least one second, so that getProgress() never divides by zero.
int secondsOf(const CreatorInfoBean* card) { return std::max(card->getCreator()->trainingSeconds, 1); }

}  // namespace

TrainingQueue::TrainingQueue(const CampBean& camp, const std::vector<Ref<CreatorInfoBean>>& cards, int capacity)
    : capacity_(capacity) {
  // Troops that are ready fill the camp just as queued ones do.
  for (const CreatorInfoBean* card : cards) placesTaken_ += card->availableCount * placesOf(card);
  for (const CampBean::Order& order : camp.queue) {
    const auto card =
        std::ranges::find(cards, order.cardId, [](const CreatorInfoBean* each) { return each->getCardId(); });
    // Orders for cards that the player lacks or has not unlocked are left out and take no places.
    if (card == cards.end() || (*card)->getExperience() == 0) continue;
    placesTaken_ += order.count * placesOf(*card);
    if (std::ssize(orders_) < ArmyPrices::kQueueLength) orders_.push_back({*card, order.count});
  }
  if (isOverfull()) {
    logDebug("willCount > capacity");
    orders_.clear();
  }
  if (orders_.empty()) return;

  for (const Order& order : orders_) secondsLeft_ += order.count * secondsOf(order.card);
  const CreatorInfoBean* first = orders_.front().card;
  // The server's rate belongs to its own first order. If that one was left out above, the new
  // front order starts from nothing.
  const float rate = first->getCardId() == camp.queue.front().cardId ? std::clamp(camp.firstRate, 0.F, 1.F) : 0;
  const auto seconds = static_cast<float>(secondsOf(first));
  // With 10 seconds at a rate of 0.25, 2 count as trained and 7.5 + 1, cut to 8, remain.
  secondsTrained_ = Decimal::truncate(seconds * rate);
  // The second more keeps the countdown from ending before the server's.
  secondsLeft_ += Decimal::truncate(seconds * (1 - rate) + 1) - secondsOf(first);
}

int TrainingQueue::indexOf(const CreatorInfoBean* card) const {
  const auto found = std::ranges::find(orders_, card, [](const Order& order) { return order.card.get(); });
  return found == orders_.end() ? -1 : static_cast<int>(found - orders_.begin());
}

float TrainingQueue::getProgress() const {
  return orders_.empty() ? 0
                         : static_cast<float>(secondsTrained_) / static_cast<float>(secondsOf(orders_.front().card));
}

TrainingQueue::Outcome TrainingQueue::add(CreatorInfoBean* card) {
  const int index = indexOf(card);
  // The limit is on kinds: more of a kind already queued passes even when the queue is full.
  if (index < 0 && std::ssize(orders_) >= ArmyPrices::kQueueLength) return Outcome::TooManyKinds;
  if (placesTaken_ + placesOf(card) > capacity_) return Outcome::NoRoom;
  Order& order = index < 0 ? orders_.emplace_back(Order{card}) : orders_[index];
  ++order.count;
  placesTaken_ += placesOf(card);
  secondsLeft_ += secondsOf(card);
  return Outcome::Queued;
}

void TrainingQueue::cancel(int index) {
  const Order& order = orders_.at(index);
  placesTaken_ -= placesOf(order.card);
  secondsLeft_ -= secondsOf(order.card);
  // Of the troop in training only the rest was still counted.
  if (index == 0 && order.count == 1) secondsLeft_ += std::exchange(secondsTrained_, 0) + 1;
  takeOne(index);
}

CreatorInfoBean* TrainingQueue::tick() {
  secondsLeft_ = std::max(secondsLeft_ - 1, 0);
  // The countdown may still run with nothing queued; the time then falls and no troop is trained.
  if (orders_.empty()) return nullptr;
  CreatorInfoBean* card = orders_.front().card;
  if (++secondsTrained_ < secondsOf(card)) return nullptr;
  secondsTrained_ = 0;
  // The troop's places pass from the queue to the ready ones, so placesTaken_ stays as it is.
  ++card->availableCount;
  takeOne(0);
  return card;
}

void TrainingQueue::takeOne(int index) {
  // An order is dropped with its last troop, so none with a count of zero stays at the front to be
  // trained.
  if (--orders_[index].count == 0) orders_.erase(orders_.begin() + index);
}
