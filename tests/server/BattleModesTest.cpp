/*
 * Plays defence waves, campaign entries and practice rounds against the server as a joined player,
 * and judges them by the replies and by what was saved. Payments are measured as the difference in
 * one total over four resources, taken before and after the commands. Waiting times and daily
 * limits are crossed by moving the clock with pass.
 */
#include "server/model/Base.h"
#include "server/model/Catalogue.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class BattleModesTest : public ServerTest {
 protected:
  // One total is enough to notice a payment in any of the four, but an exchange of equal amounts
  // between two of them would not show.
  int64_t stock() {
    const auto profile = saved<Profile>(client);
    return profile.oil + profile.iron + profile.glory + profile.diamond;
  }

  // Each count is scaled and cut to a whole number before it is added. Counts of 5 and 3 at 0.5
  // give 2 + 1 = 3, not 4.
  static int64_t sum(const Json& counts, float share = 1) {
    int64_t total = 0;
    for (const Json& count : counts.items()) total += static_cast<int64_t>(static_cast<float>(count.asInt()) * share);
    return total;
  }

  DirectClient& client = join("li", {{"like", "veteran"}, {"profile", {{"vipExperience", 0}}}});
};

TEST_F(BattleModesTest, ADefencePaysOneBoxByItsRateAndOnlyAWinOpensTheNextWave) {
  const auto defend = [this](int level) { return client.send({{"cmd", "gameData.getForDefend"}, {"level", level}}); };
  const Json box = defend(1).details["prizeBox2Counts"];
  const int64_t before = stock();
  client.send({{"cmd", "cpuwar.finishCPUWar"}, {"won", "false"}});
  // The war is already lost, so this late win must not count: wave 2 is still refused an hour
  // later.
  client.send({{"cmd", "cpuwar.finishCPUWar"}, {"won", "true"}});
  // Box 2 is asked for twice and box 1 once, yet the stock may grow by a single box at half rate.
  for (const int id : {2, 2, 1}) client.send({{"cmd", "cpuwar.openBox"}, {"prizeBoxId", id}, {"interceptRate", 0.5}});
  EXPECT_EQ(stock() - before, sum(box, 0.5));

  EXPECT_FALSE(defend(1).succ);
  pass(kHour);
  EXPECT_FALSE(defend(2).succ);
  ASSERT_TRUE(defend(1).succ);
  client.send({{"cmd", "cpuwar.finishCPUWar"}, {"won", "true"}});
  pass(kHour);
  EXPECT_TRUE(defend(2).succ);
}

TEST_F(BattleModesTest, OnlyTheFirstWaveIsCutDownForANewcomersDefences) {
  DirectClient& chen = join("chen", {{"defence", {{"openLevel", 3}}}});
  chen.send({{"cmd", "cpuwar.getCPUWarList"}});
  const Json::Array waves = chen.take("push.getCPUWarList").value().details["waves"].items();
  const std::vector<std::vector<int>> counts = {{4}, {17, 6}, {22, 10, 2}};
  // This must stop the test on a mismatch, as the loop indexes waves by the expected size.
  ASSERT_EQ(waves.size(), counts.size());
  for (size_t level = 0; level < counts.size(); ++level) {
    EXPECT_EQ(waves[level]["counts"], Json(counts[level])) << "wave " << level + 1;
  }
}

TEST_F(BattleModesTest, EveryBunkerOfACampaignBaseHasRoomForTheHeadquarters) {
  int goldBunkers = 0;
  for (const int difficulty : {1, 3}) {
    const Json list = client.send({{"cmd", "gameData.getHideWarList"}, {"diff", difficulty}, {"type", 0}}).details;
    ASSERT_EQ(list.members().size(), 5U);
    for (const auto& [place, target] : list.members()) {
      const Json reply =
          client.send({{"cmd", "gameData.getOthers"}, {"type", 1}, {"userId", target["userId"]}}).details;
      const Base base{.buildings = fromJson<std::vector<Building>>(unpacked(reply["buildingStyle"]))};
      EXPECT_EQ(base.count(BuildingTag::kHeadquarters), 1);
      EXPECT_GE(base.count(BuildingTag::kBunker), 2);
      goldBunkers += base.count(BuildingTag::kGoldBunker);
      // The edit changes nothing in the player; it gives access to the world whose catalogue the
      // room check needs.
      edit(client, [&base](Player& player) {
        for (Building building : base.buildings) {
          // The exchange turns this copy into a headquarters and hands back its old tag, so the
          // filter still sees what the building was.
          if (std::exchange(building.tag, BuildingTag::kHeadquarters) != BuildingTag::kBunker) continue;
          Base rest = base;
          // Without this the bunker's own footprint would block the headquarters that takes its
          // place.
          rest.remove(building.id);
          EXPECT_TRUE(rest.hasRoomFor(building, catalogueOf(player.world())));
        }
      });
    }
  }
  EXPECT_GT(goldBunkers, 0) << "the strongest bases keep their gold bunkers";
}

TEST_F(BattleModesTest, FreeEntriesRunOutAndComeBackTomorrow) {
  const auto enter = [this](int costType) {
    return client.send({{"cmd", "gameData.getHideWarList"}, {"diff", 1}, {"type", costType}}).succ;
  };
  const auto practise = [this] { client.send({{"cmd", "gameData.getForManoeuvre"}}); };
  const int64_t before = stock();
  // The second entry is sent only if the first succeeds.
  EXPECT_TRUE(enter(0) && enter(0));
  EXPECT_FALSE(enter(0));
  practise();
  EXPECT_EQ(stock(), before);

  EXPECT_TRUE(enter(ResourceType::kDiamond));
  practise();
  // The paid entry and the practice after it take 100 together; the same practice after free
  // entries took nothing.
  EXPECT_EQ(stock(), before - 100);

  pass(kDay);
  EXPECT_TRUE(enter(0));
  practise();
  EXPECT_EQ(stock(), before - 100);
}

}  // namespace
}  // namespace server
