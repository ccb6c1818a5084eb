/*
 * Checks the life of a home building from its card and its placing to selling, collecting,
 * healing, upgrading and combining. The tests set catalogue rows first, then add a building from a
 * record or place one through the host, fetch the state they need by its id and drive it by direct
 * calls, taps or passing seconds. Results are read from the map, the player's stores, the placed
 * counts and the pictures shown. Many expected numbers follow from the rows and clock set at the
 * top of a test, so these change together.
 */
#include "base/BuildingKind.h"
#include "base/CampTraningState.h"
#include "base/CollectState.h"
#include "base/DefenceStates.h"
#include "base/MyBuildingCard.h"
#include "base/MyContinueTiledSprite.h"
#include "base/PlacingStates.h"
#include "base/WallStates.h"
#include "base/dialogs/BuildingDialogs.h"
#include "data/rules/ProducerTable.h"
#include "framework/util/NTPTime.h"
#include "framework/widgets/TQScrollView.h"
#include "tests/base/BaseTest.h"

namespace {

using namespace BuildingTag;
using namespace BuildingStateId;

class HomeBuildingTest : public BaseTest {
 protected:
  // Takes the step of the build button directly. The copy must still have its placing state, as
  // the result of getState is used unchecked.
  static void confirm(MyBuilding* copy) { copy->getState<ReadyToBuild>(kPlacing)->toBuildCallback(); }
  // Null once no further copy is being placed, which is how a test sees that the limit is reached.
  MyBuilding* nextCopy() const { return as<MyBuilding>(map->getBuildItem()); }
  MyBuilding* addWall(int x, int y, int level = 1) const {
    MyBuilding* wall = add({.tag = kWall, .level = level, .x = static_cast<float>(x), .y = static_cast<float>(y)});
    // Works out the picture from the walls around, which needs the wall to be on the map already.
    as<MyContinueTiledSprite>(wall->getNormalImage())->updateLoc(true);
    return wall;
  }
};

TEST_F(HomeBuildingTest, EveryKindHasItsPicturesBarAndPages) {
  // The loop expects nothing by itself; it runs each kind through its transition, info page, level
  // change and pictures. Removing the building frees the tile for the next kind.
  for (const BuildingKind& kind : BuildingKind::all()) {
    SCOPED_TRACE(kind.tag);
    MyBuilding* building = add({.tag = kind.tag, .x = 30, .y = 30});
    building->showCurrentTransition();
    building->infoCallBack();
    building->updateLevel();
    for (const Look& look : {kind.portrait, kind.shop.card, kind.shop.preview}) look.create();
    frames(1);
    building->removeFromParent();
  }
  EXPECT_EQ(MyGameFactory::createBuildingByBean({.tag = 49}), nullptr);
}

// Pages with nothing but a picture and a story, which need not be scrolled to be read whole.
TEST_F(HomeBuildingTest, AShortPageShowsWholeInItsWindow) {
  // Searches depth first and returns the first scroll view, or null. It is a std::function because
  // the lambda has to call itself by name.
  const std::function<TQScrollView*(Node&)> findView = [&](Node& node) -> TQScrollView* {
    if (auto* view = as<TQScrollView>(&node)) return view;
    for (Node* child : node.getChildren()) {
      if (TQScrollView* view = findView(*child)) return view;
    }
    return nullptr;
  };
  for (const int tag : {kHeadquarters, kPineTree, kSmallStone, kMediumStone, kLargeStone}) {
    SCOPED_TRACE(tag);
    MyBuilding* building = add({.tag = tag, .x = 30, .y = 30});
    TQScrollView* view = findView(*createInfoDialog(*building));
    ASSERT_TRUE(view);
    // A map as large as its window leaves nothing to scroll.
    EXPECT_EQ(view->getMapSize(), view->getContentSize());
    // The headquarters has neither buttons nor a price below its page.
    if (tag == kHeadquarters) {
      EXPECT_EQ(view->getContentSize(), Size(590, 400));
    }
    building->removeFromParent();
  }
}

TEST_F(HomeBuildingTest, CardsComeInThePanelsOrder) {
  const auto tagsOf = [](int category) {
    std::vector<int> tags;
    for (const Node* card : MyGameFactory::createAllCard(category, {})) tags.push_back(card->getTag());
    return tags;
  };
  row(kVault).canConstruct = false;
  EXPECT_THAT(tagsOf(1), testing::ElementsAre(51, 52, 62, 61, 63));
  // Category 0 holds the cards of categories 1 and 2 together, so the vault barred above is absent
  // from both sides.
  EXPECT_EQ(tagsOf(0).size(), tagsOf(1).size() + tagsOf(2).size());
  EXPECT_THAT(tagsOf(3), testing::IsEmpty());
}

TEST_F(HomeBuildingTest, CopiesContinueTheRowUntilTheLimit) {
  row(kRecyclingCentre).limitCount = 3;
  MyUtil::setCountMode(MyUtil::CountMode::Neither);
  MyBuilding* first = host->createReady(kRecyclingCentre, -1);
  first->setPositionByTiled({10.5, 10.5});
  confirm(first);
  EXPECT_EQ(first->getCurrentState()->getId(), kUnbuilt);
  // With one building there is no direction yet, so the next copy is offered four tiles on along
  // both axes.
  EXPECT_EQ(nextCopy()->getPositionByTiled(), Point(14.5, 14.5));

  nextCopy()->setPositionByTiled({14.5, 10.5});
  confirm(nextCopy());
  // The second stands four tiles to the right of the first, and the third continues that step:
  // 14.5 becomes 18.5 while y stays at 10.5.
  EXPECT_EQ(nextCopy()->getPositionByTiled(), Point(18.5, 10.5));
  confirm(nextCopy());
  EXPECT_EQ(nextCopy(), nullptr);
  EXPECT_EQ(map->getItems().size(), 3);
  EXPECT_EQ(MyUtil::getPlacedCount(kRecyclingCentre), 3);
  // Three confirmed copies reach the limit of 3 and end the placing once.
  EXPECT_EQ(host->placingsEnded, 1);
}

TEST_F(HomeBuildingTest, ABlockedOrUnpaidPlacingChangesNothing) {
  MyBuilding* copy = host->createReady(kOilRefinery, -1);
  const Point tile = copy->getPositionByTiled();
  // The stone blocks the first attempt while there is money; it goes before the second, so that
  // the empty stores alone stop that one.
  MyBuilding* stone = add({.tag = kSmallStone, .x = tile.x, .y = tile.y});
  confirm(copy);
  stone->removeFromParent();
  player().setOil(0);
  player().setIron(0);
  confirm(copy);
  EXPECT_EQ(copy->getCurrentState()->getId(), kPlacing);
  EXPECT_EQ(MyUtil::getPlacedCount(kOilRefinery), 0);
}

TEST_F(HomeBuildingTest, ASoldBuildingIsCountedOutOnce) {
  add({.tag = kSteelMill, .x = 20, .y = 20});
  add({.tag = kSteelMill, .x = 30, .y = 30})->removeDialog();
  // The removal is given time to finish before the items and the count are read.
  seconds(2);
  EXPECT_EQ(map->getItems().size(), 1);
  EXPECT_EQ(MyUtil::getPlacedCount(kSteelMill), 1);
}

TEST_F(HomeBuildingTest, AProducerFillsWhileAwayAndIsCollectedByATapAboveAFifth) {
  row(kOilRefinery).baseDamage = 1000;
  row(kOilRefinery).baseAttackSpeed = 1;
  player().nowTime = 100'000;
  const auto* full = add({.tag = kOilRefinery, .arg0 = 950})->getState<CollectState>(kWorking);
  // 100 seconds away at 1 a second add 100 to the 950 on record, and the sum is cut at the
  // capacity of 1000.
  EXPECT_EQ(full->getStored(), 1000);

  // 99 on record and 100 earned while away make 199. The first tick gives 200, exactly a fifth of
  // 1000 and not yet enough for the tip; the second gives 201.
  MyBuilding* refinery = add({.tag = kOilRefinery, .x = 30, .y = 30, .arg0 = 99});
  refinery->doCurrentState();
  EXPECT_FALSE(findShown("collectTip7.png"));
  refinery->doCurrentState();
  EXPECT_TRUE(findShown("collectTip7.png"));
  refinery->activate();
  EXPECT_EQ(player().getOil(), 1e6 + 201);
  // The tap was spent on collecting, so it did not select the building as well.
  EXPECT_FALSE(refinery->isActive());
  EXPECT_FALSE(findShown("collectTip7.png"));
}

// As the server counts them: the whole seconds of its clock since the base was settled, the last one too.
TEST_F(HomeBuildingTest, AStoreCountsTheSecondsOfTheServersClock) {
  row(kOilRefinery).baseAttackSpeed = 1;
  player().lastTime = player().nowTime = 1'800'000'000'000;
  // The clock starts 900 ms after the base was settled. After 2.5 seconds it stands at 3.4: the
  // last tick, at 2.9, counted two whole seconds, and collecting counts the third.
  NTPTime::getInstance()->resetCurrentTime(player().lastTime + 900);
  MyBuilding* refinery = add({.tag = kOilRefinery, .x = 30, .y = 30});
  auto* store = refinery->getState<CollectState>(kWorking);
  seconds(2.5F);
  EXPECT_EQ(store->getStored(), 2);
  const float oil = player().getOil();
  store->doCollectPlaysfx();
  EXPECT_EQ(player().getOil() - oil, 3) << "the third second has passed since the last tick";

  // Without the server's clock, each tick is a second.
  NTPTime::getInstance()->resetCurrentTime(0);
  seconds(2);
  // Collecting emptied the store, so these two are the two ticks since then.
  EXPECT_EQ(store->getStored(), 2);
}

TEST_F(HomeBuildingTest, EveryProducerOfTheTableFillsAStoreOfItsResource) {
  // The producer table and the building kinds are separate lists; this keeps them in step, so a
  // producer added to one needs its kind, category and store in the other.
  for (const Producer& producer : kProducers) {
    SCOPED_TRACE(producer.tag);
    const BuildingKind* kind = BuildingKind::find(producer.tag);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->shop.category, BuildingKind::Category::Economy);
    MyBuilding* building = add({.tag = producer.tag, .x = 30, .y = 30});
    const auto* store = building->getState<CollectState>(kWorking);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getResourceType(), producer.resource);
    building->removeFromParent();
  }
}

TEST_F(HomeBuildingTest, ARuinHealsIntoAStateThatItHas) {
  // Of these recorded states only the unbuilt one is kept. Zero, the ruin itself, a running
  // upgrade and an unknown id all heal into the working state.
  for (const auto& [recorded, healed] :
       {std::pair{kUnbuilt, kUnbuilt}, {0, kWorking}, {kRuin, kWorking}, {kUpgrading, kWorking}, {10000, kWorking}}) {
    MyBuilding* ruin = add({.tag = kBarracks, .sid = recorded, .x = 30.5, .y = 30.5, .life = 92});
    seconds(1.5F);
    // The building cannot be used while it heals, which takes between 1.5 and 2.5 seconds here.
    EXPECT_FALSE(ruin->isEnabled());
    seconds(1);
    EXPECT_TRUE(ruin->isEnabled());
    EXPECT_EQ(ruin->getCurrentState()->getId(), healed) << recorded;
    ruin->removeFromParent();
  }
}

TEST_F(HomeBuildingTest, ATimedUpgradeIsPaidAtItsStartAndRaisesTheLevelAtItsEnd) {
  row(kRecyclingCentre).baseNeedTime = 2;
  row(kRecyclingCentre).constructCostType = ResourceType::kDiamond;
  row(kRecyclingCentre).updateBaseCostCount = 30;
  MyBuilding* centre = add({.tag = kRecyclingCentre, .x = 30.5, .y = 30.5});
  centre->addState(UpdateGradeState::create(kUpgrading, Sprite::create(), 0));
  centre->updateBuildingByTimeStart();
  // Paid before any time has passed: 1000 less 30.
  EXPECT_EQ(player().getDiamond(), 970);
  seconds(3);
  // Still at the old level after 3 seconds although the base time is 2, so the base time is not
  // the whole duration; the upgrade ends before 4.5.
  EXPECT_EQ(centre->getLevel(), 1);
  seconds(1.5F);
  EXPECT_EQ(centre->getLevel(), 2);
  EXPECT_EQ(centre->getCurrentState()->getId(), kWorking);
  EXPECT_TRUE(findShown("updateButtonLabel.png"));
}

TEST_F(HomeBuildingTest, TheBarracksGlowsUntilItsTrainingEnds) {
  auto* camp = add({.tag = kBarracks, .x = 30.5, .y = 30.5})->getState<CampTraningState>(kWorking);
  // A time of zero comes first to show that it does not keep the later training from starting.
  camp->setTrainingTime(0);
  camp->setTrainingTime(2);
  seconds(1.5F);
  EXPECT_TRUE(findShown("by7Light.png"));
  seconds(2);
  EXPECT_FALSE(findShown("by7Light.png"));
  EXPECT_EQ(camp->getTrainingTime(), 0);
}

TEST_F(HomeBuildingTest, AWallIsStraightOnlyBetweenTwoNeighboursOnOneAxis) {
  const MyBuilding* end = addWall(29, 30);
  const MyBuilding* middle = addWall(30, 30);
  addWall(31, 30);
  EXPECT_EQ(middle->getNormalImage()->getPictureName(), "wall1lr.png");
  // The end wall has a neighbour on one side only and so keeps the corner picture.
  EXPECT_EQ(end->getNormalImage()->getPictureName(), "wall1c.png");
  addWall(30, 31);
  EXPECT_EQ(middle->getNormalImage()->getPictureName(), "wall1c.png");
}

TEST_F(HomeBuildingTest, TheRunOfFiveIsTheOneNearestToCentred) {
  struct Case {
    std::vector<int> others;
    std::optional<int> middle;
  };
  // Places are offsets from the wall at 30, and so is the middle. Offsets -1 to 4 hold two runs of
  // five, with middles 1 and 2, and 1 is nearer. In the last case -2 to 1 is only four long, so
  // there is no run.
  const Case cases[] = {{{-3, -2, -1, 1, 2, 3}, 0},
                        {{-1, 1, 2, 3, 4}, 1},
                        {{1, 2, 3, 4}, 2},
                        {{-4, -3, -2, -1, 2}, -2},
                        {{-2, -1, 1, 3}, std::nullopt}};
  int y = 10;
  for (const auto& [others, middle] : cases) {
    // Leaves an empty row between the cases, so that their walls are not neighbours.
    y += 2;
    for (const int x : others) addWall(30 + x, y);
    const auto run = addWall(30, y)->getState<ContinueState>(kWorking)->checkContinue(ContinueState::Axis::X);
    EXPECT_EQ(run ? std::optional(run->middle) : std::nullopt, middle) << y;
  }
}

TEST_F(HomeBuildingTest, WallsThatRunBothWaysAskForTheDirectionAndKeepTheirMeanLevel) {
  player().setExperienceNoFx(MyUtil::getExperienceByLevel(20));
  for (const int step : {1, 2, 3, 4}) {
    addWall(30 + step, 30);
    addWall(30, 30 + step, 4);
  }
  // The corner wall comes last and completes a run of five on each axis, which is why the
  // direction has to be asked.
  addWall(30, 30, 3)->getState<ContinueState>(kWorking)->toCombineCallBack();
  tap("combineWall1x5.png");

  auto* reinforced = map->getChildByTag<MyBuilding>(kCombinedWall1x5);
  ASSERT_TRUE(reinforced);
  // The upright run covers y from 30 to 34, and the new wall stands at its middle.
  EXPECT_EQ(reinforced->getPositionByTiled(), Point(30, 32));
  // One wall of level 3 and four of level 4 make 19 over 5, or 3.8, and the fraction is dropped.
  EXPECT_EQ(reinforced->getLevel(), 3);
  // Nine walls were added and five went into the new one.
  EXPECT_EQ(MyUtil::getPlacedCount(kWall), 4);
}

}  // namespace
