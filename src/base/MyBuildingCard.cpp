/*
 * Builds a card of the build panel from its kind: frame, picture, price, count and, below the
 * unlock level, a lock. The constructor reads everything once, so the count and the lock show the
 * state at that moment and a later change needs a new card. Layers decide what covers what: the
 * picture at 2, texts at 4, the lock at 20.
 */
#include "base/MyBuildingCard.h"

#include "base/BuildingInfo.h"
#include "base/BuildingKind.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TouchPriority.h"

namespace {

constexpr int kTextZ = 4;
constexpr int kLockZ = 20;

}  // namespace

MyBuildingCard* MyBuildingCard::create(const BuildingKind& kind, std::function<void(MyBuildingCard*)> onPick) {
  return make<MyBuildingCard>(kind, std::move(onPick));
}

MyBuildingCard::MyBuildingCard(const BuildingKind& kind, std::function<void(MyBuildingCard*)> onPick)
    : name_(kind.getServerBuilding().name),
      count_(kind.getBuildingInfo()->getCount()),
      limit_(kind.getCardLimit()),
      unlockLevel_(kind.shop.locked ? kind.getServerBuilding().unLockLevel : 0),
      costType_(kind.getServerBuilding().constructCostType),
      cost_(kind.getServerBuilding().constructCostCount) {
  const Point picturePlace = kSize.center() + Point{0, 24};
  // This comes first because it gives the card its size and its tag.
  initFrame(kind.tag, name_, kSize.center(), [this, onPick = std::move(onPick)] { onPick(this); });
  add(kind.shop.card.create(), picturePlace, 2);
  addPrice();

  // The detail mark is a button of its own that does nothing. Its menu is asked before the grid that holds the card,
  // so that a tap on the mark never starts a placement.
  SpriteMenuItem* detail = SpriteMenuItem::create("creatordetail.png", "creatordetail.png", {});
  detail->setPosition({175, 68});
  detail->setScaleX(0.88F * 0.8F);
  detail->setScaleY(0.8F);
  add(MyPriorityMenu::createAtOrigin(TouchPriority::Popup, {detail}), {}, kTextZ);

  if (limit_ >= 1) add(Label::create(strf("%d/%d", count_, limit_), 20), {175, kSize.height - 57}, kTextZ);
  if (MyGameInfo::getInstance()->getLevel() < unlockLevel_) addLock();
}

void MyBuildingCard::addPrice() {
  // A type without an icon shows the bare amount. Others are scaled to a height of 32, so one 64
  // high gets 0.5.
  if (Sprite* icon = MyUtil::getResourceIcon(costType_)) add(icon, {55, 38}, kTextZ)->setScale(32 / icon->getHeight());
  add(Label::create(strf("%d", cost_), 28, Color{254, 241, 158}), {kSize.width / 2 + 13, 38}, kTextZ);
}

void MyBuildingCard::addLock() {
  // The veil lies above the texts, so it dims the price and count too. It changes only the look:
  // the card's callback stays as it was.
  Sprite* veil = add(Sprite::create("ui/whiteImage.jpg"), {105, 125}, kLockZ);
  veil->stretchTo(kSize);
  veil->setColor(Color::Black);
  veil->setOpacity(130);
  add(Sprite::create("ui/lock.png"), {40, 80}, kLockZ)->setOpacity(180);
}
