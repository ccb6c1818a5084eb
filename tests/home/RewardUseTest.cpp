/*
 * Uses rewards against a mocked home scene and a loopback server, and checks three things
 * together: what the player gains, which scene method is called, and which reward ids are
 * reported. The boolean that use() returns tells whether the reward was used up at once, and only
 * then may its id go to the server.
 */
#include "home/RewardUse.h"

#include "framework/dialogs/AdjutantDialog.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/JsonNode.h"
#include "tests/data/Fixtures.h"
#include "tests/net/LoopbackPeer.h"

namespace {

struct MockHome : Scene, RewardScene {
  MOCK_METHOD(void, toChangeName, (int), (override));
  MOCK_METHOD(void, toReadyNoLimitCallback, (int, int), (override));
  MOCK_METHOD(void, addProtectShild, (int), (override));
  MOCK_METHOD(void, doYiJainShouKuang, (), (override));
  MOCK_METHOD(void, doOneKeyUpdate, (), (override));
  MOCK_METHOD(void, doChangeConversionResource, (), (override));
  MOCK_METHOD(void, doBoostProduce, (), (override));
  MOCK_METHOD(void, refreshNameColor, (), (override));
  MOCK_METHOD(void, refreshAvatar, (), (override));
  MOCK_METHOD(void, refreshFalg, (), (override));
  MOCK_METHOD(void, removeRewardRow, (int), (override));
};

class RewardUseTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(connectGame(server_)); }

  bool use(const RewardBean& reward) { return RewardUse::toUseOrRecieveCallBack(reward, home_); }

  // The ids that the server has been told of.
  std::vector<int> obtained() {
    // This request serves as an end mark. Commands arrive in the order sent, so the first that is
    // not reward.obtain shows that all reports before it have been read. Without it the loop would
    // wait for a command that does not come.
    MyHttpConnection::getInstance()->sendGetRewardList();
    MyHttpConnection::getInstance()->sendbyPipline();
    std::vector<int> ids;
    for (;;) {
      const JsonDocument command(server_.readCommand());
      if (command["cmd"].asString() != "reward.obtain") return ids;
      ids.push_back(command["rewardId"].asInt());
    }
  }

  LoopbackPeer server_;
  // StrictMock fails a test on any mocked call without an EXPECT_CALL, so the tests also show
  // which scene methods stay uncalled.
  Ref<MockHome> home_ = makeRef<testing::StrictMock<MockHome>>();
};

}  // namespace

TEST_F(RewardUseTest, OnlyWhatIsUsedUpIsReported) {
  defineTroops();
  giveCards(R"([{"unitCardId":11,"exp":5}])");
  EXPECT_CALL(*home_, toReadyNoLimitCallback(56001, 2));
  EXPECT_CALL(*home_, refreshAvatar());

  EXPECT_TRUE(use({.id = 1, .type = ResourceType::kIron, .rewardData = 500}));
  // A building still has to be placed, so the scene gets its tag and the reward's id, and nothing
  // is reported yet.
  EXPECT_FALSE(use({.id = 2, .type = RewardType::kBuilding, .rewardData = 56001}));
  EXPECT_TRUE(use({.id = 3, .type = RewardType::kAvatar, .icon = "avatar3.png"}));
  EXPECT_TRUE(use({.id = 4, .type = RewardType::kUnitUnlock, .rewardData = 11}));
  EXPECT_FALSE(use({.id = 5}));

  EXPECT_EQ(player().getIron(), 2500);
  EXPECT_EQ(player().avatar, "avatar3.png");
  EXPECT_EQ(obtained(), (std::vector{1, 3, 4}));
}

TEST_F(RewardUseTest, APremiumToolWaitsForConfirmation) {
  EXPECT_FALSE(use({.id = 8, .type = RewardType::kVipTool, .rewardData = 5}));
  EXPECT_FALSE(use({.id = 9, .type = RewardType::kVipTool, .rewardData = 2}));
  // Two premium tools were tried, but there is one dialog, and neither id has been reported.
  ASSERT_EQ(home_->getChildCount(), 1);
  EXPECT_TRUE(obtained().empty());

  // Set only now, so a call made by use() before the confirmation would have failed the strict
  // mock.
  EXPECT_CALL(*home_, doOneKeyUpdate());
  EXPECT_CALL(*home_, removeRewardRow(9));
  const auto* dialog = as<AdjutantDialog>(home_->getChildren().front());
  // The front item of the menu confirms: it closes the dialog, runs the tool, removes the row and
  // reports the id.
  as<MenuItem>(dialog->getMenu()->getChildren().front())->activate();
  EXPECT_EQ(home_->getChildCount(), 0);
  EXPECT_EQ(obtained(), std::vector{9});
}
