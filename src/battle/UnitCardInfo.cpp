/*
 * Builds the description of a troop type at one level as a scroll view stacked from section nodes.
 * The sections come from the type's behaviours, its stats, its type line and its introduction. A
 * stat row pairs an icon and a text with a bar that sets the value against that of the highest
 * level. Section heights are summed first, because the scroll map must be sized before the
 * sections are placed from its top down.
 */
#include "battle/UnitCardInfo.h"

#include <algorithm>

#include "battle/BehaviourInfo.h"
#include "data/records/CreatorInfoBean.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "net/wire/Decimal.h"

namespace UnitCardInfo {
namespace {

constexpr float kViewWidth = 565;
constexpr float kMargin = 15;
constexpr float kRowHeight = 50;

// A whole of zero or less counts as reached, which gives a full bar instead of a division by zero.
float ratio(float part, float whole) { return whole > 0 ? part / whole : 1; }

// The order here is the order from top to bottom: behaviour descriptions, stats, type, skills,
// introduction. The compact form leaves out the type and the introduction.
std::vector<Node*> createSections(const UnitDefinition& unit, int level, bool compact) {
  std::vector<Node*> sections;
  for (const BehaviourDefinition& behaviour : unit.behaviours) {
    sections.push_back(getDescLayer(behaviour, level, unit.getMaxLevel(), compact));
  }
  sections.push_back(getHPandCostLayer(unit, level, compact));
  if (!compact) sections.push_back(getTpyeInfoLayer(unit));
  for (const BehaviourDefinition& behaviour : unit.behaviours) {
    sections.push_back(getSkillLayer(behaviour, level, unit.getMaxLevel(), compact));
  }
  if (!compact) sections.push_back(getIntroductionLayer(unit));
  // A section may be null, as the stats are when nothing grows; the layout asks every section for
  // its height, so nulls must go first.
  std::erase(sections, nullptr);
  return sections;
}

}  // namespace

// The head start keeps the bar of a low level from vanishing beside the steep top of the curve.
float progressOf(const RateGrowth& growth, int level, int maxLevel) {
  // Added to both sides, so the highest level still gives 1. With 10 now, 100 at the top and a
  // head start of 20, the bar is filled to 30/120 = 0.25 instead of 0.1.
  const float headStart = static_cast<float>(maxLevel) * growth.step;
  return ratio(growth.at(level) + headStart, growth.at(maxLevel) + headStart);
}

Node* createStatRows(const std::vector<Stat>& stats) {
  if (stats.empty()) return nullptr;
  Node* rows = Node::create();
  // Rows are stacked upwards from 0, and y ends as the total height: three stats give 150.
  float y = 0;
  for (const Stat& stat : stats) {
    Sprite* icon = rows->add(Sprite::create(stat.icon), {40, y + 23});
    if (stat.iconWidth > 0) icon->setScale(ratio(stat.iconWidth, icon->getWidth()));
    auto* bar = TQProgressBar::create(Sprite::create("ui/levelBarUp.png"), Sprite::create("ui/BarDown.png"));
    bar->setContentSize({416, 20});
    bar->updatePercentage(stat.fraction);
    rows->add(bar, {70, y});
    rows->addAnchored(Label::create(stat.text, 24, kTextColor), Anchor::BottomLeft, {70, y + 18});
    y += kRowHeight;
  }
  rows->setContentSize({300, y});
  return rows;
}

Node* getTpyeInfoLayer(const UnitDefinition& unit) {
  Node* layer = Node::create();
  layer->setContentSize({300, 40});
  const std::string text = strf("单位类型：%s", MyUtil::getTargetTypeInfo(unit.type));
  layer->addAnchored(Label::create(text, 25, kTextColor), Anchor::Left, {0, 20});
  return layer;
}

Node* getHPandCostLayer(const UnitDefinition& unit, int level, bool compact) {
  const int maxLevel = unit.getMaxLevel();
  std::vector<Stat> stats;
  // The full form shows every row; the compact one skips a value whose growth term is zero, since
  // an upgrade would not change it.
  if (!compact || unit.costCool.step != 0) {
    const float cost = unit.getCostCool(level);
    // The small addition keeps a quotient that rounding left just under a whole number, such as
    // 19.9999, from being cut to 19. A cost of 5 gives 20 troops.
    stats.push_back({"costCoolIcon.png", strf("同时派遣数量:%d", Decimal::truncate(100 / cost + 0.001)),
                     unit.getCostCool(maxLevel) / cost});
  }
  if (!compact || unit.oilCost.rate != 0) {
    stats.push_back({"oilIcon.png", strf("派遣使用油料:%d", Decimal::truncate(unit.oilCost.at(level))),
                     progressOf(unit.oilCost, level, maxLevel), 35});
  }
  if (!compact || unit.life.rate != 0) {
    stats.push_back({"healthIcon.png", strf("耐久度:%d", Decimal::truncate(unit.getLife(level))),
                     progressOf(unit.life, level, maxLevel)});
  }
  // A shorter interval is better, so the bar divides the best by the present one: 2 seconds now
  // and 1.6 at the top level show 0.50 shots a second and a bar of 0.8.
  if (!compact || unit.attackInterval.step != 0) {
    const float interval = unit.attackInterval.at(level);
    stats.push_back(
        {"attackRateIcon.png", strf("攻击速度:%.2f次/秒", 1 / interval), unit.attackInterval.at(maxLevel) / interval});
  }
  return createStatRows(stats);
}

Node* getIntroductionLayer(const UnitDefinition& unit) {
  Label* label = Label::create(unit.introduction, 20, {kViewWidth - 2 * kMargin, 0}, Align::Left);
  label->setAnchorPoint(Anchor::TopLeft);
  label->setColor({254, 218, 130});
  return label;
}

TQScrollView* getUnitCardInfo(const UnitDefinition& unit, int level, bool compact) {
  const Point origin{winCenter().x - 200, compact ? 250 : 100};
  const Size window{kViewWidth, compact ? 260 : 410};
  const std::vector<Node*> sections = createSections(unit, level, compact);
  float height = 2 * kMargin;
  for (const Node* section : sections) height += section->getHeight();
  // Never less than the window, so that a short description still starts at the window's top edge.
  height = std::max(height, window.height);

  TQScrollView* view = TQScrollView::create(TouchPriority::Shell);
  view->setOriPosition(origin);
  view->setViewSize(window);
  view->setMapSize({window.width, height});
  // Lines up the top of the map with the top of the window. With the window 410 high at y 100 and
  // a map of 600, the map goes to -90 and its top to 510, as the window's.
  view->setPositionY(origin.y + window.height - height);

  // The first margin lies above the sections; the second, also counted in the height, is left
  // below them.
  float top = height - kMargin;
  for (Node* section : sections) {
    section->setPlacedByCorner(false);
    view->addAnchored(section, Anchor::TopLeft, {kMargin, top});
    top -= section->getHeight();
  }
  return view;
}

TQScrollView* getUnitCardDesc(const CreatorInfoBean& card, bool compact) {
  return card.getCreator() ? getUnitCardInfo(*card.getCreator(), card.getLevel(), compact) : nullptr;
}

}  // namespace UnitCardInfo
