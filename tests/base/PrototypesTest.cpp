/*
 * Exercises two prototype maps: one that places buildings by tap, drag and a confirming button,
 * and one that takes over an entity's parts when the entity is added.
 */
#include "base/prototypes/MyComplexMap.h"
#include "base/prototypes/NewMap.h"
#include "tests/base/BaseTest.h"

using PrototypesTest = BaseTest;

TEST_F(PrototypesTest, TheComplexMapBuildsOnFreeGroundOnly) {
  map->removeFromParent();
  MyComplexMap* complex = host->add(MyComplexMap::create("map/ditu002.tmx"), {});
  complex->centerView();
  const Ref<MyDeployBuildingButton> button(MyDeployBuildingButton::getComplexBuildingCard({}));
  complex->setDeployButton(button);
  frames(1);

  tap(winCenter());
  MyComplexBuilding* first = complex->getPlacing();
  ASSERT_TRUE(first);
  tap("buildsure.png");
  EXPECT_FALSE(complex->isFree(first->getPositionByTiled(), {1, 1}));

  const Point beside = winCenter() + Point{300, 0};
  tap(beside);
  ASSERT_NE(complex->getPlacing(), first);
  // The second building is dragged onto the first, so confirming is refused and it stays in
  // Placing.
  drag(beside, winCenter(), 10);
  tap("buildsure.png");
  EXPECT_EQ(complex->getPlacing()->mode, MyComplexBuilding::Mode::Placing);
}

TEST_F(PrototypesTest, AnEntitysDevicesAreInstalledWhenItReachesAMap) {
  NewCreateMap* ground = host->add(NewCreateMap::create("map/ditu002.tmx"), {});
  auto* entity = make<MyEntity>();
  // The part waits in the entity until addChild, which registers it with the map and moves the
  // entity to the part's tile (4, 9).
  entity->install(make<PartInterface>(Point{4, 9}, Size{2, 2}));
  EXPECT_TRUE(ground->parts.empty());

  ground->addChild(entity);
  EXPECT_EQ(ground->parts.size(), 1U);
  EXPECT_EQ(entity->getPosition(), ground->transTiledToMap({4, 9}));
}
