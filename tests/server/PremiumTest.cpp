/*
 * Tests the conveniences that cost diamonds or a reward item: converting resources, boosting
 * production and collecting everything at once. The first two tests give the player premium
 * experience and compare the final stock; the third gives none, and has items in the reward box
 * instead.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

TEST_F(ServerTest, AConversionTakesAShareOfTheStockAndNoMore) {
  DirectClient& li =
      join("li", {{"profile", {{"oil", 250000}, {"iron", 0}, {"diamond", 13}, {"vipExperience", 1000}}}});
  const auto convert = [&](int source, double share, const char* paid) {
    const Json command{
        {"cmd", "gameData.conversionResource"}, {"resourceTag", source}, {"changeRate", share}, {"isUseDiamond", paid}};
    return li.sendOrdered(command).succ;
  };
  // All 250000 oil becomes as much iron, for 12 of the 13 diamonds. Then half of the iron, 125000,
  // is converted without diamonds and yields only half as much oil, 62500.
  EXPECT_TRUE(convert(ResourceType::kOil, 1, "true"));
  EXPECT_TRUE(convert(ResourceType::kIron, 0.5, "false"));
  // A share must lie above 0 and not exceed 1, and diamonds cannot be a source. The stock below
  // shows that refusals take nothing.
  EXPECT_FALSE(convert(ResourceType::kIron, 0, "true"));
  EXPECT_FALSE(convert(ResourceType::kIron, 2, "false"));
  EXPECT_FALSE(convert(ResourceType::kIron, -1, "false"));
  EXPECT_FALSE(convert(ResourceType::kDiamond, 1, "false"));
  EXPECT_THAT(home(li), Holds({{"oil", 62500}, {"iron", 125000}, {"diamond", 1}}));
}

TEST_F(ServerTest, TheFirstProductionBoostOfADayIsFree) {
  DirectClient& li = join("li", {{"profile", {{"diamond", 150}, {"vipExperience", 1000}}}});
  const auto boost = [&] { return li.sendOrdered({{"cmd", "gameData.boostProduce"}}).succ; };
  EXPECT_TRUE(boost());
  // The refusal carries the price of the next boost as its message. Paying 100 of 150 leaves 50,
  // too little for a third; the next day's free one leaves the 50 untouched.
  const Envelope offer = li.send({{"cmd", "gameData.isBoost"}});
  EXPECT_FALSE(offer.succ);
  EXPECT_EQ(offer.msg, "100");
  EXPECT_TRUE(boost());
  EXPECT_FALSE(boost());
  pass(kDay);
  EXPECT_TRUE(boost());
  EXPECT_THAT(home(li), Holds({{"diamond", 50}}));
}

TEST_F(ServerTest, WithoutPremiumAToolTakesARewardItem) {
  // The amount says which tool the item is, not how many uses it has. The id is the same number,
  // so obtain(4) redeems tool 4.
  const auto item = [](int tool) {
    return Json{{"id", tool}, {"prize", {{"type", RewardType::kVipTool}, {"amount", tool}}}};
  };
  DirectClient& li = join("li", {{"rewardBox", {{"entries", Json::Array{item(1), item(4)}}}}});
  const auto run = [&](const char* command) { return li.sendOrdered({{"cmd", command}}).succ; };
  const auto obtain = [&](int id) { li.sendOrdered({{"cmd", "reward.obtain"}, {"rewardId", id}}); };

  // Collecting works while its item still lies in the box, and obtaining it afterwards gives no
  // second use. The boost is refused until its item is obtained, and then works once.
  EXPECT_TRUE(run("building.oneKeyCollect"));
  obtain(1);
  EXPECT_FALSE(run("building.oneKeyCollect"));

  EXPECT_FALSE(run("gameData.boostProduce"));
  obtain(4);
  EXPECT_TRUE(run("gameData.boostProduce"));
  EXPECT_FALSE(run("gameData.boostProduce"));
}

}  // namespace
}  // namespace server
