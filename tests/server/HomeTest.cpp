/*
 * Checks the bases players start with, the building catalogue sent to clients, and how producers
 * and experience grow. One shared check walks a player's saved base and holds each building
 * against the catalogue of its world. The producer tests move the clock and load or collect in
 * between, because stored output depends on elapsed time and on what was already settled.
 */
#include <algorithm>

#include "data/rules/Levels.h"
#include "data/rules/ProducerTable.h"
#include "server/model/Base.h"
#include "server/model/Catalogue.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Paths.h"

namespace server {
namespace {

using Home = ServerTest;

// Works on a live player, so it is called inside the transaction that created it. A failure
// reports the nickname and the building through the traces.
void expectLawfulBase(Player& player) {
  SCOPED_TRACE(player.profile().nickname);
  const Catalogue& catalogue = catalogueOf(player.world());
  const Base& base = player.saved<Base>();
  const auto count = [&](int tag) { return std::ranges::count(base.buildings, tag, &Building::tag); };
  EXPECT_EQ(count(BuildingTag::kHeadquarters), 1);
  for (const Building& building : base.buildings) {
    SCOPED_TRACE(toJson(building).text());
    // The building already stands in this base, so the check for room must not count it as its own
    // obstacle.
    ASSERT_TRUE(base.hasRoomFor(building, catalogue));
    const ServerBuilding& kind = *catalogue.find(building.tag);
    // An even size needs a half coordinate and an odd size a whole one. For a width of 2, x may be
    // 5.5, whose remainder is 0.5; for a width of 3 it may be 5, whose remainder is 0.
    EXPECT_EQ(std::fmod(building.x, 1.f) != 0, kind.width % 2 == 0);
    EXPECT_EQ(std::fmod(building.y, 1.f) != 0, kind.height % 2 == 0);
    EXPECT_LE(building.level, kind.maxLevel);
    EXPECT_LT(building.id, base.nextId);
    EXPECT_EQ(std::ranges::count(base.buildings, building.id, &Building::id), 1);
    if (Producers::isProducer(building.tag)) {
      // The limit holds for a group of producers, not for one tag, so the buildings of each kind
      // that shares it are added up before comparing.
      int sharing = 0;
      for (const Producer& other : kProducers) {
        if (Producers::shareLimit(building.tag, other.tag)) sharing += static_cast<int>(count(other.tag));
      }
      EXPECT_LE(sharing,
                MyUtil::getResourceFactoryTotalLimitCount(building.tag, catalogue, player.profile().standing()));
    }
  }
}

TEST_F(Home, EveryStartAndPreparedPlayerHasALawfulBase) {
  ASSERT_TRUE(game.transact(kNewcomerWorld, [](World& world) {
    for (const Json& start : world.content()["starts"].items()) expectLawfulBase(world.createPlayer(start));
    for (const auto& file : std::filesystem::directory_iterator(sourceDir() + "/tests/fixtures")) {
      if (file.path().extension() != ".json") continue;
      SCOPED_TRACE(file.path());
      expectLawfulBase(world.createPlayer(Json{{"like", "newcomer"}}.merge(readJsonFile(file))));
    }
  }));
}

TEST_F(Home, EachWorldGivesItsOwnStart) {
  for (const auto& [worldId, level] : {std::pair(kNewcomerWorld, 1), std::pair(kVeteranWorld, 40)}) {
    DirectClient& client = connect(worldId);
    client.logIn("li");
    const Json details = home(client);
    EXPECT_EQ(MyUtil::getLevelByExperience(details["experience"].asDouble()), level);
    // The reported size is one more than the number of buildings: a list of 12 goes with 13.
    EXPECT_EQ(details["buildingSize"].asInt(), unpacked(details["buildingStyle"]).items().size() + 1);
    EXPECT_TRUE(client.send({{"cmd", "union.getByMovraId"}}).succ);
  }
}

TEST_F(Home, TheCatalogueKeepsTheBuiltInPricesAndAddsWhatTheClientLacks) {
  DirectClient& client = connect();
  client.logIn("li");
  const auto pushed =
      BuildingCatalogue::fromJson(unpacked(client.take("push.serverBuildings").value().msg).text()).value();
  const auto builtIn = BuildingCatalogue::fromJson(BuildingCatalogue::builtInJson()).value();
  // Walks the built-in rows, so the pushed catalogue may hold further kinds, but may not lack or
  // reprice one of these.
  for (const ServerBuilding& kind : builtIn.rows) {
    const ServerBuilding& row = *pushed.find(kind.tag);
    EXPECT_EQ(std::tie(row.name, row.constructCostCount, row.updateBaseCostCount, row.baseNeedTime),
              std::tie(kind.name, kind.constructCostCount, kind.updateBaseCostCount, kind.baseNeedTime));
  }
  EXPECT_EQ(pushed.find(BuildingTag::kMine)->unLockLevel, 35);
  EXPECT_GT(pushed.find(BuildingTag::kOilRefinery)->lvLimiteCount, 0);
  EXPECT_GT(pushed.find(BuildingTag::kFreezeTower)->baseNeedTime, 0);
}

TEST_F(Home, TheCatalogueCallsProducersJustThoseOfTheProducerTable) {
  const Catalogue& catalogue = game.content().derived<Catalogue>();
  for (const ServerBuilding& kind : catalogue.rows)
    EXPECT_EQ(kind.buildingType == 1, Producers::isProducer(kind.tag)) << kind.tag;
  // The loop above sees just the kinds that have a row. This one catches a producer the catalogue
  // does not list at all.
  for (const Producer& producer : kProducers) EXPECT_TRUE(catalogue.find(producer.tag)) << producer.tag;
}

TEST_F(Home, ProducersFillUpToTheirCapacityHoweverOftenTheBaseIsLoaded) {
  const Json refinery{{"tag", BuildingTag::kOilRefinery}, {"x", 5}, {"y", 5}};
  DirectClient& client = join("li", {{"base", {{"buildings", std::vector{refinery}}}}});
  // Each call loads the base again, which is what the test is about: the loads in the loop below
  // must not change the result.
  const auto stored = [&] { return unpacked(home(client)["buildingStyle"]).items().at(0)["arg0"].asDouble(); };
  const ServerBuilding& kind = *game.content().derived<Catalogue>().find(BuildingTag::kOilRefinery);

  // Five passes of 600 ms make 3 seconds, and 3 seconds of output are expected. If a load dropped
  // the unfinished second, each would count as nothing and the store would stay empty.
  for (int i = 0; i < 5; ++i) {
    pass(600);
    stored();
  }
  EXPECT_EQ(stored(), 3 * kind.baseAttackSpeed);
  pass(kDay);
  EXPECT_EQ(stored(), kind.baseDamage);
}

// The client counts a store's seconds by the game's clock from the "lastTime" of its base, and says when it acted.
TEST_F(Home, ACollectionTakesWhatTheStoreHeldWhenThePlayerCollected) {
  const Json refinery{{"tag", BuildingTag::kOilRefinery}, {"x", 5}, {"y", 5}};
  DirectClient& client = join("li", {{"base", {{"buildings", std::vector{refinery}}}}});
  const Millis settled = home(client)["lastTime"].asLong();
  const float output = game.content().derived<Catalogue>().find(BuildingTag::kOilRefinery)->baseAttackSpeed;
  const auto oil = [&] { return saved<Profile>(client).oil; };
  const int64_t before = oil();

  // Collected 30.6 s after the settlement; the command arrives 0.8 s later, past the next second.
  pass(settled + 31'400 - now);
  const Json collect{{"cmd", "building.resourceCollect"}, {"id", 1}, {"orderId", 0}};
  ASSERT_TRUE(client.send(Json(collect).merge({{"time", settled + 30'600}})).succ);
  EXPECT_EQ(oil() - before, static_cast<int64_t>(30 * output));
  // The second that was under way when it was collected is the next collection's.
  pass(1000);
  // The clock is at 32.4 s. Counting goes on from second 30, not from 30.6, so 32.1 s yields two
  // more seconds and 32 in all. Starting from 30.6 would yield one.
  ASSERT_TRUE(client.send(Json(collect).merge({{"orderId", 1}, {"time", settled + 32'100}})).succ);
  EXPECT_EQ(oil() - before, static_cast<int64_t>(32 * output));
  // A moment still to come counts as now.
  ASSERT_TRUE(client.send(Json(collect).merge({{"orderId", 2}, {"time", settled + 99'000}})).succ);
  EXPECT_EQ(oil() - before, static_cast<int64_t>(32 * output));
}

TEST_F(Home, ExperienceIsPushedOnlyWithANewLevel) {
  DirectClient& client = join("li");
  // 999 is still short of the next level and stays silent. Five more make 1004, which crosses it,
  // and the push carries the new total as text.
  edit(client, [](Player& player) { player.grant(ResourceType::kExperience, 999); });
  EXPECT_FALSE(client.take("push.resourceChange"));
  edit(client, [](Player& player) { player.add(ResourceType::kExperience, 5); });
  EXPECT_THAT(client.take("push.resourceChange").value().details, Holds({{"resourceTag", 3}, {"newCount", "1004"}}));
}

}  // namespace
}  // namespace server
