/*
 * Runs whole fights with troops described by short pieces of JSON, and checks where they walk,
 * what they shoot and what is left. The fixture turns the pieces into a type, puts the troop on
 * the map and advances the clock; the tests then read tiles and lives. Other tests hold the radar
 * search against a plain walk over the cells, send each type of the server at an outpost, and
 * count what is drawn. Chance comes from the shared Random, so a seed fixes a fight.
 */
#include "battle/UnitCardInfo.h"
#include "battle/troops/Bullets.h"
#include "battle/troops/MyUnitState.h"
#include "battle/troops/Radars.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/TQScrollView.h"
#include "tests/battle/FieldTest.h"

using namespace BuildingTag;

namespace {

// A bare member without braces, as is the bullet below, so that it can be joined with others
// inside a state.
constexpr const char* kRadar = R"("rd": {"srd": {"br": 1}})";
constexpr const char* kBullet = R"("bt": {"abi": {"bd": 30, "at": 0.2}})";

// Gives two states, the walk named by kind and the attack "as". Both get the radar: the walk needs
// it to find its way and know when to stop, the attack to choose what to hit. With "mta" and a
// speed of 1 the result starts with "mta": {"bs": 1, "rd": ...}.
std::string walker(std::string_view kind, std::string_view members) {
  return strf(R"("%s": {%s, %s}, "as": {%s, %s})", kind, members, kRadar, kRadar, kBullet);
}

// The ring walk cell by cell, which the occupancy grid's bit index must reproduce.
MyBattleBuilding* walkRings(const MyBattleMap& map, Point u, int firstRing, float end, auto accepts) {
  MyBattleBuilding* found = nullptr;
  // The first hit stays, so among buildings on one ring the order of the four sides below decides.
  // Cells outside the map are asked for too.
  const auto visit = [&](int x, int y) {
    MyBattleBuilding* building = map.getOccupancy().at(x, y);
    if (!found && building && building->isAlive() && accepts(*building)) found = building;
  };
  // Cuts towards zero, not down, so -0.5 becomes 0. Tiles just outside the map depend on this.
  const auto cut = [](float value) { return static_cast<int>(value); };
  // The bounds compare whole cells with the uncut position. At x = 30 a side of ring 1 has the
  // cells 29 and 30, at 30.5 it has 29, 30 and 31. Ring 0 visits the troop's own cell if x or y
  // has a fraction, and nothing if both are whole.
  for (int r = firstRing; r < end && !found; ++r) {
    for (int x = cut(u.x - r); x < u.x + r; ++x) visit(x, cut(u.y) - r);
    for (int y = cut(u.y - r); y < u.y + r; ++y) visit(cut(u.x) + r, y);
    for (int x = cut(u.x + r); x > u.x - r; --x) visit(x, cut(u.y) + r);
    for (int y = cut(u.y + r); y > u.y - r; --y) visit(cut(u.x) - r, y);
  }
  return found;
}

class Troops : public FieldTest {
 protected:
  // The column of walls stands between the three buildings and the side from which walking troops
  // come, so they have to break it, jump it or shoot over it.
  void buildOutpost() {
    build(kHeadquarters, {29.5, 29.5}, 3);
    build(kBunker, {33.5, 29.5}, 2);
    build(kAntiTankGun, {30, 34}, 2);
    for (int y = 25; y <= 35; ++y) build(kWall, {36, y}, 2);
  }

  MyUnit* sendAtOutpost(UnitBean* type, int level) {
    const auto button = type->deployButton.kind;
    // A shot lands in the middle of the outpost, the others start at x = 43 with y from 28 to 32.
    // The draw comes from the shared Random, so the seed must be set before the first troop is
    // sent.
    const Point tile =
        button == DeployButtonDefinition::Kind::Shot ? Point{30, 30} : Point{43, 28 + Random::unit() * 4};
    MyUnit* troop = MyUnit::createObj(type, level);
    troop->setPosition(map->transTiledToMap(tile));
    // Set before addUnit, as for the bomber below, which already stands at its starting point when
    // addUnit returns.
    troop->getCurrentState()->setCourse(map->transTiledToMap({35, 30}), map->transTiledToMap({26, 30}));
    map->addUnit(troop, tile);
    return troop;
  }
};

TEST_F(Troops, WalksAtItsTargetButShootsTheWallInTheWayFirst) {
  const auto* barracks = build(kBarracks, {20.5, 20.5});
  const auto* wall = build(kWall, {26, 20});
  const MyUnit* troop = deploy(typeWith(walker("mta", R"("bs": 1)")), {30, 20});

  // At one tile a second the troop needs three seconds to come within a tile of the wall. One shot
  // of 30 then leaves 15 of its 45.
  seconds(3.5F);
  EXPECT_NEAR(troop->getTile().x, 27, 0.1);
  EXPECT_EQ(lifeOf(wall), 15);
  EXPECT_EQ(lifeOf(barracks), 100);

  seconds(12);
  EXPECT_FALSE(wall->isAlive());
  EXPECT_FALSE(barracks->isAlive());
  // With both buildings gone there is no target left, and the troop must stand still, not wander
  // on.
  const Point rest = troop->getTile();
  seconds(2);
  EXPECT_EQ(troop->getTile(), rest);
}

TEST_F(Troops, EveryWalkCoversItsStepInOneTick) {
  build(kOilRefinery, {10, 20});
  // Each kind of walk gets the same speed of 2, so each must be at 48 after a second, whatever its
  // "ar". The refinery is 40 tiles off, too far to stop them.
  for (const std::string& states : {walker("mta", R"("bs": 2)"), walker("fxmta", R"("bs": 2)"),
                                    walker("rmta", R"("bs": 2, "ar": 0.25)"), walker("rmta", R"("bs": 2, "ar": 0)")}) {
    const MyUnit* troop = deploy(typeWith(states), {50, 20});
    seconds(1);
    EXPECT_NEAR(troop->getTile().x, 48, 0.15) << states;
  }
}

TEST_F(Troops, AJumperLeapsOverTheWall) {
  const auto* refinery = build(kOilRefinery, {20, 20});
  const auto* wall = build(kWall, {24, 20});
  const MyUnit* troop = deploy(typeWith(walker("mja", R"("bs": 1, "jr": 5)")), {27, 20});
  // Walking at speed 1 would bring it to 25.5 at best, so 22 shows the leap of five tiles. The
  // wall is untouched and the refinery has taken one shot.
  seconds(1.5F);
  EXPECT_NEAR(troop->getTile().x, 22, 0.15);
  EXPECT_EQ(lifeOf(wall), 45);
  EXPECT_EQ(lifeOf(refinery), 70);
}

TEST_F(Troops, AMovingAttackFiresWithoutStopping) {
  build(kOilRefinery, {10, 20});
  const auto* wall = build(kWall, {29, 21});
  // The same walk serves twice, as the troop's plain walk and as the part of "ma" that carries it
  // along while it fires.
  const std::string walk = strf(R"("mta": {"bs": 1, %s})", kRadar);
  const MyUnit* troop =
      deploy(typeWith(strf(R"(%s, "ma": {%s, %s, "ms": {%s}})", walk, kRadar, kBullet, walk)), {30, 20});
  // Two tiles in two seconds is the full speed, although the wall's 45 took at least two shots of
  // 30 in that time.
  seconds(2);
  EXPECT_FALSE(wall->isAlive());
  EXPECT_NEAR(troop->getTile().x, 28, 0.1);
}

TEST_F(Troops, ADefinitionWithPartsMissingDoesNothing) {
  const auto* wall = build(kWall, {21, 20});
  build(kOilRefinery, {10, 20});
  // In turn: a walk without an attack, an attack without a bullet, a moving attack without its
  // walk, two empty states, and a bullet with the picture "none.png". The wall is one tile away,
  // in range of a whole definition.
  for (const std::string& states : {strf(R"("mta": {"bs": 1, %s})", kRadar), strf(R"("as": {%s})", kRadar),
                                    strf(R"("ma": {%s, %s})", kRadar, kBullet), std::string(R"("dc": {}, "lt": {})"),
                                    strf(R"("as": {%s, "bt": {"aba": {"bd": 9, "sf": "none.png"}}})", kRadar)}) {
    deploy(typeWith(states), {22, 20});
  }
  seconds(3);
  EXPECT_EQ(lifeOf(wall), 45);
}

TEST_F(Troops, ABomberCrossesTheMapAndSpreadsItsLoadOverItsLine) {
  std::vector<MyBattleBuilding*> walls;
  // One wall in each row, so the fallen ones mark where the bombs came down. The tiny splash keeps
  // a bomb from taking the neighbours too.
  for (int y = 5; y < 25; ++y) walls.push_back(build(kWall, {10, y}));
  const Ref<MyUnit> plane =
      MyUnit::createObj(typeWith(R"("dc": {"bs": 4, "dc": 4, "bt": {"abi": {"bd": 99, "sr": 0.01}}})"), 1);
  plane->getCurrentState()->setCourse(map->transTiledToMap({10, 10}), map->transTiledToMap({10, 18}));
  map->addUnit(plane, {10, 10});
  EXPECT_THAT(plane->getTile(), IsNearTile(10, -15));

  // From y = -15 to 75 is 90 tiles, 22.5 seconds at speed 4. The plane has then left the map, and
  // the reference above keeps it readable.
  seconds(24);
  std::vector<float> craters;
  for (const auto* wall : walls) {
    if (!wall->isAlive()) craters.push_back(wall->getTile().y);
  }
  // Stops the test here if nothing fell, since front and back need at least one entry.
  ASSERT_FALSE(craters.empty());
  EXPECT_THAT(craters, testing::Each(testing::AllOf(testing::Ge(10), testing::Le(19))));
  EXPECT_NEAR(craters.back() - craters.front(), 6.5, 0.6);
  EXPECT_THAT(plane->getTile(), IsNearTile(10, 75));
  EXPECT_FALSE(plane->getParent());
  EXPECT_TRUE(map->getTroops().empty());
}

TEST_F(Troops, ARocketCanBeShotOnlyAsItDropsAndLeavesNoTombstoneOtherwise) {
  typeOf(kRocket);
  const Ref<UnitBean> type = typeWith(R"("lt": {"ber": 3, "bt": {"abi": {"bd": 60, "sr": 3}}})");
  const auto* barracks = build(kBarracks, {20.5, 20.5});
  const Ref<MyUnit> rocket = deploy(type, {21, 21});
  EXPECT_LE(std::max(std::abs(rocket->getTile().x - 21), std::abs(rocket->getTile().y - 21)), 1.5);
  const Ref<MyUnit> shotDown = deploy(type, {21, 21});
  shotDown->oilPaid = 7;

  // Both rockets are on the map, but a search for what the mount may shoot finds neither yet. Half
  // a second later it finds the first one sent.
  seconds(1.5F);
  EXPECT_FALSE(map->getTroops().findInRange({21, 21}, 5, TargetKind::kAntiAircraftMount));
  seconds(0.5F);
  EXPECT_EQ(map->getTroops().findInRange({21, 21}, 5, TargetKind::kAntiAircraftMount), rocket);
  shotDown->hurt(999);

  seconds(3);
  // A single load of 60 came down. Had the rocket that was shot down struck as well, 120 would
  // have destroyed the barracks.
  EXPECT_EQ(lifeOf(barracks), 40);
  EXPECT_FALSE(rocket->getParent());
  EXPECT_EQ(std::ranges::count(map->getChildren(), kTombstone, &Node::getTag), 1);
}

TEST_F(Troops, ASplashHurtsEachBuildingInItsSquareOnce) {
  const auto* target = build(kOilRefinery, {20, 20});
  const auto* corner = build(kWall, {18, 18});
  const auto* outside = build(kWall, {17, 20});
  deploy(typeWith(strf(R"("as": {%s, "bt": {"abi": {"bd": 10, "sr": 2}}})", kRadar)), {22.2, 20.2});
  // The corner wall is two tiles off on both axes, about 2.8 in a straight line, so a circle of
  // radius 2 would miss it. The refinery loses 10 once, however many cells of the square it fills.
  seconds(0.5F);
  EXPECT_EQ(lifeOf(target), 90);
  EXPECT_EQ(lifeOf(corner), 35);
  EXPECT_EQ(lifeOf(outside), 45);
}

TEST_F(Troops, EachShootsAtItsOwnLevelAndASpentBulletGoes) {
  const Ref<UnitBean> type = typeWith(strf(R"("as": {%s, "bt": {"abi": {"bd": 10, "udr": 1, "at": 0.2}}})", kRadar));
  const auto* refinery = build(kOilRefinery, {20, 20});
  deploy(type, {22, 20}, 3);
  deploy(type, {22, 20}, 1);
  const BulletLayer& bullets = map->getBulletLayer(BattleZ::kOverBuildings);
  // Both have fired by the time deploy returns; no time has passed.
  EXPECT_EQ(bullets.getBulletCount(), 2);
  seconds(0.5F);
  // The two share one type, but the level 3 bullet does 40, which is 10 doubled twice, and the
  // level 1 bullet 10.
  EXPECT_EQ(lifeOf(refinery), 100 - 40 - 10);

  // The third volley's second bullet finds its target gone.
  seconds(6);
  EXPECT_FALSE(refinery->isAlive());
  EXPECT_EQ(bullets.getBulletCount(), 0);
}

// Drawn frames give the spent shots back to the pool, from which the next volleys take them; a map that goes with
// shots in the air ends them, and they hurt nothing more.
TEST_F(Troops, SpentShotsAreTakenAgainAndGoWithTheirMap) {
  const Ref<UnitBean> type = typeWith(strf(R"("as": {%s, "bt": {"abi": {"bd": 10, "at": 0.5}}})", kRadar));
  const Ref<MyBattleBuilding> refinery = build(kOilRefinery, {20, 20});
  deploy(type, {22, 20});
  // Draws after each tick, which plain seconds does not promise and the return of spent shots
  // depends on. 3.75 seconds make 225 frames.
  const auto drawnSeconds = [](float time) {
    for (int frame = 0; frame < std::lround(time * 60); ++frame) {
      frames(1);
      Director::getInstance()->draw();
    }
  };
  drawnSeconds(3.75F);
  EXPECT_EQ(lifeOf(refinery), 100 - 4 * 10);
  EXPECT_EQ(map->getBulletLayer(BattleZ::kOverBuildings).getBulletCount(), 0);

  drawnSeconds(0.5F);
  EXPECT_EQ(map->getBulletLayer(BattleZ::kOverBuildings).getBulletCount(), 1);
  // Held, as a scene on its way out may be.
  const Ref<MyBattleMap> gone = map;
  // Takes the old map off the field with a shot in the air. The shot would have landed within the
  // next second, but the refinery stays at 60.
  clearField();
  drawnSeconds(1);
  EXPECT_EQ(lifeOf(refinery), 100 - 4 * 10);
}

TEST_F(Troops, TheRadarPicksTheNearestOfItsKindsAndTheEarlierOfTwo) {
  build(kWall, {31, 30});
  const auto* first = build(kOilRefinery, {35, 30});
  build(kSteelMill, {25, 30});
  const auto* gun = build(kAntiTankGun, {30, 40});
  // Searches from the same tile each time. The refinery and the mill are both five tiles away, on
  // opposite sides, and the refinery must win: the ring walk takes the right side before the left.
  const auto search = [&](int mask) {
    return SimpleRadar::getRadar({.targetMask = mask}, 1)->searchTarget(*map, {30, 30});
  };
  EXPECT_EQ(search(TargetKind::kAnyButWalls), first);
  EXPECT_EQ(search(TargetKind::kAntiTankGun), gun);
  EXPECT_EQ(search(TargetKind::kJammer), nullptr);
}

TEST_F(Troops, ACurvedRadarShootsOverWallsOnceUnlocked) {
  const auto* wall = build(kWall, {31, 30});
  const auto* gun = build(kAntiTankGun, {33, 30});
  const RadarDefinition curved{.kind = RadarDefinition::Kind::Curved, .range = {2.7F}, .curvedUnlockLevel = 10};
  // One level short of the unlocking the radar still takes the nearer wall; at level 10 it passes
  // over it to the gun.
  EXPECT_EQ(SimpleRadar::getRadar(curved, 9)->enemyInRange(*map, {30, 30}), wall);
  EXPECT_EQ(SimpleRadar::getRadar(curved, 10)->enemyInRange(*map, {30, 30}), gun);
  // Its range is cut to whole tiles.
  EXPECT_EQ(SimpleRadar::getRadar(curved, 10)->enemyInRange(*map, {29.2, 30}), wall);
}

TEST_F(Troops, TheRingSearchFindsWhatACellByCellWalkFinds) {
  // Twenty by twenty places, each with one larger building or two walls, so at least 400
  // buildings. The random shifts of the walls leave gaps of changing shape.
  for (int x = 1; x < 59; x += 3) {
    for (int y = 1; y < 59; y += 3) {
      if (Random::below(12) == 0) {
        build(Random::below(2) == 0 ? kOilRefinery : kAntiTankGun, {x, y});
      } else {
        build(kWall, {x - 1, y - Random::below(2)});
        build(kWall, {x + Random::below(2), y + 1});
      }
    }
  }
  for (int trial = 0; trial < 600; ++trial) {
    // Fallen buildings stay in the test this way: the search must pass over them just as the plain
    // walk does.
    if (trial % 5 == 0) map->getBuildings()[Random::below(400)]->disposeNoFx();
    // In quarters, so that whole and half tiles occur too, and out to where troops may land.
    const Point tile{Random::below(256) / 4.0 - 2, Random::below(256) / 4.0 - 2};
    const int kinds = std::array{TargetKind::kAny, TargetKind::kAnyButWalls, TargetKind::kResource}[trial % 3];
    const RadarDefinition definition{
        .range = {Random::below(16) / 2.F + 0.5F}, .targetMask = kinds, .engageMask = kinds};
    const SimpleRadar radar(definition, definition.range.base);
    const auto wanted = [&](const MyBattleBuilding& building) { return (building.getTargetKind() & kinds) != 0; };
    const auto shootable = [&](const MyBattleBuilding& b) { return wanted(b) && radar.reaches(b, tile); };

    // The search for a goal starts at ring 1 and needs no more than 70: from -2 to the last cell,
    // 59, is 61. The shot starts at ring 0 and goes one ring past the range, leaving the exact
    // distance to reaches.
    ASSERT_EQ(radar.searchTarget(*map, tile), walkRings(*map, tile, 1, 70, wanted)) << trial;
    ASSERT_EQ(radar.enemyInRange(*map, tile), walkRings(*map, tile, 0, radar.getAttackRange() + 1, shootable)) << trial;
  }
}

// The fixture also fails on any picture or sound that a type names and that does not exist.
TEST_F(Troops, EveryTypeOfTheServerBringsDownAnOutpost) {
  for (UnitBean* type : MyGameInfo::getInstance()->unitBeans) {
    SCOPED_TRACE(type->spriteFileName);
    clearField();
    buildOutpost();
    // Left over from the type before, the count would end the wait below at once. It must be
    // exactly 1 afterwards, so a victory is not reported twice either.
    victories = 0;
    type->loadBattleTexture();
    for (int count = 0; count < 4; ++count) EXPECT_TRUE(sendAtOutpost(type, 10)->getFrame());
    for (int second = 0; second < 40 && victories == 0; ++second) seconds(1);
    EXPECT_EQ(victories, 1);
    EXPECT_LE(type->attackInterval.at(1), 2) << "it would be removed before the tick that leaves its tombstone";
    EXPECT_TRUE(UnitCardInfo::getUnitCardInfo(*type, 1, false));
  }
}

TEST_F(Troops, TheSameSeedGivesTheSameFight) {
  const auto fight = [&](int seed) {
    // Comes before the first troop, whose starting tile already takes from Random.
    Random::seed(seed);
    clearField();
    buildOutpost();
    for (const int cardId : {kRifleman, kRifleman, kStuart, kDiveBomber, kRocket, kStuart}) {
      sendAtOutpost(typeOf(cardId), 1);
      frames(7);
    }
    seconds(12);
    std::vector<float> outcome;
    for (const MyBattleBuilding* building : map->getBuildings()) outcome.push_back(lifeOf(building));
    // Lives and rows of the surviving troops follow those of the buildings, so a different number
    // of survivors also makes the outcomes differ.
    for (const MyUnit* troop : map->getTroops()) outcome.insert(outcome.end(), {troop->getLife(), troop->getTile().y});
    return outcome;
  };
  const std::vector<float> first = fight(5);
  EXPECT_EQ(fight(5), first);
  // Shows that the outcome depends on the seed at all; without it the check above would prove
  // little.
  EXPECT_NE(fight(6), first);
}

TEST_F(Troops, HealthBarsAreDrawnButBreakNoBatches) {
  const auto addRank = [&](int x) {
    for (int y = 25; y < 35; ++y) {
      // The hit leaves the wall damaged, so that the count includes walls with something to show
      // on their bars.
      as<BeAttackState>(build(kWall, {x, y})->getCurrentState())->beAttack(1);
      deploy(typeOf(kRifleman), {x + 3, y});
    }
    const DrawList& list = Director::getInstance()->draw();
    return std::pair(list.quads().size(), list.batches().size());
  };
  // The first rank sets the measure, with all the batches that its pictures and bars need. The
  // second adds four quads in each of its ten rows but no batch.
  const auto [quads, batches] = addRank(28);
  EXPECT_EQ(addRank(29), std::pair(quads + 4 * 10, batches));
}

TEST_F(Troops, ATroopsBarHidesWithItAndIsGoneOnceItDies) {
  MyUnit* troop = deploy(typeOf(kRifleman), {30, 30});
  const auto quads = [] { return Director::getInstance()->draw().quads().size(); };
  const size_t shown = quads();
  troop->setHidden(true);
  EXPECT_EQ(quads(), shown - 1);
  troop->setHidden(false);
  EXPECT_EQ(quads(), shown);
  // The result is false for the blow that kills. No time passes before the next drawing, so the
  // bar must go with the death itself.
  EXPECT_FALSE(troop->hurt(troop->getLife() + 1));
  EXPECT_EQ(quads(), shown - 1) << "the troop fades without its bar";
}

TEST_F(Troops, ACardTellsOfTheBehaviours) {
  // At level 4 the curved shot is still marked as locked until level 5; the second card, at 5,
  // shows it as unlocked.
  scene->addChild(UnitCardInfo::getUnitCardInfo(*typeOf(17), 4, false));
  for (const char* text : {"移动速度:11", "攻击范围:5.00格", "攻击伤害:301", "曲线攻击（5级解锁）", "主要目标："}) {
    EXPECT_TRUE(findShown(text)) << text;
  }
  // Without this the speed on the first card would still be found, and the last check, that the
  // compact card leaves it out, would fail.
  scene->removeAllChildren();
  scene->addChild(UnitCardInfo::getUnitCardInfo(*typeOf(17), 5, true));
  EXPECT_TRUE(findShown("曲线攻击（已解锁）"));
  EXPECT_FALSE(findShown("移动速度"));
}

}  // namespace
