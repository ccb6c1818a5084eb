/*
 * Drives a Pager through its two buttons and records the row ranges it asks to show. Each
 * parameter pairs a list's count and page size with the ranges expected; the test walks forward to
 * the last page and back to the first, checking at either end which buttons show.
 */
#include "alliance/Pager.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Controls.h"

namespace {

using Rows = std::pair<int, int>;

struct Turn {
  int count;
  int pageSize;
  // The rows of each page, from the first to the last by the next button.
  std::vector<Rows> pages;
};

class PagerTest : public testing::TestWithParam<Turn> {
 protected:
  static void press(ui::Widget* button) { button->handleTouch(ui::TouchEvent::Ended, {}); }

  Ref<ui::Button> back = ui::Button::create();
  Ref<ui::Button> next = ui::Button::create();
  std::vector<Rows> shown;

  // The Pager is a temporary that ends with this call, so later presses work on what showPage left
  // in the buttons. Its callback holds a pointer to the fixture, whose list collects the ranges.
  void open(int count, int pageSize) {
    Pager{.back = back.get(),
          .next = next.get(),
          .pageSize = pageSize,
          .count = count,
          .clicks = false,
          .showRows = [this](int first, int end) { shown.emplace_back(first, end); }}
        .showPage(0);
  }
};

// Only the buttons that lead somewhere show, and the last page holds what is left.
TEST_P(PagerTest, ShowsEachPageOnceAndOnlyTheWaysOnward) {
  const Turn& turn = GetParam();
  open(turn.count, turn.pageSize);
  // The bound on page stops the loop if the next button stays visible; the one range too many then
  // fails the comparison below.
  for (size_t page = 1; next->isVisible() && page <= turn.pages.size(); ++page) {
    EXPECT_TRUE(next->isEnabled());
    press(next.get());
  }
  EXPECT_EQ(shown, turn.pages);
  EXPECT_EQ(back->isVisible(), turn.pages.size() > 1);

  for (size_t page = 1; back->isVisible() && page <= turn.pages.size(); ++page) press(back.get());
  EXPECT_EQ(shown.back(), turn.pages.front());
  EXPECT_FALSE(back->isEnabled());
  EXPECT_EQ(next->isVisible(), turn.pages.size() > 1);
}

// An empty list still shows one page, the range {0, 0}, and 20 by 10 ends at {10, 20} without an
// empty third page.
INSTANTIATE_TEST_SUITE_P(Lists, PagerTest,
                         testing::Values(Turn{0, 10, {{0, 0}}}, Turn{10, 10, {{0, 10}}},
                                         Turn{11, 10, {{0, 10}, {10, 11}}}, Turn{20, 10, {{0, 10}, {10, 20}}},
                                         Turn{25, 10, {{0, 10}, {10, 20}, {20, 25}}}, Turn{30, 30, {{0, 30}}},
                                         Turn{31, 30, {{0, 30}, {30, 31}}}, Turn{60, 30, {{0, 30}, {30, 60}}}),
                         [](const testing::TestParamInfo<Turn>& info) {
                           return std::to_string(info.param.count) + "By" + std::to_string(info.param.pageSize);
                         });

}  // namespace
