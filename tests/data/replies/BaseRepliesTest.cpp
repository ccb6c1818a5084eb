/*
 * Feeds JSON texts, plain or packed, to the readers of building, home, battle, defence and raid
 * replies, and checks both the value returned and what is left in the shared player(). The last
 * two tests go the other way and compare the text written for a battle or practice result. Several
 * tests read values that they did not set, such as 2000 oil or an enemyUserId of -1, so they need
 * a player in its starting state. Where cards or waves are involved, defineTroops() has to run
 * first, because records of unknown troop types are dropped.
 */
#include "data/replies/BaseReplies.h"

#include "data/BattleReport.h"
#include "data/PlayerRules.h"
#include "data/replies/BuildingReplies.h"
#include "net/wire/JsonWriter.h"
#include "tests/data/Fixtures.h"

using namespace MyJsonUtil;
using DataCompressionUtil::pack;
using testing::ElementsAre;
using testing::Field;

TEST(BuildingReplies, ABrokenCatalogueKeepsTheOldOne) {
  loadBuiltInCatalogue();
  // Three ways to fail: text that is not packed, a packed object where a list is expected, and a
  // packed list without rows. An empty list counts as broken, otherwise it would wipe the
  // catalogue.
  for (const std::string& push : {std::string("garbage"), pack("{}"), pack("[]")}) parseServerBuildings(push);
  EXPECT_NE(MyUtil::getServerBuilding(BuildingTag::kBarracks), nullptr);
  // A good push replaces the whole catalogue and is not merged into it, so the barracks are gone
  // afterwards. The built-in rows have no freeze tower, so its need time has to come from this
  // row.
  parseServerBuildings(pack(R"([{"tag":"70","baseNeedTime":"60"}])"));
  EXPECT_EQ(MyUtil::getServerBuilding(BuildingTag::kBarracks), nullptr);
  EXPECT_TRUE(MyUtil::constructOrUpdateBuildingNeedTimeByTag(BuildingTag::kFreezeTower));
}

TEST(BuildingReplies, TheTypeOfXDecidesHowARecordIsRead) {
  // The first record has x as text and its other numbers are read from text too. The second has x
  // as a number, and there the text id "13" is not taken. The member "note" is no object and
  // yields no building.
  const auto buildings = parseBuildingFromJsonNoCompress(R"({"note":1,
      "a":{"id":"12","tag":"51","x":"10.5","arg0":"35.5","level":"3","st":"-4"},
      "b":{"id":"13","tag":52,"x":4,"life":40}})");
  ASSERT_EQ(buildings.size(), 2U);
  EXPECT_EQ(buildings[0].arg0, 35.5F);
  // The record has no life, so it counts as full. Its negative st is raised to 0.
  EXPECT_EQ(buildings[0].life, 100);
  EXPECT_EQ(buildings[0].st, 0);
  EXPECT_EQ(buildings[1].id, 0);
  EXPECT_EQ(buildings[1].life, 40);
  // The id that was not taken does not count towards the maximum either, which stays at the 12 of
  // the first record.
  EXPECT_EQ(player().maxBuildingId, 12);
  EXPECT_FALSE(parseBuildBean("oops"));
}

TEST(BaseReplies, TheHomeReplyFillsThePlayerAndArmsGarrisonsFromItsCards) {
  defineTroops();
  player().avatar = "old.png";
  // The oil is past the range of 32 bits, and the lists are packed texts inside the outer JSON.
  // The avatar is absent on purpose: the old picture must give way to the default one.
  const JsonObject reply{
      {"experience", 9000},
      {"oil", 5000000000},
      {"flag", "red.png"},
      {"buildingSize", 40},
      {"leaveShield", 90},
      {"creatorStyle", pack(R"([{"unitCardId":11,"exp":700}])")},
      {"stationUnlockInfo",
       pack(R"([{"buildingTag":56,"unlockUnits":[{},{"unlock":true,"capacity":8},{},{},{},{}]}])")},
      {"buildingStyle", pack(R"([{"id":12,"tag":56,"x":3,"stationArmy":{"currentStationTypeCount":9,
          "stationArmyBeans":[{"cardId":11,"count":4,"level":1},{"cardId":11,"count":0},
          {"cardId":99,"count":2,"level":3,"life":50,"damage":3},{},{},{}]}}])")},
  };
  const HomeBase base = parseNativeInfo(reply.text()).value();

  EXPECT_EQ(player().getLevel(), 3);
  EXPECT_EQ(player().getOil(), 5e9F);
  EXPECT_EQ(player().avatar, "avatar0.png");
  EXPECT_EQ(player().nationalFlag, "red.png");
  // Comes from buildingSize, 40 - 1 = 39, although the one building listed has id 12.
  EXPECT_EQ(player().maxBuildingId, 39);
  EXPECT_EQ(player().stationUnlocks.at(0).getCapacityByIndex(1), 8);
  EXPECT_EQ(base.leaveShield, 90);

  const StationArmy& garrison = base.buildings.at(0).stationArmy.value();
  // The record claims 9 types and lists six entries; the count is cut to the slots that exist.
  EXPECT_EQ(garrison.currentStationTypeCount, kGarrisonSlots);
  EXPECT_EQ(garrison.slots[0].count, 4);
  // Life and damage are not in the record of this slot, so they come from the player's card 11.
  EXPECT_EQ(garrison.slots[0].life, 110);
  EXPECT_EQ(garrison.slots[0].damage, 7);
  // An entry with a count of 0 leaves its slot empty, and the next entry still goes to slot 2.
  EXPECT_FALSE(garrison.slots[1].station);
  // Troops that the player has no card for keep what the record says of them.
  EXPECT_EQ(garrison.slots[2].count, 2);
  EXPECT_EQ(garrison.slots[2].life, 50);
  EXPECT_EQ(garrison.slots[2].damage, 3);
}

TEST(BaseReplies, AnUnfinishedHomeReplyChangesNothing) {
  // The oil of 1 must not reach the player, although the text is valid JSON: a reply is checked
  // before anything is stored.
  EXPECT_FALSE(parseNativeInfo(R"({"oil":1,"note":"服务器未完成响应"})"));
  EXPECT_FALSE(parseNativeInfo("null"));
  EXPECT_EQ(player().getOil(), 2000);
}

TEST(BaseReplies, AnEnemysBaseNamesTheOpponentButAPracticeDoesNot) {
  // Numbers arrive in mixed forms: the id with a decimal point, the shield as text.
  const char* reply = R"({"userId":77.0,"experience":1000,"oil":12.5,"type":1,"unionName":"敌","leaveShield":"15"})";
  EXPECT_TRUE(parseManoeuvreNativeInfo(reply).value().isShielded());
  EXPECT_EQ(player().enemyUserId, -1);

  const BattleBase base = parseBattleNativeInfo(reply).value();
  EXPECT_EQ(player().enemyUserId, 77);
  EXPECT_EQ(player().enemyLevel, 2);
  EXPECT_EQ(player().enemyOil, 12.5F);
  // The opponent's alliance belongs to the returned base and must not overwrite the player's own.
  EXPECT_EQ(player().unionBean.name, "");
  EXPECT_EQ(base.unionBean.name, "敌");
  EXPECT_EQ(base.trophyRate, 0.5F);
  // A shield of 5 left does not count as shielded, while the 15 above does.
  EXPECT_FALSE(parseViewPlayerNativeInfo(R"({"leaveShield":"5"})").value().isShielded());
}

TEST(BaseReplies, WavesOfUnknownTypesOrWithMissingEntriesAreSkipped) {
  defineTroops();
  // The lists are matched by index. Wave 0 has the unknown type 99 and wave 2 has no time, which
  // leaves wave 1 with type 11, count 6, time 30 and level 3. The second box has two tags but one
  // count, so it gets one prize.
  const DefendSetup setup = parseDefendNativeInfo(R"({"attackerTags":[99,11,12],"attackerCounts":[1,6,1],
      "attackerTimes":[0,30],"attackerLevels":[1,3,1],"prizeBox2Id":8,"prizeBox2Tags":[1,2],"prizeBox2Counts":[500]})")
                                .value();
  ASSERT_EQ(setup.attackers.size(), 1U);
  EXPECT_EQ(setup.attackers[0].card->getLevel(), 3);
  EXPECT_EQ(setup.attackers[0].count, 6);
  EXPECT_EQ(setup.attackers[0].time, 30);
  EXPECT_EQ(setup.attackers[0].unitCost, 13);
  EXPECT_EQ(setup.prizeBoxes[1].id, 8);
  EXPECT_THAT(setup.prizeBoxes[1].prizes, ElementsAre(Field(&PrizeBox::Prize::count, 500)));
}

TEST(BaseReplies, EveryCandidateGetsTheShieldBreaks) {
  const auto hasTwo = Field(&BaseInfoBean::breakSheildCount, 2);
  // The number stands between the two candidates, so it has to be found apart from the walk over
  // them; otherwise "a" would miss it.
  EXPECT_THAT(parseReadyNativeInfo(R"({"a":{},"breakShield":2,"b":{}})"), ElementsAre(hasTwo, hasTwo));
}

TEST(BaseReplies, TheRaidsMultiplierIsCappedByTheLevel) {
  // 7200000 / 3600000 gives 2, which the starting player's cap lowers to 1.
  const char* reply = R"({"robDeltaTime":"7200000","robMultipleTime":3600000})";
  EXPECT_EQ(parseChiefSceneInfo(reply), 1);
  player().setUpdateLevel(100000);
  EXPECT_EQ(parseChiefSceneInfo(reply), 2);
  // Without robMultipleTime there is nothing to divide by, and the result is 0.
  EXPECT_EQ(parseChiefSceneInfo(R"({"robDeltaTime":"5"})"), 0);
}

TEST(BattleReport, LeavesOutWhatIsAsUsual) {
  StationArmy garrison{.stationId = 3, .currentStationTypeCount = 1};
  garrison.slots[0] = {.cardId = 11, .count = 2, .level = 4};
  // The first building has an arg0 of -1 and sets neither life nor st, and the three are left out.
  // The second shows that an arg0 of 0 is written, that a life of 99.9 is cut to 99, and that
  // empty garrison slots are dropped.
  const BuildingBean buildings[] = {
      {.id = 1, .tag = 53, .sid = 17, .x = 2, .y = 3, .arg0 = -1},
      {.id = 2, .tag = 56, .sid = 23, .level = 2, .x = 4.5, .y = 5.5, .life = 99.9F, .st = 7, .stationArmy = garrison}};
  EXPECT_EQ(DataCompressionUtil::unpack(packAllBattleBuilding(buildings)),
            R"([{"id":1,"tag":53,"sid":17,"x":2.0,"y":3.0,"level":1},)"
            R"({"id":2,"tag":56,"sid":23,"arg0":0.0,"life":99,"x":4.5,"y":5.5,"level":2,"st":7,"stationArmy":)"
            R"({"currentStationTypeCount":1,"maxStationTypeCount":5,"stationId":3,)"
            R"("stationArmyBeans":[{"cardId":11,"count":2,"level":4}]}}])");
}

TEST(BattleReport, OnlyThePracticeResultDropsUnusedButtons) {
  defineTroops();
  player().manoeuvreCards.emplace_back(CreatorInfoBean::create(11));
  // In the order id, count, level: type 11 was not deployed, type 12 five times.
  const DeployedTroops buttons[] = {{11, 0, 2}, {12, 5, 1}};
  EXPECT_EQ(packBattleUnit(buttons), R"({"ids":[11,12],"counts":[0,5],"levels":[2,1]})");
  const ManoeuvreResult result = packManoeuvreBattleUnit(buttons);
  EXPECT_THAT(result.usedIds, ElementsAre(12));
  // Describes the one card picked for the practice, type 11, so this list does not run parallel to
  // usedIds.
  EXPECT_THAT(result.selectedCounts, ElementsAre(40));
}
