/*
 * Plays out deployment on a battle map: where a tap lands a troop, what a card costs, how stars,
 * tombstones and sounds follow. A test picks a card, which makes a button current on the map, then
 * taps tiles and compares the troop list before and after. The cards and the oil live in the
 * shared MyGameInfo, so each test that depends on an amount sets it first.
 */
#include "battle/MyDeployButton.h"
#include "data/MyGameInfo.h"
#include "engine/platform/Audio.h"
#include "tests/battle/FieldTest.h"

using namespace BuildingTag;
using testing::ElementsAre;

namespace {

class BattleMap : public FieldTest {
 protected:
  // With experience above 0 the card can still be bought with oil once its stock is gone. With 0
  // it leaves the list together with its last troop.
  MyDeployButton* pick(int cardId, int stock, int experience = 1) {
    CreatorInfoBean* card = game.creatorInfoBeans.emplace_back(CreatorInfoBean::create(cardId));
    card->setExperience(experience);
    card->availableCount = stock;
    MyDeployButton* button = scene->add(MyDeployButton::getDeployButton(card, {}), {60, 90});
    map->setCurrentDeployButton(button);
    return button;
  }

  // Brings the tile on screen first. Tells whether a troop landed.
  bool tapTile(Point tile) {
    // The map must move before onScreen is called, since the screen point depends on the map's
    // position.
    map->setPosition(winCenter() - map->transTiledToMap(tile));
    const int before = map->getTroops().size();
    tap(onScreen(tile));
    return map->getTroops().size() > before;
  }

  int countEdges(const Node* node) const {
    int count = node->getPictureName().starts_with("battleFront") ? 1 : 0;
    for (const Node* child : node->getChildren()) count += countEdges(child);
    return count;
  }

  MyGameInfo& game = *MyGameInfo::getInstance();
};

TEST_F(BattleMap, TroopsLandOnFreeTilesAndJustOffTheMapUntilTheBattleIsOver) {
  auto* refinery = build(kOilRefinery, {30, 30});
  build(kBunker, {20.5, 20.5});
  map->displayCostMap();
  pick(kRifleman, 99);

  // The refinery closes tiles 28 to 32 and the bunker 17 to 24, a margin around each included. Off
  // the map, two tiles out still lands and three does not.
  const std::pair<Point, bool> cases[] = {{{32, 32}, false}, {{33, 30}, true},  {{24, 20}, false}, {{25, 20}, true},
                                          {{-2, 30}, true},  {{-3, 30}, false}, {{30, 61}, true},  {{30, 62}, false}};
  for (const auto& [tile, lands] : cases) EXPECT_EQ(tapTile(tile), lands) << tile.x << ", " << tile.y;

  // One picture for each tile on the rim of a closed square: 4 * (5 - 1) = 16 for the refinery and
  // 4 * (8 - 1) = 28 for the bunker.
  EXPECT_EQ(countEdges(map), 16 + 28);
  refinery->dispose();
  EXPECT_EQ(countEdges(map), 28);
  EXPECT_TRUE(tapTile({30, 30}));

  phase = BattlePhase::Over;
  EXPECT_FALSE(tapTile({40, 40}));
}

TEST_F(BattleMap, ADragPansAndDeploysNothingHoweverSlowItIs) {
  pick(kRifleman, 5);
  const Point before = map->getPosition();
  drag({400, 300}, {440, 300}, 20);
  EXPECT_EQ(map->getPosition(), before + Point(40, 0));
  EXPECT_TRUE(map->getTroops().empty());
}

TEST_F(BattleMap, AButtonSpendsItsStockThenOilAsFarAsItsGaugeAllows) {
  // Enough for eleven troops at 170 with 50 left over. The first two come from stock and cost
  // nothing.
  game.setOil(11 * 170 + 50);
  const MyDeployButton* button = pick(kStuart, 2);
  EXPECT_TRUE(tapTile({30, 30}));
  EXPECT_TRUE(findShown("/1"));
  EXPECT_TRUE(tapTile({30, 30}));
  EXPECT_TRUE(findShown("170"));
  EXPECT_EQ(button->getOilSpent(), 0);

  // Ten paid troops in a row drain the gauge. The next is refused after 9.5 seconds and allowed
  // after 10.5.
  for (int paid = 0; paid < 10; ++paid) EXPECT_TRUE(tapTile({30, 30}));
  seconds(9.5F);
  EXPECT_FALSE(tapTile({30, 30}));
  seconds(1);
  EXPECT_TRUE(tapTile({30, 30}));
  EXPECT_EQ(game.getOil(), 50);

  // The gauge has had time to refill, so it is the 50 oil left, short of 170, that refuses this
  // one.
  seconds(10);
  EXPECT_FALSE(tapTile({30, 30}));
  EXPECT_TRUE(findShown("当前派遣油量不足！！！"));
  EXPECT_EQ(button->getDeployCount(), 13);
  EXPECT_EQ(button->getOilSpent(), 11 * 170);
}

TEST_F(BattleMap, ACardWithoutExperienceIsSpentWithItsStock) {
  pick(kRifleman, 1, 0);
  EXPECT_TRUE(tapTile({30, 30}));
  EXPECT_FALSE(tapTile({30, 30}));
  EXPECT_TRUE(game.creatorInfoBeans.empty());
}

TEST_F(BattleMap, ARocketGoesByATapOnABuildingAndABomberByASlide) {
  build(kBarracks, {29.5, 29.5});
  pick(kRocket, 1);
  EXPECT_TRUE(tapTile({30, 30}));

  const MyDeployButton* bomber = pick(kDiveBomber, 5);
  const auto slide = [&](float holdSeconds, Point by) {
    touch(Phase::Began, winCenter());
    seconds(holdSeconds);
    touch(Phase::Moved, winCenter() + by);
    touch(Phase::Ended, winCenter() + by);
  };
  // A slide of 39 points is too short to launch.
  slide(0.5F, {39, 0});
  EXPECT_EQ(bomber->getDeployCount(), 0);
  const Point view = map->getPosition();
  // One tile along x is (30, -20) on screen, so this slide points along the x axis. The bomber
  // therefore starts off the map at x = -15, in the row y = 30 that the rocket's tap brought to
  // the centre.
  slide(0.5F, {90, -60});
  EXPECT_EQ(map->getPosition(), view);
  ASSERT_EQ(bomber->getDeployCount(), 1);
  EXPECT_THAT(std::prev(map->getTroops().end())->get()->getTile(), IsNearTile(-15, 30));

  // A finger that sets off at once is panning.
  slide(0, {90, -60});
  EXPECT_NE(map->getPosition(), view);
  EXPECT_EQ(bomber->getDeployCount(), 1);
  EXPECT_FALSE(findShown("ui/slideDeployTip.png"));
}

TEST_F(BattleMap, EachStarIsEarnedByTheBlowThatCrossesItsShare) {
  EXPECT_EQ(map->getDestroyRate(), 0);
  map->addTotalArea(200);
  // 19 of 200 is 9.5% and earns nothing. 35 is 17.5% and crosses two shares with one blow, 100 is
  // 50% and brings the third star, and 150 adds none.
  map->addDestroyArea(19);
  EXPECT_THAT(stars, ElementsAre());
  map->addDestroyArea(16);
  EXPECT_THAT(stars, ElementsAre(0, 1));
  map->addDestroyArea(65);
  map->addDestroyArea(50);
  EXPECT_THAT(stars, ElementsAre(0, 1, 2));
  EXPECT_EQ(map->getDestroyRate(), 0.75);
}

TEST_F(BattleMap, AFallenTroopLeavesOneTombstoneWithItsOil) {
  // The place rounds to tile (10, 11), where the tombstone is looked for. The Ref keeps the troop
  // readable after the map has let it go.
  const auto troop = dummy({10.4, 10.6});
  troop->oilPaid = 40;
  EXPECT_TRUE(troop->hurt(100));
  EXPECT_FALSE(troop->hurt(0.1F));
  EXPECT_TRUE(map->getTroops().empty());
  seconds(3);
  EXPECT_EQ(buriedAt({10, 11}), 40);
  EXPECT_FALSE(troop->getParent());
}

TEST_F(BattleMap, TombstonesMergeAndKeepOffBuildings) {
  build(kOilRefinery, {20, 20});
  map->addGhost({20, 20}, {20, 21}, 1);  // nowhere to go: beside the building
  // The refinery covers tiles 19 to 21, which makes 22 the first free one in that row.
  EXPECT_EQ(buriedAt({22, 20}), 1);
  map->addGhost({5, 5}, {22, 20}, 2);
  EXPECT_EQ(buriedAt({22, 20}), 3);
  map->addGhost({5, 5}, {20, 20}, 4);  // back where it landed
  map->addGhost({9, 9}, {70, 20}, 8);  // off the map: with the last
  EXPECT_EQ(buriedAt({5, 5}), 12);
  map->addGhost({9, 9}, {-1, 60}, 16);
  EXPECT_EQ(buriedAt({-1, 60}), 16);
}

TEST_F(BattleMap, EachClassOfSoundIsHeardOnceInHalfASecond) {
  const auto heard = [&](const std::string& name, int weight) {
    map->playUnitEffect(name, weight);
    return Audio::lastEffect() == "sounds/" + name;
  };
  // The last effect stays set after a refusal, so each refused sound is tried while a different
  // one was heard last. Weights 0 and 1 fall into one class, the two steal sounds into classes of
  // their own.
  EXPECT_TRUE(heard("sfx_stealOil.mp3", 1000000));
  EXPECT_TRUE(heard("sfx_stealIron.mp3", 100000));
  EXPECT_FALSE(heard("sfx_stealOil.mp3", 1000000));
  EXPECT_TRUE(heard("sfx_rifle.mp3", 0));
  EXPECT_FALSE(heard("sfx_flame.mp3", 1));
  seconds(0.6F);
  EXPECT_TRUE(heard("sfx_stealOil.mp3", 1000000));
}

}  // namespace
