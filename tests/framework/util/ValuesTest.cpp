/*
 * Checks how long boxed values live and how the game clock advances.
 */
#include <gtest/gtest.h>

#include "framework/util/Boxes.h"
#include "framework/util/NTPTime.h"

TEST(Boxes, NumbersLastTheFrameAndStringsBelongToTheCaller) {
  const Weak<TQintValue> number = TQintValue::create(7);
  const Ref<TQDictionary> dictionary = TQDictionary::create();
  dictionary->set("name", TQString::create("first"));
  const Weak<Object> replaced = dictionary->find("name");
  dictionary->set("name", TQString::create("second"));
  EXPECT_FALSE(replaced);

  EXPECT_EQ(number->getValue(), 7);
  // The number had no owner but the pool, so draining it frees the number, while the dictionary
  // keeps its string.
  ReleasePool::drain();
  EXPECT_FALSE(number);
  EXPECT_EQ(as<TQString>(dictionary->find("name"))->getValue(), "second");
}

TEST(NTPTime, CountsFiringsAndNotElapsedTime) {
  NTPTime::getInstance()->resetCurrentTime(1000000);
  // Twenty updates of 0.5 s make 10 s, yet the clock gains only 1000.
  for (int frame = 0; frame < 20; ++frame) Scheduler::getInstance()->update(0.5F);
  EXPECT_EQ(NTPTime::getInstance()->getCurrentTime(), 1001000);
}
