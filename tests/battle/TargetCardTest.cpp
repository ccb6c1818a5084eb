#include <gtest/gtest.h>

#include <string_view>

#include "battle/TargetCard.h"
#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"

TEST(TargetCard, TheLootWordWeighsTheRivalsPowerAgainstOnesOwn) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  const float ownPower = player.getPower();
  const float rivalPower = player.enemyPower;

  struct Case {
    float own;
    float rival;
    float stock;
    std::string_view word;
  };
  // A level 1 base holds at least 1000; at most 0.4 of its worth, halved by its loot factor, can be taken.
  for (const Case& c : {Case{100, 20, 50000, "略少"}, Case{100, 1000, 50000, "一般"}, Case{0, 20, 50000, "一般"},
                        Case{0, 0, 50000, "极少"}, Case{100, 40, 0, "极少"}, Case{100, 40, 400000, "多"}}) {
    player.setPower(c.own);
    player.enemyPower = c.rival;
    const BaseInfoBean base{.oil = c.stock / 2, .iron = c.stock / 2};
    EXPECT_EQ(TargetCard::getLootWord(base), c.word) << c.own << " " << c.rival << " " << c.stock;
  }

  player.setPower(ownPower);
  player.enemyPower = rivalPower;
}
