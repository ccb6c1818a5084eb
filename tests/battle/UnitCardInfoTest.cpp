/*
 * Checks the texts and the opening position of a unit's card, with definitions written by hand and
 * no battle running.
 */
#include "battle/UnitCardInfo.h"

#include <gmock/gmock.h>

#include "data/rules/UnitDefinition.h"
#include "framework/widgets/TQScrollView.h"

namespace {

// Reads direct children in their order and leaves out those without text.
std::vector<std::string> textsOf(const Node* node) {
  std::vector<std::string> texts;
  for (const Node* child : node->getChildren()) {
    if (!child->getShownText().empty()) texts.emplace_back(child->getShownText());
  }
  return texts;
}

}  // namespace

TEST(UnitCardInfo, TheCompactFormShowsOnlyWhatGrows) {
  // At level 2 life is 90 + 10 and oil 5 + 2; an interval of 0.8 seconds makes 1.25 shots a
  // second.
  UnitDefinition unit{.life = {90, 10, 0}, .oilCost = {5, 2, 0}, .costCool = {12.5, 0}, .attackInterval = {0.8F, 0}};
  EXPECT_EQ(UnitCardInfo::getHPandCostLayer(unit, 2, true), nullptr);
  EXPECT_THAT(textsOf(UnitCardInfo::getHPandCostLayer(unit, 2, false)),
              testing::ElementsAre("同时派遣数量:8", "派遣使用油料:7", "耐久度:100", "攻击速度:1.25次/秒"));
  // Growth means a rate above zero here; the fixed step of 10 alone showed nothing.
  unit.life.rate = 1;
  EXPECT_THAT(textsOf(UnitCardInfo::getHPandCostLayer(unit, 2, true)), testing::ElementsAre("耐久度:110"));
}

TEST(UnitCardInfo, ALongDescriptionOpensAtItsTop) {
  const UnitDefinition unit{.introduction = "一" + std::string(20, '\n') + "二"};
  const TQScrollView* view = UnitCardInfo::getUnitCardInfo(unit, 1, false);
  const Rect window = view->getClipRect().value();
  EXPECT_FLOAT_EQ(view->getChildren().front()->getWorldBox().maxY(), window.maxY() - 15);
  EXPECT_LT(view->getChildren().back()->getWorldBox().minY(), window.minY());
}
