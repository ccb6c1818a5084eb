/*
 * Checks the shop, the reward box and the lottery by sending commands as a connected client, then
 * comparing the replies and the player's saved state. A test sets its player up through join's
 * data or through edit. The order of the sends matters, since later replies depend on what earlier
 * commands spent, listed or took.
 */
#include "server/model/Prizes.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

TEST_F(ServerTest, TheShopHoldsToPricesAndLimits) {
  DirectClient& li = join("li", {{"profile", {{"diamond", 215}}}});
  const auto buy = [&](int shopTag) { return li.send({{"cmd", "store.buyNewStore"}, {"shopTag", shopTag}}); };
  EXPECT_EQ(buy(20001).msg, "5:60");
  EXPECT_FALSE(buy(20001).succ) << "limited to one";
  EXPECT_FALSE(buy(1).succ);
  // This purchase and the first cost 210 diamonds together, which leaves 5 of the 215 for the next
  // attempt.
  EXPECT_TRUE(buy(20002).succ);
  EXPECT_FALSE(buy(40001).succ) << "5 diamonds are left";
  EXPECT_EQ(saved<RewardBox>(li).entries.size(), 4 + 3) << "all of the first gift, and three of the second's six";
}

TEST_F(ServerTest, ReceivingAllTakesOnlyTheResourcesThatWereShown) {
  DirectClient& li = join("li", {{"profile", {{"oil", 0}}}});
  const auto drop = [&](const std::vector<Prize>& prizes) { edit(li, [&](Player& p) { putInRewardBox(p, prizes); }); };
  // Prize 1 is oil. Of the three entries dropped only the 100 oil goes, and it is paid once
  // although receiveAll is sent twice. The 7 oil came after the list was sent, so it stays, and
  // the obtain takes nothing either.
  drop({{1, 100}, {10004, 62001}});
  li.send({{"cmd", "reward.getRewardList"}});
  drop({{1, 7}});
  for (int i = 0; i < 2; ++i) li.send({{"cmd", "reward.receiveAll"}});
  li.send({{"cmd", "reward.obtain"}, {"rewardId", 2}});
  EXPECT_EQ(saved<Profile>(li).oil, 100);
  EXPECT_EQ(saved<RewardBox>(li).entries.size(), 2);
}

TEST_F(ServerTest, TheLotteryListsThePrizesAsTheReelsShowThemWithTheirAmounts) {
  DirectClient& li = join("li");
  edit(li, [](Player& p) { p.saved<LotteryPurse>().coins = 60; });
  const Json offer = li.send({{"cmd", "gameData.beginLottery"}}).details;
  std::vector<std::string> strip;
  for (const Json& icon : offer["icons"].items()) strip.push_back(icon.asString());
  int coinPrizes = 0;
  for (int draw = 0; draw < 60; ++draw) {
    const Json outcome = li.send({{"cmd", "gameData.lotteryResult"}}).details;
    std::vector<std::string> shown;
    // Stops are indices into the strip, and an icon counts once, at its first stop: on a strip of
    // A, B, C the stops 2, 0, 2 give C, A.
    for (const Json& stop : outcome["result"].items()) {
      const std::string& icon = strip.at(stop.asInt());
      if (std::ranges::find(shown, icon) == shown.end()) shown.push_back(icon);
    }
    std::vector<std::string> listed, descs;
    for (const Json& icon : outcome["icons"].items()) listed.push_back(icon.asString());
    for (const Json& desc : outcome["descs"].items()) descs.push_back(desc.asString());
    ASSERT_EQ(listed, shown) << "draw " << draw << ": " << outcome.text();
    for (const std::string& desc : descs) EXPECT_THAT(desc, testing::HasSubstr("×")) << outcome.text();
    coinPrizes += static_cast<int>(std::ranges::count(descs, "抽奖硬币×1"));
  }
  EXPECT_GT(coinPrizes, 0);
}

}  // namespace
}  // namespace server
