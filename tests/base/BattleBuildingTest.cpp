/*
 * Checks how buildings take hits, fall and give up loot in a battle. Ground plays the battlefield
 * and records what a falling building reports to it: victories, the area destroyed and the ground
 * freed. Each test places a building made from a record, hits it through its current state or
 * disposes of it, and then reads the ground, the player's loot and the garrison.
 */
#include "base/BaseCodes.h"
#include "base/MyBuildingCard.h"
#include "battle/BattleGround.h"
#include "battle/DefendStates.h"
#include "battle/MyBattleBuilding.h"
#include "framework/widgets/Bars.h"
#include "tests/base/BaseTest.h"

namespace {

using namespace BuildingTag;
using namespace BuildingStateId;

struct Ground : TQScrollTMXTileMap, BattleGround {
  bool isFighting() const override { return fighting; }
  void toVictory() override { ++victories; }
  // Keeps the last area only, so an untouched Size() shows that no ground was freed.
  void disposeBuildingReduceCostMap(Point /*tile*/, Size area) override { freed = area; }
  void addDestroyArea(float area) override { destroyed += area; }
  void removeBuilding(MyBattleBuilding* /*building*/) override {}
  MyBattleBuilding* getBuildingAt(Point /*tile*/) const override { return nullptr; }

  bool fighting = true;
  int victories = 0;
  Size freed;
  float destroyed = 0;
};

class BattleBuildingTest : public BaseTest {
 protected:
  MyBattleBuilding* place(MyBattleBuilding* building) const {
    building->setMap(ground);
    ground->addChild(building);
    return building;
  }
  MyBattleBuilding* place(const BuildingBean& record) const {
    return place(MyGameFactory::createBattleBuildingByBean(record, 0.5F));
  }
  // Must be asked again after a change of state: a reference taken earlier goes on naming the old
  // state, not the one that followed it.
  static BeAttackState& stateOf(const MyBattleBuilding* building) {
    return *as<BeAttackState>(building->getCurrentState());
  }

  // Initialized after the BaseTest constructor has run, so the host already exists here.
  Ground* ground = host->add(make<Ground>(), {});
};

// Base health 100 at rate 1 gives 400 life at level 3. A hit of 400 leaves exactly zero and the
// building stands; one more point fells it.
TEST_F(BattleBuildingTest, FallsOnlyBelowZeroAndOnlyOnce) {
  row(kBarracks).baseHealth = 100;
  row(kBarracks).updateHealthRate = 1;
  MyBattleBuilding* barracks = place({.tag = kBarracks, .sid = kWorking, .level = 3});
  BeAttackState& standing = stateOf(barracks);
  EXPECT_TRUE(standing.beAttack(400));
  // Still standing at no life: its bar, from the picture's left edge above it, is empty.
  const auto* picture = barracks->getChildByTag<Sprite>(BuildingNode::kBattlePicture);
  const MyXueTiao* bar = nullptr;
  for (const Ref<Node>& child : picture->getChildren()) bar = bar ? bar : as<MyXueTiao>(child.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->getPercentage(), 0);
  EXPECT_EQ(bar->getPosition(), Point(0, picture->getHeight() + 10));
  EXPECT_EQ(bar->getAnchorPoint(), Anchor::Left);
  EXPECT_FALSE(standing.beAttack(1));
  // Hits the old state once more after the fall. The destroyed area below stays at 16, where a
  // second fall would have made it 32.
  EXPECT_FALSE(standing.beAttack(1));

  EXPECT_FALSE(barracks->isAlive());
  EXPECT_EQ(barracks->getState<BattleRuinState>(kRuin)->getLastStateId(), kWorking);
  EXPECT_EQ(ground->destroyed, 16);
  EXPECT_EQ(ground->freed, Size(6, 6));
}

// The destroyed area still counts once the fight is over, but the ground is not asked to free its
// tiles.
TEST_F(BattleBuildingTest, AfterTheFightAFallFreesNoGround) {
  ground->fighting = false;
  place({.tag = kWall, .sid = kWorking})->dispose();
  EXPECT_EQ(ground->destroyed, 1);
  EXPECT_EQ(ground->freed, Size());
}

TEST_F(BattleBuildingTest, ARuinIsDrawnByTheShorterSideOfItsFootprint) {
  struct Case {
    Size footprint;
    std::string_view picture;
  };
  for (const auto& [footprint, picture] : {Case{{1, 1}, ""}, Case{{3, 3}, "ruins (3).png"},
                                           Case{{5, 1}, "ruins (2).png"}, Case{{6, 5}, "ruins (4).png"}}) {
    // The footprint comes from the catalogue row, so it has to be set before the building is made.
    row(kBarracks).width = footprint.width;
    row(kBarracks).height = footprint.height;
    MyBattleBuilding* barracks = place({.tag = kBarracks, .sid = kWorking});
    barracks->dispose();
    ASSERT_EQ(barracks->getCurrentState()->getId(), kRuin);
    // The number in the picture's name is not simply the side: 3 by 3 gives 3, but 6 by 5 gives 4
    // and 5 by 1 gives 2, while 1 by 1 has no picture name.
    EXPECT_EQ(barracks->getChildByTag<Sprite>(BuildingNode::kBattlePicture)->getPictureName(), picture)
        << footprint.width << " x " << footprint.height;
  }
}

TEST_F(BattleBuildingTest, OnlyAWorkingProducerHoldsLoot) {
  EXPECT_EQ(stateOf(place({.tag = kSteelMill, .sid = kUnbuilt, .level = 9, .arg0 = 300})).getLife(), 100);
  EXPECT_EQ(player().robberIron, 0);
  place({.tag = kSteelMill, .sid = kWorking, .arg0 = 300});
  // Loot is 15 percent of what is stored: 300 gives 45. The unbuilt mill before it held as much
  // and added nothing.
  EXPECT_FLOAT_EQ(player().robberIron, 45);
}

TEST_F(BattleBuildingTest, TheHeadquartersGainsItsGarrisonsLifeAndItsFallWins) {
  player().enemyOil = 1000;
  player().enemyIron = -5;
  MyBattleBuilding* headquarters = place({.tag = kHeadquarters, .sid = kWorking});
  EXPECT_FLOAT_EQ(player().robberOil, 150);
  // A negative enemy store counts as no loot and does not lower the sum.
  EXPECT_EQ(player().robberIron, 0);

  const float bare = stateOf(headquarters).getLife();
  headquarters->getStationArmy()->slots[0] = {.count = 3, .life = 200, .station = true};
  headquarters->getStationArmy()->currentStationTypeCount = 1;
  // Setting the level works out the life anew and so takes in the garrison filled above: 3 men of
  // 200 life add 600.
  headquarters->setLevel(1);
  EXPECT_EQ(stateOf(headquarters).getMaxLife(), bare + 600);

  // The qualified name calls the base version directly, past any override in the headquarters' own
  // state.
  headquarters->getState<BeAttackState>(kWorking)->BeAttackState::beAttack(1e9);
  EXPECT_EQ(ground->victories, 1);
  // The fall turns the count of a used slot negative, so 3 becomes -3.
  EXPECT_EQ(headquarters->getStationArmy()->slots[0].count, -3);
}

TEST_F(BattleBuildingTest, AGoldBunkerAddsItsOccupiedSlotsOnly) {
  MyBattleBuilding* bunker = place({.tag = kGoldBunker, .sid = kWorking});
  StationArmy& garrison = *bunker->getStationArmy();
  garrison.slots[0] = {.count = 3, .life = 100, .damage = 10, .station = true};
  garrison.slots[1] = {.count = 7, .life = 1000, .damage = 100, .station = true};
  // The second slot is filled in but lies past this count. Its 7 times 100 damage and 7 times 1000
  // life would alone exceed the totals expected below.
  garrison.currentStationTypeCount = 1;
  bunker->setLevel(10);
  const auto* working = bunker->getState<DefendState>(kWorking);
  EXPECT_FLOAT_EQ(working->weapon.damage, 696);
  EXPECT_FLOAT_EQ(working->getMaxLife(), 6740);
  EXPECT_FLOAT_EQ(working->getLife(), 6740);

  bunker->dispose();
  EXPECT_EQ(garrison.slots[0].count, -3);
  EXPECT_EQ(garrison.slots[1].count, 7);
}

TEST_F(BattleBuildingTest, TheHiddenHeadquartersShowsItselfWhenHit) {
  for (const int state : {kWorking, kUnbuilt}) {
    MyBattleBuilding* hidden =
        place(MyGameFactory::createBattleBuildingByBeanHide({.tag = kHeadquarters, .sid = state}, 0.5F));
    EXPECT_EQ(hidden->getCurrentState()->getItem()->getPictureName(), "diaobao.png");
    // False does not mean a fall here: the building lives on after the hit, and the next line asks
    // for its current state afresh.
    EXPECT_FALSE(stateOf(hidden).beAttack(1));
    EXPECT_TRUE(hidden->isAlive());
    stateOf(hidden).BeAttackState::beAttack(1e9);
    EXPECT_EQ(hidden->getCurrentState()->getId(), kRuin);
  }
}

TEST_F(BattleBuildingTest, TheDemonstrationHeadquartersFliesItsFlagFromTheMiddleAndKnowsNoDisguise) {
  player().enemyOil = 1000;
  player().enemyFlag = "flag1.png";
  MyBattleBuilding* headquarters =
      place(MyGameFactory::createDemonstrationBattleHeadquarters({.tag = kHeadquarters, .sid = kWorking}, 0.5F));
  const Sprite* picture = headquarters->getCurrentState()->getItem();
  // The plain picture from the start, where the hidden headquarters begins as diaobao.png.
  EXPECT_EQ(picture->getPictureName(), "zhs1.png");
  EXPECT_FLOAT_EQ(picture->getChildByTag(BuildingNode::kGuideArrow)->getScale(), 0.7F);
  EXPECT_EQ(picture->getChildByTag(BuildingNode::kFlag)->getPosition(), picture->getContentSize().center());
  EXPECT_FLOAT_EQ(player().robberOil, 150);

  const MyBuildingCard* card = MyGameFactory::createDemonstrationHeadquartersCard({});
  EXPECT_EQ(card->getUnlockLevel(), 0);
  EXPECT_EQ(card->getLimit(), 0);
}

}  // namespace
