/*
 * Drives widgets, lists, text fields and tables with simulated touches and checks the outcome. The
 * layout tests write JSON to a scratch directory, load it through the ordinary loader and collect
 * two logs in order: names reported as missing and callbacks heard. Comparing a whole log also
 * catches callbacks that should not have come. Y grows upwards, which matters when working out
 * what a tap hits.
 */
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/PrivateFile.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Layout : public StageTest {
 protected:
  Layout() {
    Assets::setRoot(scratchDir());
    Log::setMissingListener([this](auto, auto name) { missing.emplace_back(name); });
  }
  // The listener captures this, so it is taken off before the fixture's members are destroyed.
  ~Layout() override { Log::setMissingListener({}); }

  static void write(const std::string& file, std::string_view json) {
    PrivateFile::write(scratchDir() + "/" + file, json);
  }

  // Shows the layout with its corner at the window's.
  ui::Widget* show(std::string_view json) {
    write("test", json);
    // Every call writes under the same name, so without the purge the loader could return the
    // layout of an earlier call.
    ui::purgeLayoutCache();
    return scene->add(ui::TouchGroup::create(-500), {})->add(ui::loadLayout("test"), {});
  }

  void listen(ui::Widget* widget) {
    widget->onTouch([this](ui::Widget* sender, ui::TouchEvent event) {
      if (event == ui::TouchEvent::Ended) heard.push_back(sender->getName());
      if (event == ui::TouchEvent::Cancelled) heard.push_back(sender->getName() + " cancelled");
    });
  }

  std::vector<std::string> missing;
  std::vector<std::string> heard;
};

TEST_F(Layout, StylesVariablesAndRepeatsAreWorkedOut) {
  write("shared", R"({"styles": {"cell": {"size": [40, 40], "tag": 1, "$word": "兵", "children": [
      {"type": "label", "name": "text", "text": "{word}{n}"}]}}})");
  ui::Widget* root = show(R"({"use": "shared", "size": [400, 200], "children": [  // a grid
      {"style": "cell", "name": "cell{n}", "repeat": 4, "at": ["50%", "100%-40"], "step": [50, -60], "columns": 3,
       "each": [{}, {"$word": "炮", "tag": 2}]},
  ]})");
  // The entries of "each" are laid over the first copies and do not start again: copy 2 takes its
  // word and tag from the second entry, while copy 4 has no entry and keeps the style's word.
  EXPECT_EQ(root->find("cell2/text")->getText(), "炮2");
  EXPECT_EQ(root->findByTag(2), root->find("cell2"));
  EXPECT_EQ(root->find("cell4/text")->getText(), "兵4");
  // In a parent of 400 by 200 the grid starts at (200, 160). Copy 3 is two steps right, 200 + 2 *
  // 50 = 300; copy 4 opens the second row, 160 - 60 = 100.
  EXPECT_EQ(root->find("cell3")->getPosition(), Point(300, 160));
  EXPECT_EQ(root->find("cell4")->getPosition(), Point(200, 100));

  // A position set by code replaces the layout's rule, so the resize leaves cell1 alone. Cell3 is
  // worked out again: 800 / 2 + 100 = 500 and 400 - 40 = 360.
  root->find("cell1")->setPosition({1, 2});
  root->setContentSize({800, 400});
  EXPECT_EQ(root->find("cell1")->getPosition(), Point(1, 2));
  EXPECT_EQ(root->find("cell3")->getPosition(), Point(500, 360));
  EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Layout, MistakesAreReportedAndHarmless) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"size\": [1 2]}", "line 2"},
      {R"({"style": "absent"})", "no style absent"},
      {R"({"styles": {"a": {"children": [{"style": "a"}]}}, "style": "a"})", "uses itself"},
      {R"({"sise": [1, 2]})", "sise"},
      {R"({"at": ["half", 2]})", "at"},
      {R"({"type": "label", "knob": "x.png"})", "knob"},
  };
  for (const auto& [json, complaint] : cases) {
    missing.clear();
    // The chained calls need a widget back even from a broken layout and a failed find. The failed
    // find is reported as well, so a case leaves two entries, the layout's complaint first.
    show(json)->find("nobody")->setVisible(false);
    EXPECT_THAT(missing, ElementsAre(HasSubstr(complaint), HasSubstr("nobody"))) << json;
  }
}

TEST_F(Layout, ATouchGoesToTheFrontmostLiveWidgetOrPassesThrough) {
  ui::Widget* below = show(R"({"name": "below", "size": [960, 640], "touchable": true})");
  // Both buttons lie outside the root's 100 by 100 box, yet they take touches until the root
  // clips. Without "repeat", "each" makes one copy per entry, the later one in front.
  ui::Widget* root = show(R"({"size": [100, 100], "children": [
      {"type": "button", "size": [80, 80], "at": [200, 200], "each": [{"name": "back"}, {"name": "front"}]}]})");
  for (ui::Widget* widget : {below, root->find("back"), root->find("front")}) listen(widget);

  tap(Point(200, 200));
  root->find("front")->setEnabled(false);
  tap(Point(200, 200));
  drag({200, 200}, {400, 200}, 5);
  as<ui::Panel>(root)->setClips(true);
  tap(Point(200, 200));
  EXPECT_THAT(heard, ElementsAre("front", "back", "back cancelled", "below"));

  // The callback removes the tree holding the sender while the sender is still handling the tap.
  // The weak pointer shows that it is really destroyed a frame later.
  below->onTap([](ui::Widget* sender) { sender->getParent()->removeFromParent(); });
  const Weak<Node> gone = below;
  tap(Point(500, 500));
  frames(1);
  EXPECT_FALSE(gone);
}

TEST_F(Layout, AListKeepsItsOrderScrollsAndCancelsThePressUnderADrag) {
  auto* list = as<ui::ListView>(show(R"({"type": "list", "size": [200, 300], "spacing": 10, "children": [
      {"type": "button", "size": ["100%", 90], "children": [{"type": "label", "name": "text", "text": "row"}]}]})"));
  // The model has to survive clear(), because pushDefaultItem() builds the new rows from it.
  list->setItemModel(list->getItem(0));
  list->clear();
  for (int row = 0; row < 10; ++row) {
    ui::Widget* item = list->pushDefaultItem();
    item->setName(std::to_string(row));
    item->find("text")->setText(item->getName());
    listen(item);
  }
  // Z order must not affect list order: row 0 stays first, and with row 1 gone, index 1 holds row
  // 2.
  list->getItem(0)->setZOrder(5);
  list->removeItem(1);
  EXPECT_EQ(list->getItem(1)->find("text")->getText(), "2");
  // Nine rows of 90 and eight gaps of 10 make 890, so a view of 300 can scroll by at most 590.
  EXPECT_EQ(list->getInnerSize(), Size(200, 890));

  // Row 0 covers y 210 to 300, so 150 hits row 2. The drag starts on row 3, whose press is
  // cancelled by the scrolling.
  tap(Point(100, 150));
  drag({100, 50}, {100, 250}, 10);
  EXPECT_GT(list->getScrollOffset(), 150);
  list->scrollToEnd(0.1F);
  seconds(0.2F);
  tap(Point(100, 50));
  // This point is above the list's 300 units, so no row may hear it.
  tap(Point(100, 350));
  EXPECT_THAT(heard, ElementsAre("2", "3 cancelled", "9"));

  drag({100, 50}, {100, 250}, 10);
  seconds(2);
  EXPECT_EQ(list->getScrollOffset(), 590);
  EXPECT_EQ(list->clone()->getItemCount(), 9);
}

TEST_F(Layout, OnlyThePlayersChangesCallBack) {
  ui::Widget* root = show(R"({"children": [
      {"type": "slider", "name": "slider", "size": [200, 20], "at": [100, 100]},
      {"type": "checkbox", "name": "box", "size": [40, 40], "at": [100, 200]},
      {"type": "field", "name": "field", "size": [200, 40], "at": [100, 300], "maxLength": 3, "placeholder": "名字"}]})");
  auto* slider = root->find<ui::Slider>("slider");
  TextField& field = root->find<ui::TextField>("field")->field();
  slider->onChange([&] { heard.push_back(std::to_string(slider->getPercent())); });
  root->find<ui::CheckBox>("box")->onChange([&](bool ticked) { heard.emplace_back(ticked ? "on" : "off"); });
  field.onEvent([&](TextField::Event event) {
    if (event == TextField::Event::Inserted || event == TextField::Event::Deleted) heard.push_back(field.getText());
  });

  slider->setPercent(10);
  field.setText("甲");
  // The slider spans x 0 to 200: pressing at 50 gives 25, and 900 is clamped to 100. The earlier
  // setPercent(10) leaves no entry.
  drag({50, 100}, {900, 100}, 1);
  tap(Point(100, 200));
  tap(Point(100, 300));
  ASSERT_EQ(TextField::focused(), &field);
  // Composed text is displayed after the real text but is not yet part of it, so no event comes.
  field.setComposition("yi");
  EXPECT_TRUE(findShown("甲yi"));
  // The limit of 3 counts characters, not bytes: one is already there, so only two of the three
  // fit.
  field.insert("乙丙丁");
  field.deleteBackward();
  EXPECT_THAT(heard, ElementsAre("25", "100", "on", "甲乙丙", "甲乙"));

  root->setVisible(false);
  EXPECT_EQ(TextField::focused(), nullptr);
}

using Table = StageTest;

TEST_F(Table, BuildsOnlyTheCellsInViewAndTellsTapsFromDrags) {
  int count = 100;
  int tapped = -1;
  bool dragging = false;
  auto* table = scene->add(TableView::create({250, 100}, ScrollDirection::Horizontal,
                                             {[&] { return count; },
                                              {100, 100},
                                              [](auto& cell, int index) {
                                                // Cells are reused while scrolling and must arrive
                                                // empty, or children would pile up.
                                                EXPECT_EQ(cell.getChildCount(), 0);
                                                cell.addChild(Node::create(), 0, index);
                                              }}),
                           {500, 0});
  table->onCellTouched([&](TableViewCell* cell) { tapped = cell->getIndex(); });
  table->onScroll([&] { dragging = table->isDragging(); });
  table->reloadData();
  EXPECT_EQ(table->getShownCells().size(), 3);

  touch(Phase::Began, {740, 50});
  // The content moves 420 to the left, and the drag goes on although the finger has left the
  // table.
  touch(Phase::Moved, {320, 50});
  EXPECT_TRUE(dragging);
  touch(Phase::Ended, {320, 50});
  EXPECT_FALSE(dragging);
  EXPECT_EQ(tapped, -1);
  EXPECT_EQ(table->getCell(0), nullptr);
  // X 510 is 10 into the view, so 430 into the content, which is cell 4.
  tap(Point(510, 50));
  EXPECT_EQ(tapped, 4);

  // The table asks for the count again on reload. One cell is narrower than the view, so the old
  // offset of 420 has to fall back to 0.
  count = 1;
  table->reloadData();
  ASSERT_EQ(table->getShownCells().size(), 1);
  EXPECT_EQ(table->getCell(0)->getWorldBox(), Rect(500, 0, 100, 100));
}

}  // namespace
