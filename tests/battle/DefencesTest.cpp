/*
 * Lets defences, a mine and lootable buildings work against dummies that only stand there, then
 * reads life and stock. Time passes through seconds(), and the waits end between two shots so that
 * the number of hits is certain. The loot tests hit a building's state directly and follow the oil
 * and iron in the shared MyGameInfo.
 */
#include "base/BuildingKind.h"
#include "battle/DefendStates.h"
#include "battle/MineStates.h"
#include "battle/ResourceStates.h"
#include "data/MyGameInfo.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "tests/battle/FieldTest.h"

using namespace BuildingTag;

namespace {

using Defences = FieldTest;

TEST_F(Defences, ABunkerKeepsTheFirstTroopThatItCanHitUntilThatDies) {
  build(kBunker, {20.5, 20.5});
  // Six tiles from the bunker and the first to arrive, so it would be the target if it were within
  // reach.
  const auto atTheEdge = dummy({26.5, 20.5});
  const auto outOfSight = dummy({22, 20}, TargetKind::kAntiAircraftMount);
  const auto first = dummy({25, 20});
  const auto nearer = dummy({22, 21});

  seconds(6.5F);
  EXPECT_EQ(first->getLife(), 100 - 6 * 16);
  EXPECT_EQ(nearer->getLife(), 100);
  // The seventh shot kills the first troop, which had 4 life left, and the eighth takes 16 from
  // the nearer one.
  seconds(2);
  EXPECT_FALSE(first->isAlive());
  EXPECT_EQ(nearer->getLife(), 84);
  EXPECT_EQ(atTheEdge->getLife(), 100);
  EXPECT_EQ(outOfSight->getLife(), 100);
}

TEST_F(Defences, ABunkerLosesAShotWhenItsTargetGetsAwayAndFiresNoMoreAsARuin) {
  auto* bunker = build(kBunker, {20.5, 20.5});
  const auto runner = dummy({25, 20});
  const auto other = dummy({22, 21});
  seconds(1.5F);
  // The second shot is already meant for the runner and is lost. The third goes to the other
  // troop, whose life falls to 84.
  runner->setPosition(map->transTiledToMap({40, 20}));
  seconds(1);
  EXPECT_EQ(other->getLife(), 100);
  seconds(1);
  EXPECT_EQ(other->getLife(), 84);

  seconds(0.6F);  // in the middle of a shot
  bunker->dispose();
  seconds(3);
  EXPECT_EQ(other->getLife(), 84);
}

TEST_F(Defences, AGunTurnsAndHurtsTheGroundTroopsAroundItsTarget) {
  const auto* gun = build(kAntiTankGun, {20, 20}, 2);
  EXPECT_EQ(gun->getCurrentState()->getItem()->getPictureName(), "antiTankfld (0).png");
  // The blast reaches the troop 0.8 tiles from the target but not the one 1.1 away, nor the flier
  // right above.
  const auto target = dummy({30.2, 20});
  const auto beside = dummy({31, 20});
  const auto apart = dummy({30.2, 21.1});
  const auto above = dummy({30.2, 20}, TargetKind::kAntiAircraftMount);

  seconds(2.55F);
  EXPECT_FLOAT_EQ(target->getLife(), 100 - 37.8F);
  EXPECT_FLOAT_EQ(beside->getLife(), 100 - 37.8F);
  EXPECT_EQ(apart->getLife(), 100);
  EXPECT_EQ(above->getLife(), 100);
  EXPECT_EQ(gun->getCurrentState()->getItem()->getPictureName(), "antiTankfrd (0).png");
  EXPECT_EQ(lifeOf(gun), 50);
}

TEST_F(Defences, AGarrisonStrengthensTheGoldBunker) {
  auto* bunker = build(kGoldBunker, {20.5, 20.5});
  StationArmy garrison{.currentStationTypeCount = 1};
  garrison.slots[0] = {.count = 3, .life = 100, .damage = 10, .station = true};
  bunker->setStationArmy(garrison);
  bunker->setLevel(10);

  // Read after both the garrison and the level are set, so the figures hold the effect of both.
  const Weapon& weapon = bunker->getState<DefendState>(BuildingStateId::kWorking)->weapon;
  EXPECT_FLOAT_EQ(weapon.damage, 696);
  EXPECT_FLOAT_EQ(weapon.range, 6.5625);
  EXPECT_FLOAT_EQ(lifeOf(bunker), 6740);
}

TEST_F(Defences, AMineIsArmedByAHitAndGoesOffOnceUnderAGroundTroop) {
  // Given to both states, so that the hiding one can hand over to the one that blows up.
  constexpr int kArmed = 567;
  auto* disguise = HideState::create(BuildingStateId::kWorking, Sprite::create(), kArmed);
  auto* mine = make<MyBattleBuilding>(*BuildingKind::find(kMine), kMine, disguise);
  mine->addState(BlewState::create(kArmed, {}, Sprite::create(), 60, 1.5F, 0.2F));
  mine->setPositionByTiled({20, 20});
  map->addChild(mine);

  const auto flier = dummy({20, 20}, TargetKind::kAntiAircraftMount);
  EXPECT_FALSE(disguise->beAttack(0.5F));
  seconds(1);
  // The hit alone makes the mine count as dead, yet it stays in its hiding state while only a
  // flier is over it.
  EXPECT_FALSE(mine->isAlive());
  EXPECT_EQ(mine->getCurrentState()->getId(), BuildingStateId::kWorking);

  const auto walker = dummy({21, 20});
  seconds(2);
  EXPECT_EQ(walker->getLife(), 40);
  EXPECT_EQ(flier->getLife(), 100);
}

// Supplies a counter for oil only, which lets the tests tell what is recorded with a counter from
// what is recorded without one.
class Loot : public FieldTest {
 protected:
  MyAtlasNumber* getLootCounter(int type) const override {
    return type == ResourceType::kOil ? oilLeft.get() : nullptr;
  }

  MyGameInfo& game = *MyGameInfo::getInstance();
  Ref<MyAtlasNumber> oilLeft = MyAtlasNumber::create();
};

TEST_F(Loot, AProducerGivesTheShareOfItsLootThatItLosesOfItsLife) {
  game.setOil(0);
  // More than it can hold, which is 1000.
  auto* store = as<ResourceBeAttackState>(build({.tag = kOilRefinery, .arg0 = 5000}, {20, 20})->getCurrentState());
  // The 5000 is cut to 1000, of which 30% can be taken. Losing 50 of 100 life then gives half of
  // that, 150, and leaves 850 in the store.
  EXPECT_FLOAT_EQ(game.robberOil, 300);
  oilLeft->setNumberNoFx(game.robberOil);
  const int children = map->getChildCount();

  EXPECT_TRUE(store->beAttack(50));
  EXPECT_EQ(game.getOil(), 150);
  EXPECT_FLOAT_EQ(oilLeft->getTargetNumber(), 150);
  EXPECT_FLOAT_EQ(store->getArg0(), 850);
  seconds(2);
  EXPECT_EQ(map->getChildCount(), children) << "the fountain stays";

  // The amount asked for is far too large, so only the 150 still open to loot is handed over.
  store->beRobberResource(9999999);
  EXPECT_EQ(game.getOil(), 300);
  // A shell that lands after the victory must not put anything back.
  store->beAttack(10);
  EXPECT_EQ(game.getOil(), 300);
  EXPECT_EQ(game.deltaOil, 0);
}

TEST_F(Loot, AStrengthenedHeadquartersTakesNothingFromTheAttacker) {
  game.setOil(500);
  game.enemyOil = 1000;
  auto* stores = as<BeAttackState>(build(kHeadquarters, {29.5, 29.5})->getCurrentState());
  oilLeft->setNumberNoFx(game.robberOil);
  // Life above the usual 100 shields the stock: the first hit leaves 125 and yields nothing. The
  // second leaves 75, a quarter below 100, and yields a quarter of 300.
  stores->setLife(150);

  stores->beAttack(25);
  EXPECT_EQ(game.getOil(), 500);
  EXPECT_EQ(game.deltaOil, 0);
  stores->beAttack(50);
  EXPECT_EQ(game.getOil(), 575);
}

TEST_F(Loot, TheHeadquartersIsRobbedOfTheDefendersStockAndItsFallWins) {
  game.setOil(0);
  game.setIron(0);
  // Has to be set before the building is made, since the lootable 300 and 600 are 30% of these
  // stocks.
  game.enemyOil = 1000;
  game.enemyIron = 2000;
  auto* stores = as<BeAttackState>(build(kHeadquarters, {29.5, 29.5})->getCurrentState());
  oilLeft->setNumberNoFx(game.robberOil);

  EXPECT_TRUE(stores->beAttack(25));
  EXPECT_EQ(game.getOil(), 75);
  // The blow exceeds the 75 life left, but the loot stops at the full 300. False tells that the
  // building fell.
  EXPECT_FALSE(stores->beAttack(500));
  EXPECT_EQ(game.getOil(), 300);
  EXPECT_FLOAT_EQ(game.enemyOil, 700);
  EXPECT_FLOAT_EQ(game.deltaOil, -300);
  // This battle has no steel counter, so no loss of steel is recorded.
  EXPECT_EQ(game.getIron(), 600);
  EXPECT_EQ(game.deltaIron, 0);
  EXPECT_EQ(victories, 1);
}

}  // namespace
