/*
 * Builds the frames, lists, marks and short texts from which panels are assembled. The add
 * functions attach their nodes to the given parent, while the create functions return a node for
 * the caller to attach. Frames and lists are placed from the window's centre, but rules, marks and
 * levels use the parent's own coordinates. Nothing is remembered between calls.
 */
#include "home/social/Pieces.h"

#include <algorithm>

#include "data/rules/Levels.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "home/PrizeViews.h"
#include "home/StartScene.h"

namespace Social {

Point fromCenter(Point offset) { return winCenter() + offset; }

Menu* addTitledFrame(Node& panel, Size size, std::string_view title, int priority, Point offset) {
  const Point center = fromCenter(offset);
  panel.add(MyUtil::getTitleBack(size.width, size.height, title), center);
  Menu* menu = panel.add(MyPriorityMenu::createAtOrigin(priority), {}, 1);
  // Half the size from the centre is the frame's upper right corner: a frame of 600 by 400 has its
  // cross at +300, +200.
  menu->addAnchored(createCloseCross(StartScene::cancelTipDialog), {0.65, 0.65}, center + size.center());
  menu->add(TQShieldTouchMenuItem::create(size), center);
  return menu;
}

TQScrollView* addList(Node& parent, int priority, Rect window, float contentHeight) {
  TQScrollView* list = TQScrollView::create(priority);
  list->setOriPosition(fromCenter(window.origin));
  list->setViewSize(window.size);
  list->setMapSize({window.size.width, contentHeight});
  // topOf reads the origin and both sizes, so they have to be set before this call.
  return parent.add(list, topOf(*list));
}

Point topOf(const TQScrollView& list) {
  // Content 900 high in a view of 400 starts 500 below the origin, which brings the two top edges
  // together.
  return list.getOriPosition() - Point{0, list.getMapSize().height - list.getViewSize().height};
}

void addRule(Node& parent, Point center, Size size, Color color) { parent.add(createBlock(color, size), center); }

void addOnlineMark(Node& parent, Point place) {
  parent.add(createTinted("tipOnline.png", {180, 255, 180}), place)->setScale(0.7F);
}

void addLevel(Node& parent, Point place, std::int64_t experience) {
  parent.add(Sprite::create("levelIcon.png"), place)->setScale(0.4F);
  // The number shown is the level worked out from the experience, not the experience itself.
  const int level = MyUtil::getLevelByExperience(static_cast<double>(experience));
  parent.addAnchored(Digits::kNumber5.label(level), Anchor::Center, place + Point{30, 0})->setScale(0.75F);
}

MenuItem* createPlainButton(std::string_view caption, Size size, MenuCallback onTap) {
  return createStretchedButton(kPlainLook, size, caption, 18, {253, 203, 1}, std::move(onTap));
}

Sprite* createNamedPicture(std::string_view name) {
  // An existing asset wins; any other name is tried as a goods icon.
  return Assets::exists(name) ? Sprite::create(name) : createGoodsIcon(name);
}

float meanFit(const Node& picture, Size box) {
  // An empty picture gets 0 instead of a division by zero. Otherwise 100 by 50 in a box of 200 by
  // 200 gives (2 + 4) / 2 = 3, so one side may outgrow the box.
  if (picture.getWidth() <= 0 || picture.getHeight() <= 0) return 0;
  return (box.width / picture.getWidth() + box.height / picture.getHeight()) / 2;
}

void addUnlockSign(Node& parent, Point prize, Point sign) {
  parent.add(createTurningLight(0.5F), prize, -1);
  parent.add(Sprite::create("unlockButton.png"), sign, 1)->setScale(0.6F);
}

std::string shortAmount(std::int64_t amount) {
  // The division drops the remainder: 9999 is written out, while 10000 and 19999 both become 1万.
  // Negative amounts are written out in full.
  return amount < 10000 ? strf("%lld", amount) : strf("%lld万", amount / 10000);
}

}  // namespace Social
