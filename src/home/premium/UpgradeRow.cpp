/*
 * Draws one kind of building with a column for each level, and turns the pages of those columns.
 * columns_ pairs each group with its node in the clipped strip; fill rebuilds a node from its
 * group, and the upgrade button in it hands the group to the dialog's handler. After an upgrade
 * the dialog calls showUpgrade, which merges or replaces a column, and then refreshPrices, which
 * redraws the contents. A page turn slides the whole strip, and oneKeyNextOrPreCallback settles
 * which columns and arrows are visible when nothing moves.
 */
#include "home/premium/UpgradeRow.h"

#include <algorithm>

#include "base/MyGameFactory.h"
#include "data/rules/Codes.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Icons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"

namespace {

constexpr int kPerPage = 3;
// Three columns take 405, a little more than the 400 of the clipped strip. On the first page their
// centres lie at -75, 60 and 195.
constexpr float kPitch = 135;
constexpr float kStripLeft = -140;
constexpr int kPriority = TouchPriority::Popup - 1;
constexpr int kButtonMenuTag = 1;
constexpr Color kInk{254, 218, 130};
constexpr Color kRule{120, 97, 58};

// Of a column's centre, in the strip.
Point columnPlace(std::ptrdiff_t index) { return {kStripLeft + 65 + kPitch * static_cast<float>(index), 0}; }

// Diamond prices are written in full. Others are shortened above 10000 and cut, not rounded: 10000
// stays as it is, while 25999 becomes "2万".
std::string priceText(const BuildingGroup& group) {
  const int64_t price = group.getPrice();
  return group.costType == ResourceType::kDiamond || price <= 10000 ? std::to_string(price)
                                                                    : strf("%d万", price / 10000);
}

void addFigure(Node* column, std::string_view caption, int figure, float y) {
  column->addAnchored(Label::create(caption, 25), Anchor::Right, {0, y});
  Node* digits = column->addAnchored(Digits::kNumber6.label(figure), Anchor::Left, {4, y});
  digits->setScale(0.75F);
  digits->setColor(kInk);
}

void addPrice(Node* column, const BuildingGroup& group) {
  if (Sprite* icon = MyUtil::getResourceIcon(group.costType)) column->add(icon, {-44, 5})->setScale(0.5F);
  Label* price = column->addAnchored(Label::create(priceText(group), 24, kInk), Anchor::Left, {-26, 5});
  // Only an oil or iron price can turn red and offer a top-up in diamonds; for other cost types
  // getTopUp is not asked.
  const bool buyable = group.costType == ResourceType::kOil || group.costType == ResourceType::kIron;
  if (const int topUp = buyable ? group.getTopUp() : 0; topUp > 0) {
    price->setColor(Color::Red);
    Label* hint = column->add(Label::create(strf("(%d钻石补全)", topUp), 18), {0, -19});
    // Long hints shrink to a width of 128, which leaves 7 between neighbouring columns; short ones
    // keep their size.
    hint->setScale(std::min(1.F, (kPitch - 7) / hint->getWidth()));
  }
}

MenuItem* createPageButton(float rotation, MenuCallback onTap) {
  constexpr char kBack[] = "oneKeyUpdateNextBack.png";
  MenuItem* button =
      SpriteMenuItem::create(Sprite::create(kBack), createTinted(kBack, {180, 180, 180}), std::move(onTap));
  button->add(Sprite::create("oneKeyUpdateNextIcon.png"), button->getContentSize().center())->setRotation(rotation);
  return button;
}

}  // namespace

// The list must not be empty, as the kind is read from its first group.
UpgradeRow::UpgradeRow(const std::vector<BuildingGroup>& groups, UpgradeHandler onUpgrade)
    : onUpgrade_(std::move(onUpgrade)) {
  addKind(groups.front().tag);
  add(createBlock(kRule, {630, 3}), {0, -kHeight / 2 + 5});
  add(createBlock(kRule, {630, 6}), {0, -kHeight / 2 - 2});

  strip_ = add(TQScissorNode::create({400, winSize().height}, {winCenter().x + kStripLeft, 0}), {});
  for (const BuildingGroup& group : groups) {
    // The size is read before the push, so it is the index of the column being added.
    columns_.push_back({group, strip_->add(Node::create(), columnPlace(std::ssize(columns_)))});
  }
  // The page buttons come last, because addPageButtons ends by hiding the columns beyond the first
  // page and needs them all in place.
  refreshPrices();
  addPageButtons();
}

void UpgradeRow::addKind(int tag) {
  constexpr Point kPlace{-242, -18};
  add(createTinted("creatorLight.png", {155, 145, 135}), kPlace)->setScale(0.75F);
  Sprite* picture = addAnchored(MyGameFactory::getBuildingSpriteByTag(tag), Anchor::Center, kPlace);
  // Takes the mean of the fits to width and height, each at most 1. A picture of 300 by 120 gets
  // (0.5 + 1) / 2 = 0.75.
  picture->setScale((std::min(150 / picture->getWidth(), 1.F) + std::min(120 / picture->getHeight(), 1.F)) / 2);
  Label* name = add(MyGameFactory::getBuildingNameByTag(tag, 30), {kPlace.x, 60});
  name->setColor(kInk);
  name->setScale(std::min(1.F, 165 / name->getWidth()));
}

void UpgradeRow::addPageButtons() {
  auto* menu = add(MyPriorityMenu::create(kPriority), {});
  next_ = menu->add(createPageButton(0, [this] { toOneKeyNextOrPreButton(1); }), {294, 35});
  previous_ = menu->add(createPageButton(180, [this] { toOneKeyNextOrPreButton(-1); }), {294, -35});
  // Needs both arrows to exist, since it sets their visibility.
  oneKeyNextOrPreCallback();
}

void UpgradeRow::fill(const Column& column) {
  const BuildingGroup& group = column.group;
  Node* node = column.node;
  // The node is emptied and built anew, so this can be called for the same column any number of
  // times.
  node->removeAllChildren();
  addFigure(node, "等级:", group.level, 65);
  addFigure(node, "数量:", group.count, 35);
  // A group at the top level has no price and no button, so no upgrade can start from it.
  if (group.atTop) {
    node->add(Label::create("已满级", 26, DialogColor::kCoral), {0, -20});
    return;
  }
  addPrice(node, group);
  // The button keeps its own copy of the group as drawn. The dialog compares that count with the
  // map before it upgrades.
  MenuItem* button = createButton({"metalButton.png", "metalButtonP.png"}, [this, group] { onUpgrade_(this, group); });
  button->add(Sprite::create("updateButtonLabel.png"), button->getContentSize().center());
  button->setScale(0.8F);
  node->add(MyPriorityMenu::create(kPriority, {button}), {0, -54}, 0, kButtonMenuTag);
}

void UpgradeRow::refreshPrices() {
  for (const Column& column : columns_) fill(column);
}

// Either the column joins its right neighbour or it takes the new level in place. With levels 3, 4
// and 6, raising 3 removes its column and updates the one for 4; raising 4 turns its column into
// 5, as no column for 5 follows.
void UpgradeRow::showUpgrade(int level, const BuildingGroup& raised) {
  auto column = std::ranges::find(columns_, level, [](const Column& each) { return each.group.level; });
  if (column == columns_.end()) return;
  if (const auto next = column + 1; next != columns_.end() && next->group.level == raised.level) {
    Node* emptied = column->node;
    // Lets the labels and icons in the column fade together with it.
    emptied->setCascadeOpacity(true);
    emptied->runAction(act::sequence({act::fadeOut(0.2F), act::call([emptied] { emptied->removeFromParent(); })}));
    // The button goes at once, so that the fading column cannot be tapped. The strip still holds
    // the node as a child after the erase below drops the column's Ref.
    emptied->removeChildByTag(kButtonMenuTag);
    // From here on the iterator stands at the neighbour, which receives the raised group below.
    column = columns_.erase(column);
    for (auto later = column; later != columns_.end(); ++later) {
      // A slide from an earlier upgrade may still be running and would pull the node to its old
      // place.
      later->node->stopAllActions();
      later->node->runAction(act::moveTo(0.5F, columnPlace(later - columns_.begin())));
    }
  }
  column->group = raised;
  // During a page turn the columns must stay visible; the end of that action makes the same call.
  if (strip_->getActionCount() == 0) oneKeyNextOrPreCallback();
}

void UpgradeRow::toOneKeyNextOrPreButton(int step) {
  playClick();
  page_ += step;
  // Both arrows stay disabled until the slide ends, so quick taps cannot carry page_ past the
  // first or last page.
  next_->setEnabled(false);
  previous_->setEnabled(false);
  // Outgoing and incoming columns must both be seen while the strip moves.
  for (const Column& column : columns_) column.node->setVisible(true);
  // On page 1 the strip stands at -405, which brings the fourth column from 330 to -75, where the
  // first one stood.
  const Point place{-kPitch * kPerPage * static_cast<float>(page_), 0};
  strip_->runAction(act::sequence(
      {act::easeElasticOut(act::moveTo(1, place), 1.5F), act::call([this] { oneKeyNextOrPreCallback(); })}));
}

void UpgradeRow::oneKeyNextOrPreCallback() {
  const int count = static_cast<int>(columns_.size());
  for (int index = 0; index < count; ++index) columns_[index].node->setVisible(index / kPerPage == page_);
  // With seven columns the next arrow shows on page 1, as 6 < 7, and is hidden on page 2, as 9 is
  // not.
  next_->setVisible((page_ + 1) * kPerPage < count);
  previous_->setVisible(page_ > 0);
  next_->setEnabled(true);
  previous_->setEnabled(true);
}
