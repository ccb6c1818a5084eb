/*
 * Sends building, reward and naming commands for one player and checks what they cost, what they
 * change and what is refused. A test first sets the client, through start or by joining a player
 * itself, since the helpers dereference it. Building commands mostly go through accepted, which
 * turns an answer, or silence, into a yes or no. The outcome is then read from the saved state or
 * from the building list packed for the client. Ids follow the order of the starting buildings, so
 * the expected numbers depend on that order.
 */
#include "server/model/Army.h"
#include "server/model/Base.h"
#include "server/model/Prizes.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class BuildingTest : public ServerTest {
 protected:
  static constexpr int kStock = 100000;

  // A level-20 player with the headquarters as id 1, and these buildings from id 2 on.
  void start(Json::Array buildings, Json profile = Json::object()) {
    // Going in at the front gives the headquarters id 1 and moves the first building of the test
    // to id 2.
    buildings.insert(buildings.begin(), Json{{"tag", 54}, {"x", 29.5}, {"y", 29.5}});
    // The test's own profile is merged over these defaults, so {"iron", 150} replaces the full
    // stock of iron and leaves the rest.
    Json all{{"level", 20}, {"oil", kStock}, {"iron", kStock}, {"diamond", 1000}, {"glory", 0}};
    client =
        &join("li", {{"profile", all.merge(profile)}, {"base", {{"buildings", buildings}, {"walls", Json::array()}}}});
  }

  // Most building commands are answered only when they are refused.
  bool accepted(const std::string& command, Json arguments = Json::object()) {
    const Envelope answer = client->sendOrdered(std::move(arguments.set("cmd", command)));
    // An empty command name means that no answer came, which counts as acceptance.
    return answer.cmd.empty() || answer.succ;
  }

  Profile profile() { return saved<Profile>(*client); }

  // As the client would be told; null when there is none.
  Json shown(int id) {
    // It stays null unless a record with this id turns up, which is how tests see that a building
    // is gone.
    Json found;
    edit(*client, [&](Player& player) {
      // Searching the packed list instead of the saved base also shows fields such as the time
      // left and the garrison.
      const Json records = unpacked(buildingStyleOf(player));
      for (const Json& record : records.items()) {
        if (record["id"].asInt() == id) found = record;
      }
    });
    return found;
  }

  static Json at(int tag, double x, double y, int level = 1) {
    return {{"tag", tag}, {"x", x}, {"y", y}, {"level", level}};
  }

  // Null until start or the test itself joins a player.
  DirectClient* client = nullptr;
};

TEST_F(BuildingTest, ARefineryIsPaidBuiltCollectedAndSold) {
  start({});
  const int64_t experience = profile().experience;
  ASSERT_TRUE(accepted("building.create", at(51, 10, 10).set("id", 2)));
  EXPECT_EQ(profile().iron, kStock - 400);
  EXPECT_EQ(profile().experience, experience + 400);

  // The hour passes before the state change, so it must yield nothing. The 30 seconds after it
  // bring 60 oil, or 2 a second; at that rate the hour would have added 7200.
  pass(kHour);
  ASSERT_TRUE(accepted("building.changeState", {{"id", 2}, {"sid", 17}}));
  pass(30 * kSecond);
  ASSERT_TRUE(accepted("building.resourceCollect", {{"id", 2}}));
  EXPECT_EQ(profile().oil, kStock + 60) << "a scaffold produces nothing";

  ASSERT_TRUE(accepted("building.remove", {{"id", "2"}}));  // as a text, as the client writes some numbers
  // The sale gives back 100 of the 400 iron paid.
  EXPECT_EQ(profile().iron, kStock - 400 + 100);
  EXPECT_TRUE(shown(2).isNull());
}

TEST_F(BuildingTest, WhatTheClientWouldNotSendChangesNothing) {
  // These become ids 2 to 5, after the headquarters, and the commands below refer to them by those
  // numbers.
  start({at(50, 10.5, 10.5), at(9100, 5, 5), at(51, 20, 20, 10), at(70, 40.5, 40.5)});
  const Json before = home(*client);
  const std::pair<const char*, Json> commands[] = {
      {"building.create", at(51, 29, 29).set("id", 9)},      // on the headquarters
      {"building.create", at(51, 59, 10).set("id", 9)},      // over the edge
      {"building.create", at(51, 15, 15).set("id", 2)},      // an id in use
      {"building.create", at(50, 15.5, 15.5).set("id", 9)},  // a second barracks
      {"building.create", at(71, 15, 15).set("id", 9)},      // locked
      {"building.create", at(65, 15.5, 15.5).set("id", 9)},  // only won
      {"building.move", {{"id", 2}, {"x", 30.5}, {"y", 30.5}}},
      {"building.move", {{"id", 3}, {"x", 6}, {"y", 6}}},
      {"building.remove", {{"id", 1}}},
      {"building.remove", {{"id", 99}}},
      {"building.update", {{"id", 4}}},                                // at its highest level
      {"building.updatebyDiamond", {{"id", 5}, {"costDiamond", 60}}},  // takes time
      {"reward.createBuilding", {{"id", 9}, {"rewardId", 1}, {"x", 15}, {"y", 15}}},
      // Ids that are not whole numbers name no building, though they start with the digits of one.
      {"building.create", at(51, 15, 15).set("id", "9e0")},
      {"building.remove", {{"id", "2e9"}}},
      {"building.remove", {{"id", 4.5}}},
      {"building.move", {{"id", "5 "}, {"x", 10.5}, {"y", 40.5}}},
  };
  for (const auto& [command, arguments] : commands) EXPECT_FALSE(accepted(command, arguments)) << command << arguments;
  // Comparing the whole home also catches a command that was refused after it had already changed
  // something.
  EXPECT_EQ(home(*client), before);
}

TEST_F(BuildingTest, DiamondsMakeUpAnUpgradesPrice) {
  start({at(56, 10.5, 10.5), at(56, 14.5, 10.5), at(56, 18.5, 10.5)}, {{"iron", 150}, {"vipExperience", 1000}});
  EXPECT_FALSE(accepted("building.update", {{"id", 2}, {"costDiamond", 0}}));
  // The diamonds offered must cover all the iron that is lacking: 2 are too few beside 150 iron, 3
  // are enough, and the iron is then used up.
  EXPECT_FALSE(accepted("building.update", {{"id", 2}, {"costDiamond", 2}}));
  ASSERT_TRUE(accepted("building.update", {{"id", 2}, {"costDiamond", 3}}));
  EXPECT_EQ(profile().iron, 0);

  // Building 2 has left level 1, so this raises only 3 and 4. With no iron left the two cost 8
  // diamonds.
  ASSERT_TRUE(accepted("building.oneKeyUpdate", {{"tag", 56}, {"level", 1}, {"costDiamond", 8}}));
  EXPECT_EQ(profile().diamond, 1000 - 3 - 8);
  for (const int id : {2, 3, 4}) EXPECT_THAT(shown(id), Holds({{"level", 2}}));
}

TEST_F(BuildingTest, ATimedUpgradeEndsOnceByTheClockOrForDiamonds) {
  start({at(70, 10.5, 10.5)});
  EXPECT_EQ(client->sendOrdered({{"cmd", "building.updatebyTimeStart"}, {"id", 2}}).msg, "2");
  pass(100 * kSecond);
  // 500 seconds remain after 100, so the upgrade takes 600 in all, and the next 500 bring it
  // exactly to its end.
  EXPECT_THAT(shown(2), Holds({{"level", 1}, {"tm", 500}}));
  EXPECT_FALSE(accepted("building.updatebyTimeEnd", {{"id", 2}}));
  pass(500 * kSecond);
  EXPECT_TRUE(accepted("building.updatebyTimeEnd", {{"id", 2}}));
  EXPECT_THAT(shown(2), Holds({{"level", 2}}));

  ASSERT_TRUE(accepted("building.updatebyTimeStart", {{"id", 2}}));
  EXPECT_FALSE(accepted("building.updateRapid", {{"id", 2}, {"costDiamond", 0}}));
  ASSERT_TRUE(accepted("building.updateRapid", {{"id", 2}, {"costDiamond", 30}}));
  // The day outlasts the timer that was cut short. If that timer were still running, the building
  // could rise a second time, to level 4.
  pass(kDay);
  EXPECT_THAT(shown(2), Holds({{"level", 3}}));
  // The two starts cost 60 and 90, and the early finish 30.
  EXPECT_EQ(profile().diamond, 1000 - 60 - 90 - 30);
}

TEST_F(BuildingTest, WallsCombineAroundTheNamedOneAndSplitInOrder) {
  Json::Array walls;
  // Ids 2 to 7 stand at y 9 to 14 with levels 2 to 7.
  for (const int y : {9, 10, 11, 12, 13, 14}) walls.push_back(at(53, 5, y, y - 7));
  start(walls);
  // The walls run along y, and direction 0 finds no row to combine.
  EXPECT_FALSE(accepted("building.wallCombine", {{"id", 3}, {"direction", 0}, {"combineId", 8}}));
  ASSERT_TRUE(accepted("building.wallCombine", {{"id", 3}, {"direction", 1}, {"combineId", 8}}));
  EXPECT_THAT(shown(8), Holds({{"tag", 60}, {"level", 4}}));
  // The row takes y 9 to 13, so its middle is 11 although the named wall stands at 10. The sixth
  // wall, id 7 at y 14, is left over.
  EXPECT_EQ(shown(8)["y"].asInt(), 11);
  EXPECT_FALSE(shown(7).isNull());

  ASSERT_TRUE(accepted("building.wallSplit", {{"id", 8}}));
  // The pieces get the ids after the combined wall's own, from the lowest y up: id 9 at y 9, id 13
  // at y 13.
  for (int piece = 0; piece < 5; ++piece) EXPECT_EQ(shown(9 + piece)["y"].asInt(), 9 + piece);
}

TEST_F(BuildingTest, ARecycledBuildingComesBackFromTheRewardBoxWithItsLevel) {
  start({at(56, 10.5, 10.5, 7)});
  ASSERT_TRUE(accepted("building.recycle", {{"id", 2}}));
  const int reward = saved<RewardBox>(*client).entries.back().id;
  const Json placement{{"id", 3}, {"rewardId", reward}, {"x", 20.5}, {"y", 20.5}};
  ASSERT_TRUE(accepted("reward.createBuilding", placement));
  EXPECT_THAT(shown(3), Holds({{"tag", 56}, {"level", 7}, {"sid", 15}}));
  // The id is new and the spot is clear of the placed building, so what is left to refuse is the
  // reward already used.
  EXPECT_FALSE(accepted("reward.createBuilding", Json(placement).set("id", 4).set("x", 10.5)));
}

TEST_F(BuildingTest, ADefenceLeavesRuinsThatHealAndTombstonesOfTheWaveThatFell) {
  start({at(63, 10.5, 10.5), at(62, 15, 15)});
  const auto report = [this](const Json::Array& records) {
    client->send({{"cmd", "building.refreshBuildings"}, {"buildingStyle", Json(records).packed()}});
  };
  Json::Array graves;
  // Ten stones claim 40000 each, far more than the coming wave of four is worth.
  for (int x = 30; x < 40; ++x) graves.push_back(at(10, x, 45).set("id", -1).set("arg0", 40000));
  report(graves);
  EXPECT_TRUE(shown(4).isNull()) << "no wave is under way";

  // Four riflemen, of 40 oil each.
  ASSERT_TRUE(client->send({{"cmd", "gameData.getForDefend"}, {"level", 1}}).succ);
  // The same report also claims level 9 for building 2. Its life of 0 is believed, its level is
  // not.
  graves.push_back(at(63, 50.5, 50.5, 9).set("id", 2).set("life", 0));
  report(graves);
  // A repeated report must not add more stones: four exist, ids 4 to 7, and id 8 stays empty.
  report(graves);
  EXPECT_EQ(shown(2)["life"].asInt(), 0);
  EXPECT_THAT(shown(2), Holds({{"level", 1}}));
  client->send({{"cmd", "gameData.loaded"}});
  EXPECT_EQ(shown(2)["life"].asInt(), 100);
  // The first stone is cut down to the value of the whole wave, 4 x 40 = 160, which leaves 0 for
  // the fourth.
  EXPECT_THAT(shown(4), Holds({{"arg0", 160}}));
  EXPECT_THAT(shown(7), Holds({{"arg0", 0}}));
  EXPECT_TRUE(shown(8).isNull());

  ASSERT_TRUE(accepted("building.tombCollect", {{"action", "single"}, {"id", 4}}));
  // The stone marked 160 pays out 4 oil and 1 glory.
  EXPECT_EQ(profile().oil, kStock + 4);
  EXPECT_EQ(profile().glory, 1);
  EXPECT_TRUE(shown(4).isNull());
}

TEST_F(BuildingTest, AGarrisonTakesOneTypeForEachOpenSlot) {
  const Json::Array cards{{{"unitCardId", 11}, {"count", 1}}, {{"unitCardId", 12}, {"count", 1}}};
  client = &join("li", {{"profile", {{"diamond", 500}}}, {"army", {{"cards", cards}}}});
  const auto station = [this](int card) {
    return accepted("building.stationArmy", {{"id", 1}, {"armyId", card}, {"flag", true}});
  };
  EXPECT_TRUE(station(11));
  EXPECT_FALSE(station(11)) << "no troop is left";
  EXPECT_FALSE(station(12)) << "no slot is left";
  // The slot is opened for the building's tag, not its id, and takes all 500 diamonds.
  ASSERT_TRUE(accepted("building.unlockStationUnit", {{"tag", 54}, {"index", 1}}));
  EXPECT_TRUE(station(12));
  const Json garrison = shown(1)["stationArmy"];
  EXPECT_THAT(garrison, Holds({{"currentStationTypeCount", 2}}));
  EXPECT_GT(garrison["stationArmyBeans"].items().at(0)["life"].asDouble(), 0) << "for an attacker without such troops";
  EXPECT_EQ(profile().diamond, 0);
}

TEST_F(BuildingTest, ASoldBunkerSendsItsGarrisonBackToTheArmy) {
  const Json::Array cards{{{"unitCardId", 11}, {"count", 3}}};
  const Json base{{"buildings", Json::Array{at(54, 29.5, 29.5), at(69, 20, 20)}}, {"walls", Json::array()}};
  client = &join("li", {{"base", base}, {"army", {{"cards", cards}}}});
  // Two of the three troops move into the bunker, so the army holds one until the sale brings it
  // back to three.
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(accepted("building.stationArmy", {{"id", 2}, {"armyId", 11}, {"flag", true}}));
  ASSERT_TRUE(accepted("building.remove", {{"id", 2}}));
  EXPECT_EQ(saved<Army>(*client).find(11)->count, 3);
  // A new building that is given the same id starts empty.
  edit(*client, [](Player& player) { player.saved<Base>().add({.id = 2, .tag = 69, .x = 20, .y = 20}); });
  EXPECT_THAT(shown(2)["stationArmy"], Holds({{"currentStationTypeCount", 0}}));
}

TEST_F(BuildingTest, ARenameUsesUpItsCardOnlyWhenItSucceeds) {
  join("wang", {{"profile", {{"nickname", "老王"}}}});
  start({});
  edit(*client, [](Player& player) { putInRewardBox(player, {{RewardType::kRenameCard}}); });
  const int card = saved<RewardBox>(*client).entries.back().id;
  const auto rename = [&](const std::string& name) {
    return client->send({{"cmd", "user.updateNickname"}, {"nickname", name}, {"rewardId", card}}).succ;
  };
  EXPECT_FALSE(rename("老王"));
  // The length is given because a plain literal would end at the zero byte: 3 bytes, the zero and
  // 3 more make 7.
  for (const std::string& controlled :
       {std::string("老\0李", 7), std::string("老\n李"), std::string("老\u0085李"), std::string("老\u202E李"),
        std::string("\u200F老李"), std::string("老李\u2069")}) {
    const Envelope refusal =
        client->send({{"cmd", "user.updateNickname"}, {"nickname", controlled}, {"rewardId", card}});
    EXPECT_EQ(refusal.msg, "昵称中不能有控制字符") << controlled;
  }
  // This succeeds only if the card outlived all the refusals above.
  EXPECT_TRUE(rename("老李"));
  // No player here holds this name, so the refusal shows that the card is spent.
  EXPECT_FALSE(rename("小李"));
  EXPECT_EQ(profile().nickname, "老李");
}

}  // namespace
}  // namespace server
