/*
 * Sets up defensive buildings and troops on a small simulated battlefield, lets battle time pass
 * and reads the effects: life lost, tiles walked, beams drawn, firing intervals. Buildings arrive
 * one at a time through build or as a whole map through layOut, which also brings the buffs that
 * neighbours give each other. Holds are judged by pace, which itself runs the clock, so the order
 * of the checks matters: each call moves the fight on by two seconds.
 */
#include "battle/Battlefield.h"
#include "battle/BeamStates.h"
#include "battle/DefendStates.h"
#include "data/MyGameInfo.h"
#include "tests/battle/FieldTest.h"

using namespace BuildingTag;

namespace {

// The anti-aircraft mount, the mine, and the buildings that hold troops or strengthen their neighbours.
class Towers : public FieldTest {
 protected:
  // Must run before a test builds one of these buildings, since build takes its figures from the
  // server's rows. The jammer's ability of 2 is the number of troops it holds at once.
  Towers() {
    auto& rows = MyGameInfo::getInstance()->serverBuildings.rows;
    std::ranges::find(rows, kJammer, &ServerBuilding::tag)->baseAbility = 2;

    // Both towers share this row. The ability of 50 shows as half pace under the freeze tower and
    // as a factor of 1.5 under the other.
    ServerBuilding tower;
    tower.width = tower.height = 2;
    tower.baseHealth = 1000;
    tower.baseRange = 5;
    tower.baseDamage = tower.baseAttackSpeed = 1;
    tower.baseAbility = 50;
    for (const int tag : {kFreezeTower, kAggrandizementTower}) rows.emplace_back(tower).tag = tag;
  }

  // A rifleman who cannot be killed, on his way to a far headquarters and blind to all else.
  Ref<MyUnit> walker(Point tile) {
    // Built just for an empty map. A test therefore calls this before its first building, or lays
    // out a headquarters itself; otherwise the walker has nothing to walk to.
    if (map->getBuildings().empty()) build(kHeadquarters, {55.5, 20.5});
    UnitBean* type = UnitBean::create(*typeOf(kRifleman));
    for (BehaviourDefinition& state : type->behaviours) {
      // Both masks are narrowed. If the troop could still engage other kinds, it might stop to
      // shoot at a tower and its pace would no longer show the hold alone.
      if (state.radar) state.radar->targetMask = state.radar->engageMask = TargetKind::kHeadquarters;
    }
    MyUnit* troop = deploy(type, tile);
    troop->setFullLife(1e6);
    return troop;
  }

  // Gives the tiles covered in two seconds, not in one, as a straight line from start to end. What
  // was measured before the call is two seconds old after it.
  float pace(const MyUnit& troop) {
    const Point start = troop.getTile();
    seconds(2);
    return start.distanceTo(troop.getTile());
  }

  // Counts holds, not troops: one troop held by two buildings has two beams.
  int beams() const {
    return static_cast<int>(std::ranges::count_if(
        map->getChildren(), [](const Node* node) { return node->getPictureName().starts_with("lightning"); }));
  }

  // The headquarters goes to the end of the list, so the test's own records keep their places in
  // getBuildings. The records are taken by value, which lets a test lay out the same list twice.
  void layOut(std::vector<BuildingBean> records, Battlefield::Rules::Buffs buffs = Battlefield::Rules::Buffs::All) {
    records.push_back({.tag = kHeadquarters, .sid = BuildingStateId::kWorking, .x = 50.5, .y = 50.5});
    map->removeFromParent();
    map = Battlefield::build(records, {.buffs = buffs});
    map->setHost(this);
    scene->addChild(map);
  }

  static BuildingBean at(int tag, float x, float y, int sid = BuildingStateId::kWorking) {
    BuildingBean record;
    record.tag = tag;
    record.sid = sid;
    record.x = x;
    record.y = y;
    return record;
  }

  // For buildings whose working state is a DefendState; the state is used without a check for
  // null.
  static float damageOf(const MyBattleBuilding* gun) {
    return gun->getState<DefendState>(BuildingStateId::kWorking)->weapon.damage;
  }
};

TEST_F(Towers, TheMountPrefersAnAircraftThatOneShotDoesNotKillAndKeepsIt) {
  build(kAntiAircraftMount, {20, 20});
  const auto onTheGround = dummy({22, 20}, TargetKind::kBunker);
  const auto weak = dummy({23, 20});
  const auto strong = dummy({24, 20});
  // A shot takes 52, as the other aircraft's fall from 100 to 48 shows, so with 51 this one would
  // die of a single shot. It is also the nearer of the two, so distance cannot explain the choice.
  weak->setLife(51);

  seconds(1.4F);
  EXPECT_FLOAT_EQ(strong->getLife(), 48);
  // One more interval of the mount. The target's 48 is now less than a shot as well, yet the mount
  // stays with it and the weak one keeps its 51.
  seconds(0.65F);
  EXPECT_FALSE(strong->isAlive());
  EXPECT_EQ(weak->getLife(), 51);
  seconds(1.4F);
  EXPECT_FALSE(weak->isAlive());
  EXPECT_EQ(onTheGround->getLife(), 100);
}

TEST_F(Towers, AJammerHoldsItsMostAndTakesTheNextWhenOneDies) {
  // The references keep the troops readable after they die and leave the map.
  const Ref<MyUnit> troops[] = {walker({10, 20}), walker({10, 21}), walker({10, 22})};
  build(kJammer, {10.5, 16.5});
  seconds(0.6F);
  EXPECT_EQ(beams(), 2);
  EXPECT_EQ(pace(*troops[0]), 0);

  troops[0]->hurt(2e6);
  // Time for the jammer to let go of the dead and take the third, which has been walking freely
  // until now.
  seconds(0.6F);
  EXPECT_EQ(beams(), 2);
  EXPECT_EQ(pace(*troops[1]), 0);
  EXPECT_EQ(pace(*troops[2]), 0);
  EXPECT_EQ(troops[0]->getParent(), nullptr) << "the fallen must not stay frozen";
}

TEST_F(Towers, AFreezeTowerSlowsAndHurtsUntilTheTroopIsOutOfRange) {
  const auto troop = walker({10, 20});
  const float usual = pace(*troop);
  // Placed by the troop's present tile, because measuring the usual pace has already moved it.
  build(kFreezeTower, troop->getTile() + Point{0, 3});
  seconds(2);
  EXPECT_NEAR(pace(*troop), usual / 2, 0.05F);
  EXPECT_LT(troop->getLife(), 1e6F);

  troop->setPosition(map->transTiledToMap({30, 20}));
  seconds(3);
  // Read before pace, so that the next two checks cover the same two seconds: full pace and no
  // further harm.
  const float life = troop->getLife();
  EXPECT_NEAR(pace(*troop), usual, 0.05F);
  EXPECT_EQ(troop->getLife(), life);
  EXPECT_EQ(beams(), 0);
}

TEST_F(Towers, TheFirstHoldLastsUntilTheLastHolderFallsAndIsThenUndoneExactly) {
  const std::pair<int, int> kOrders[] = {
      {kJammer, kJammer}, {kJammer, kFreezeTower}, {kFreezeTower, kJammer}, {kFreezeTower, kFreezeTower}};
  // So that no jammer below has the bit of a tower.
  for (int i = 0; i < 8; ++i) build(kJammer, {5.5, 5.5});

  for (const auto& [firstTag, secondTag] : kOrders) {
    SCOPED_TRACE(testing::Message() << firstTag << " then " << secondTag);
    clearField();
    const auto troop = walker({10, 20});
    const float usual = pace(*troop);
    auto* first = build(firstTag, troop->getTile() + Point{2, 3});
    seconds(1.1F);
    // The tile is taken anew, since a troop under a freeze tower has walked on at half pace.
    auto* second = build(secondTag, troop->getTile() + Point{2, -3});
    seconds(1.1F);
    EXPECT_EQ(beams(), 2);

    first->dispose();
    // The second holder keeps up the first one's effect. After a jammer and then a freeze tower
    // the troop still stands at 0, not at half pace, though just the freeze tower is left.
    EXPECT_NEAR(pace(*troop), firstTag == kJammer ? 0 : usual / 2, 0.05F);
    second->dispose();
    seconds(2);
    EXPECT_NEAR(pace(*troop), usual, 0.05F);
    EXPECT_EQ(beams(), 0);
  }
}

TEST_F(Towers, AJammerBeyondTheThirtySecondTakesOnlyFreeTroops) {
  // The thirty-two are cleared away at once, but the test relies on their still being counted,
  // which makes the next two the thirty-third and thirty-fourth.
  for (int i = 0; i < 32; ++i) build(kJammer, {5.5, 5.5});
  clearField();
  dummy({20, 20});
  build(kJammer, {23.5, 20.5});
  build(kJammer, {20.5, 23.5});
  seconds(2);
  // Both stand 3.5 tiles from the one troop. Whichever takes it first leaves nothing free for the
  // other.
  EXPECT_EQ(beams(), 1);
}

TEST_F(Towers, AMineIsArmedByAHitAndBlowsUpAfterItsFuse) {
  const Ref<MyBattleBuilding> mine = build(kMine, {20, 20});
  EXPECT_EQ(mine->getCurrentState()->getItem()->getPictureName(), "wall1c.png");
  const auto aside = dummy({21.6, 20});
  // Half of the mine's single point of life: enough to arm it, not enough to destroy it.
  mine->getState<BeAttackState>(BuildingStateId::kWorking)->beAttack(0.5F);
  seconds(3);
  EXPECT_FALSE(mine->isAlive());

  // Arrives when the mine no longer counts as alive, is unhurt a second later and is still caught
  // by the blast. Its 60000 outlast the 51510, so the exact harm can be read.
  const auto near = dummy({21, 20});
  near->setFullLife(60000);
  seconds(1);
  EXPECT_EQ(near->getLife(), 60000);
  seconds(3);
  EXPECT_EQ(near->getLife(), 60000 - 51510);
  EXPECT_EQ(aside->getLife(), 100);
}

TEST_F(Towers, ADepotSpeedsUpTheGunsWithinItsRangeUntilItFalls) {
  BuildingBean depot = at(kAmmunitionDepot, 20, 20);
  depot.level = 3;  // a fifth faster, three tiles
  layOut({depot, at(kAntiTankGun, 23, 20), at(kAntiTankGun, 20, 24), at(kAntiAircraftMount, 17, 20)});
  const auto buildings = map->getBuildings();
  // The first gun is three tiles from the depot and fires faster. The second, at four, is out of
  // range, and the mount keeps its 0.65 although it is as near as the first.
  EXPECT_FLOAT_EQ(buildings[1]->getTickInterval(), 1.3F / 1.2F);
  EXPECT_FLOAT_EQ(buildings[2]->getTickInterval(), 1.3F);
  EXPECT_FLOAT_EQ(buildings[3]->getTickInterval(), 0.65F);
  EXPECT_NE(findShown("attackRateBuffIcon.png"), nullptr);

  buildings[0]->dispose();
  EXPECT_FLOAT_EQ(buildings[1]->getTickInterval(), 1.3F);
  EXPECT_EQ(findShown("attackRateBuffIcon.png"), nullptr);

  depot.sid = BuildingStateId::kUnbuilt;
  layOut({depot, at(kAntiTankGun, 23, 20)});
  EXPECT_FLOAT_EQ(map->getBuildings()[1]->getTickInterval(), 1.3F);
}

TEST_F(Towers, AggrandizementMultipliesLifeSetsDamageAndGoesWithItsTower) {
  const std::vector base = {at(kAggrandizementTower, 20, 20), at(kAggrandizementTower, 24, 20),
                            at(kAntiTankGun, 22, 23), at(kMine, 22, 18)};
  layOut(base);
  const auto buildings = map->getBuildings();
  const MyBattleBuilding* gun = buildings[2];
  // The gun is in range of both towers. Life takes both factors, 50 to 112.5, while damage takes
  // one, 18 to 27. The towers and the mine gain nothing.
  EXPECT_FLOAT_EQ(lifeOf(gun), 50 * 1.5F * 1.5F);
  EXPECT_FLOAT_EQ(damageOf(gun), 18 * 1.5F);
  EXPECT_EQ(lifeOf(buildings[0]), 1000);
  EXPECT_EQ(lifeOf(buildings[3]), 1);

  gun->getState<BeAttackState>(BuildingStateId::kWorking)->beAttack(22.5F);
  // The hit leaves 90 of 112.5, and the loss of one tower divides that by 1.5 to give 60. Damage
  // falls back to 18 although the second tower still stands.
  buildings[0]->dispose();
  EXPECT_FLOAT_EQ(lifeOf(gun), 60);
  EXPECT_FLOAT_EQ(damageOf(gun), 18);

  layOut(base, Battlefield::Rules::Buffs::DepotsOnly);
  EXPECT_EQ(lifeOf(map->getBuildings()[2]), 50);
}

// The defences of the practice journey's own base, and what each does to the troops there.
TEST_F(Towers, InThePracticeFortressEachDefenceDoesItsPart) {
  const float usual = pace(*walker({10, 50}));
  clearField();
  const auto of = [](int tag, float x, float y, int level) {
    BuildingBean record = at(tag, x, y);
    record.level = level;
    return record;
  };
  const std::vector fortress = {
      of(kHeadquarters, 29.5, 29.5, 10),   of(kFreezeTower, 25.5, 33.5, 2),   of(kJammer, 29.5, 34.5, 3),
      of(kAggrandizementTower, 34, 34, 1), of(kAmmunitionDepot, 34, 30, 5),   of(kAntiTankGun, 37, 31, 2),
      of(kBunker, 33.5, 26.5, 2),          of(kAntiAircraftMount, 30, 25, 1), of(kMine, 32, 38, 2)};
  // Swapped by hand because layOut would add a second headquarters to the one in the fortress.
  map->removeFromParent();
  map = Battlefield::build(fortress, {.vaultProtects = false});
  map->setHost(this);
  scene->addChild(map);
  MyBattleBuilding* gun = map->getBuildingAt({37, 31});
  const float interval = gun->getTickInterval();
  const float life = lifeOf(gun);
  const float damage = damageOf(gun);

  // These two come first and get time to be caught, so that the jammer is full before the next
  // troop appears.
  const Ref<MyUnit> held[] = {walker({32, 36}), walker({33, 37})};
  seconds(0.6F);
  // The jammer, with its two, has no hold left for this one.
  const Ref<MyUnit> slowed = walker({21.5, 31.5});
  seconds(1.1F);
  EXPECT_NEAR(pace(*slowed), usual / 2, 0.05F);
  for (const Ref<MyUnit>& troop : held) EXPECT_EQ(pace(*troop), 0);

  const auto nearTheMine = dummy({32.5, 38}, TargetKind::kDefault);
  nearTheMine->setFullLife(100000);
  const Ref<MyBattleBuilding> mine = map->getBuildingAt({32, 38});
  mine->getState<BeAttackState>(BuildingStateId::kWorking)->beAttack(0.5F);
  seconds(3);
  EXPECT_FALSE(mine->isAlive());
  EXPECT_EQ(nearTheMine->getLife(), 100000 - 59060) << "the blast at level 2";

  // The strengthening and the quicker fire go with what gave them.
  map->getBuildingAt({34, 34})->dispose();
  // No time passes after the tower goes: the buff is taken back within dispose itself. The same
  // holds for the depot, whose level 5 had made the gun 1.3 times as quick.
  EXPECT_FLOAT_EQ(lifeOf(gun), life / 1.5F);
  EXPECT_LT(damageOf(gun), damage);
  map->getBuildingAt({34, 30})->dispose();
  EXPECT_FLOAT_EQ(gun->getTickInterval(), interval * 1.3F);
}

TEST_F(Towers, TheVaultAndTheDamagedLiaisonCentreAreNoTargetsAndNoPartOfTheDestruction) {
  BuildingBean vault = at(kVault, 20.5, 20.5);
  vault.arg0 = 700;
  layOut({vault, at(kVault, 30.5, 20.5, BuildingStateId::kUnbuilt),
          at(kDamagedLiaisonCentre, 20, 30, BuildingStateId::kAwaitingRepair)});
  // Of the four buildings just the headquarters added by layOut counts as alive, so its fall alone
  // brings the destruction to 1.
  EXPECT_EQ(std::ranges::count_if(map->getBuildings(), &MyBattleBuilding::isAlive), 1);
  EXPECT_EQ(map->getBuildingAt({20, 20})->getCurrentState()->getArg0(), 700);

  Battlefield::findHeadquarters(*map)->dispose();
  EXPECT_FLOAT_EQ(map->getDestroyRate(), 1) << "what cannot be destroyed must not be needed";
}

}  // namespace
