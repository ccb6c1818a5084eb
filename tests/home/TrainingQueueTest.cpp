/*
 * Checks the training queue's arithmetic: seconds left, places taken, what a cancel drops and what
 * is refused. Each test fills the fixture's cards, builds a queue from the server's list, the
 * share already done and the number of places, then ticks, cancels or queries it. Finished troops
 * are counted on the shared cards, where the first test reads them back.
 */
#include "home/camp/TrainingQueue.h"

#include <gtest/gtest.h>

#include "data/records/CampBean.h"
#include "tests/support/StageTest.h"

namespace {

class TrainingQueueTest : public StageTest {
 protected:
  CreatorInfoBean* addCard(int cardId, int seconds, int places, int experience = 1) {
    // The pointer is to the bean, which cards keeps alive, so it stays valid when the vector
    // grows.
    CreatorInfoBean* card = cards.emplace_back(CreatorInfoBean::create(cardId));
    card->setCreator(UnitBean::create());
    card->getCreator()->trainingSeconds = seconds;
    card->getCreator()->campSpace = places;
    card->setExperience(experience);
    return card;
  }

  std::vector<Ref<CreatorInfoBean>> cards;
};

TEST_F(TrainingQueueTest, CarriesOnFromTheServersReport) {
  const CreatorInfoBean* first = addCard(1, 40, 2);
  const CreatorInfoBean* second = addCard(2, 60, 5);
  TrainingQueue queue({.queue = {{1, 3}, {2, 2}}, .firstRate = 0.25}, cards, 100);
  // 3 × 40 + 2 × 60 is 240 s; a quarter of the first troop, 10 s, is done, and the expected count
  // is one above the 230 left. The first troop comes out on tick 30.
  EXPECT_EQ(queue.getSecondsLeft(), 231);

  for (int tick = 0; tick < 29; ++tick) ASSERT_EQ(queue.tick(), nullptr);
  EXPECT_EQ(queue.tick(), first);
  while (queue.getSecondsLeft() > 0) queue.tick();
  EXPECT_EQ(first->availableCount, 3);
  EXPECT_EQ(second->availableCount, 2);
  EXPECT_EQ(queue.getPlacesTaken(), 16);
}

TEST_F(TrainingQueueTest, CancellingTheTroopInTrainingDropsOnlyItsRest) {
  addCard(1, 40, 2);
  addCard(2, 60, 5);
  TrainingQueue queue({.queue = {{1, 2}, {2, 1}}, .firstRate = 0.25}, cards, 100);
  queue.cancel(0);
  EXPECT_EQ(queue.getSecondsLeft(), 91);
  EXPECT_EQ(queue.getProgress(), 0.25);
  queue.cancel(0);
  EXPECT_EQ(queue.getSecondsLeft(), 62);
  EXPECT_EQ(queue.getProgress(), 0);
  EXPECT_EQ(queue.getPlacesTaken(), 5);
}

TEST_F(TrainingQueueTest, LeavesOutWhatCannotBeTrained) {
  addCard(1, 40, 2, 0);
  CreatorInfoBean* held = addCard(2, 60, 5);
  const CampBean camp{.queue = {{1, 1}, {7, 1}, {2, 2}}, .firstRate = 0.5};
  const TrainingQueue full(camp, cards, 10);
  EXPECT_EQ(full.indexOf(held), 0);
  // The half done belonged to card 1, which is left out for its experience of 0, so it is not
  // carried over: two troops of 60 s give 120 and the extra one, not 91.
  EXPECT_EQ(full.getSecondsLeft(), 121);

  TrainingQueue overfull(camp, cards, 9);
  EXPECT_EQ(overfull.getSecondsLeft(), 0);
  EXPECT_EQ(overfull.add(held), TrainingQueue::Outcome::NoRoom);
}

}  // namespace
