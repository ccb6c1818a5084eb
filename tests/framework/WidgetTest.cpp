/*
 * Drives menus, scroll views, bars, effects and countdowns with touches and elapsed frames, then
 * checks positions, texts and callbacks. The fixture's items stand in a row and write their index
 * to one shared list when they fire, which shows both what was hit and in what order. Many
 * expected values count frames of 1/60 s, so a change of frame rate or of a step's rounding shows
 * up as a wrong number.
 */
#include <set>

#include "engine/ui/Displays.h"
#include "framework/effects/TQActions.h"
#include "framework/timers/CountDownFunc.h"
#include "framework/timers/TQTimer.h"
#include "framework/timers/WidgetTimers.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQListView.h"
#include "framework/widgets/TQRadioMenu.h"
#include "tests/support/StageTest.h"

using testing::ElementsAre;

namespace {

struct WidgetKitTest : StageTest {
  // 100 points square, centred on (100 + 200 · index, 100).
  MenuItem* addItem(Node* parent, int index) {
    MenuItem* item = MyMenuItem::create(createContainer({100, 100}), [this, index] { tapped.push_back(index); });
    return parent->add(item, {100 + 200 * index, 100});
  }

  std::vector<int> tapped;
};

TEST_F(WidgetKitTest, AMenuFollowsOneFingerAndItsShieldComesLast) {
  addItem(scene->add(MyPriorityMenu::create(0), {}), 2);
  MyPriorityMenu* menu = scene->add(MyPriorityMenu::create(-1), {});
  MenuItem* first = addItem(menu, 0);
  addItem(menu, 1);

  touch(Phase::Began, {100, 100});
  // This finger lands on the other menu's item while the first is still down, and it must not add
  // a 2 to the list.
  touch(Phase::Began, {500, 100}, 1);
  touch(Phase::Ended, {500, 100}, 1);
  frames(3);
  touch(Phase::Ended, {100, 100});
  tap({100, 100});
  tap({500, 100});
  // Just before, a tap at (500, 100) went through this menu, which has no item there, to the one
  // behind. The shield now stops it, but the item at (300, 100) still answers because the shield
  // is asked after the items.
  menu->addShield()->setZOrder(-1);
  tap({500, 100});
  tap({300, 100});
  EXPECT_THAT(tapped, ElementsAre(0, 0, 2, 1));
  seconds(1);
  EXPECT_EQ(first->getScale(), 1) << "quick presses must not shrink it for good";
}

TEST_F(WidgetKitTest, ARadioMenuKeepsItsChoiceWhenATouchEndsNowhere) {
  TQRadioMenu* tabs = TQRadioMenu::create(0);
  const std::vector<MenuItem*> items = {addItem(tabs, 0), addItem(tabs, 1), addItem(tabs, 2)};
  scene->add(tabs, {});
  tabs->setSelect(3);
  tap({500, 100});
  drag({100, 100}, {100, 400}, 3);
  // The 0 was recorded before any touch, and the 2 comes from the tap. The drag that leaves item 0
  // adds nothing and changes no selection.
  EXPECT_THAT(tapped, ElementsAre(0, 2));
  EXPECT_FALSE(items[0]->isSelected());
  EXPECT_TRUE(items[2]->isSelected());
}

TEST_F(WidgetKitTest, AScrollViewTapsAfterSlowDragsAndGlidesAfterFastOnes) {
  TQScrollView* view = scene->add(TQScrollView::create(0), {});
  view->setContentSize({300, 400});
  view->setMapSize({100, 1000});
  addItem(view, 0);

  // The map is narrower than the view, so a slow sideways drag moves nothing and still counts as a
  // tap when it ends on the item.
  drag({100, 100}, {140, 100}, 8);
  EXPECT_EQ(view->getPosition(), Point(0, 0));
  drag({100, 140}, {100, 80}, 2);
  seconds(1);
  EXPECT_THAT(tapped, ElementsAre(0));
  // The glide adds 22.5 + 19.5 + 16.5 and so on down to 1.5, which is 96, to the 60 that the
  // finger dragged.
  EXPECT_FLOAT_EQ(view->getPositionY(), -60 - 96);  // from 22.5 a frame, 3 less each frame
  drag({100, 390}, {100, -900}, 10);
  // The lower bound is the view's height less the map's: 400 - 1000 = -600.
  EXPECT_EQ(view->getPositionY(), -600);
}

TEST_F(WidgetKitTest, ASecondFingerOnAScrollViewLeavesNoItemPressed) {
  TQScrollView* view = scene->add(TQScrollView::create(0), {});
  const MenuItem* item = addItem(view, 0);

  touch(Phase::Began, {100, 100});
  touch(Phase::Began, {200, 100}, 1);
  // Both touches end as cancelled, so the item has to be let go without any regular release.
  touch(Phase::Cancelled, {100, 100});
  touch(Phase::Cancelled, {200, 100}, 1);
  EXPECT_FALSE(item->isSelected());
}

TEST_F(WidgetKitTest, AListShowsItsNewestEntryOnTopAndKeepsThirty) {
  TQListView* list = scene->add(TQListView::create(0), {});
  list->setContentSize({300, 100});
  for (int i = 0; i < 31; ++i) list->add(createContainer({50, 20}), {})->setTag(i);
  seconds(1);
  EXPECT_FALSE(list->getChildByTag(0));
  // The newest entry touches the top of the list, 80 + 20 = 100. The one before it starts 30
  // lower: its own height of 20 and a gap of 10.
  EXPECT_EQ(list->getChildByTag(30)->getWorldBox(), Rect(40, 80, 50, 20));
  EXPECT_EQ(list->getChildByTag(29)->getWorldBox().minY(), 50);
}

TEST_F(WidgetKitTest, ABarIsCroppedWithinItsSize) {
  TQProgressBar* bar = TQProgressBar::create(Sprite::create("ui/whiteImage.jpg"), Sprite::create("ui/whiteImage.jpg"));
  // The bar is emptied before it gets its size, so the widths below must come from the new 200
  // points: 0.25 gives 50. Fractions outside 0 to 1 are clamped, and NaN counts as 0.
  bar->updatePercentage(0);
  bar->setContentSize({200, 10});
  for (const auto& [fraction, width] : {std::pair{0.25F, 50}, {1.5F, 200}, {-0.2F, 0}, {std::nanf(""), 0}}) {
    bar->updatePercentage(fraction);
    EXPECT_FLOAT_EQ(bar->getUpSprite()->getBoundingBox().size.width, width) << fraction;
  }
}

TEST_F(WidgetKitTest, AShakeStaysInItsRangeAndComesBackToItsBase) {
  const Point base{0.5F, 0.25F};
  Node* node = scene->add(Node::create(), {});
  // As a tank shakes: six frames a round, eased, over and over.
  node->runAction(act::repeatForever(act::easeInOut(TQShakeAction::create(0.1F, 0.3F, 0.1F, base), 0.8F)));
  // Sixty frames make ten rounds, and the third frame of each is its peak. Asking for more than
  // five different values out of ten leaves room for chance repeats.
  std::set<float> middles;
  for (int frame = 1; frame <= 60; ++frame) {
    frames(1);
    const Point offset = node->getAnchorPoint() - base;
    EXPECT_LE(std::abs(offset.x), 0.3F) << frame;
    EXPECT_LE(std::abs(offset.y), 0.1F) << frame;
    if (frame % 6 == 0) {
      EXPECT_EQ(offset, Point{}) << frame;
    } else if (frame % 6 == 3) {
      middles.insert(offset.x);
    }
  }
  // Each round shakes to an offset of its own.
  EXPECT_GT(middles.size(), 5U);

  // Alone, it goes out to its offset by half time and back: a third, two thirds, all of it, two thirds. Stopped before
  // its end, it puts the anchor back.
  node->stopAllActions();
  node->runAction(TQShakeAction::create(0.1F, 0.3F, 0.1F, base));
  std::vector<Point> way;
  for (int frame = 1; frame <= 4; ++frame) {
    frames(1);
    way.push_back(node->getAnchorPoint() - base);
  }
  const Point peak = way[2];
  // With a peak of zero the proportions below would hold without any shaking.
  ASSERT_NE(peak, Point{});
  for (const auto& [frame, share] : {std::pair{0, 1.F / 3}, {1, 2.F / 3}, {3, 2.F / 3}}) {
    EXPECT_NEAR(way[frame].x, peak.x * share, 1e-5F) << frame;
    EXPECT_NEAR(way[frame].y, peak.y * share, 1e-5F) << frame;
  }
  node->stopAllActions();
  EXPECT_EQ(node->getAnchorPoint(), base);
}

TEST_F(WidgetKitTest, ANumberRollsByFifthsAndLandsExactly) {
  MyAtlasNumber* number = scene->add(MyAtlasNumber::create(), {});
  number->setNumber(100);
  // Every two frames a fifth of what is left is added, its fraction dropped: 100 / 5 = 20, 80 / 5
  // = 16 gives 36, 64 / 5 = 12 gives 48, 52 / 5 = 10 gives 58.
  for (const char* shown : {"20", "36", "48", "58"}) {
    frames(2);
    EXPECT_EQ(number->getString(), shown);
  }
  // A slash is shown for the minus sign. 20000000 lies above 2^24, where adding 1 to a float can
  // change nothing, yet the roll has to arrive.
  for (const auto& [target, shown] : {std::pair{-5.F, "/5"}, {2e7F, "20000000"}}) {
    number->setNumber(target);
    seconds(4);
    EXPECT_EQ(number->getString(), shown);
  }
}

TEST_F(WidgetKitTest, CountdownLabelsFormatRestartAndEndOnce) {
  EXPECT_EQ(TQTimer::create(125, false)->getString(), "2.5");
  EXPECT_EQ(TQTimer::create(3599, true)->getString(), "0.59.59");
  EXPECT_EQ(TQTimerTTF::create(3725)->getString(), "01:02:05");
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(TQTimerTTF::create(90061)->getString(), "1d:01:01:01");

  TQTimer* timer = scene->add(TQTimer::create(0, false), {});
  int ends = 0;
  timer->setDoTimeUp([&] { ++ends; });
  // A timer created at 0 reports no end while it waits. The end comes once after setTimer, however
  // long it stays on afterwards.
  seconds(2);
  timer->setTimer(3);
  seconds(2);
  EXPECT_EQ(std::pair(timer->getString(), ends), std::pair(std::string("0.1"), 0));
  seconds(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(WidgetKitTest, CountdownNodesReportEachStepAndEndOnce) {
  // Held weakly and added to no parent, so the test can see that the countdown lives while it runs
  // and goes by itself.
  const Weak<CountDownFunc> countdown = CountDownFunc::create(3, true);
  std::vector<float> values;
  countdown->setTimeDownEvent([&] { values.push_back(countdown->getValue()); });
  countdown->run(1, 1);

  ui::Label* label = scene->add(make<ui::Label>(), {});
  TQTimerFunc* counter = scene->add(TQTimerFunc::create(label, 5, 2, 1, false), {});
  int ends = 0;
  counter->setDoTimeEnd([&] { ++ends; });
  counter->run();

  // The label goes 5, 3, 1, and the next step would pass zero, so it empties and reports its end.
  // The other countdown is still there when it has reported 0 and is gone a second later.
  for (const char* shown : {"3", "1", "", ""}) {
    EXPECT_TRUE(countdown);
    seconds(1);
    EXPECT_EQ(label->getText(), shown);
  }
  EXPECT_THAT(values, ElementsAre(2, 1, 0));
  EXPECT_FALSE(countdown);
  EXPECT_EQ(ends, 1);
  // The least of starts ends at the first step.
  TQTimerFunc* past = scene->add(TQTimerFunc::create(label, std::numeric_limits<int>::min(), 1, 1, false), {});
  // One step below this start does not fit an int, so the end must be found without such a
  // subtraction.
  past->setDoTimeEnd([&] { ++ends; });
  past->run();
  seconds(1);
  EXPECT_EQ(ends, 2);
}

}  // namespace
