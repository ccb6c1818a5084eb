/*
 * Draws the two kinds of item in the camp: slots for queued orders and tiles for the player's
 * cards. Neither decides anything about the training; the dialog tells them what changed, and they
 * show it with short actions. A slot remembers its index and its shade, so that it moves or sweeps
 * only when there is a difference, while a tile rereads its card.
 */
#include "home/camp/CampItems.h"

#include <algorithm>

#include "data/records/CreatorInfoBean.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"

namespace {

// The size at which a slot rests: it grows to it on creation and returns to it after a pulse.
constexpr float kSlotScale = 0.8F;
// Tags the slide, so that a new one can stop the old without touching a pulse.
constexpr int kSlideAction = 1;
constexpr Size kTileSize{130, 140};

// Slots stand 100 apart, the first 70 left of the centre and the third 130 right of it.
Point slotPlace(int index) { return winCenter() + Point{100 * index - 70, 165}; }

std::string readyText(const CreatorInfoBean& card) { return strf("驻扎 %d", card.availableCount); }

}  // namespace

QueueSlot::QueueSlot(CreatorInfoBean* card, int index, int count, MenuCallback onTap)
    : SpriteMenuItem(Sprite::create("ui/deployBack.png"), nullptr, nullptr, std::move(onTap)),
      card_(card),
      index_(index) {
  setPosition(slotPlace(index));
  setScale(0.72F);
  runAction(act::scaleTo(0.1F, kSlotScale));

  Sprite* portrait = add(MyUtil::getBpByUnitCardId(card->getCardId()), getContentSize().center(), 1);
  // The smaller ratio makes the portrait fit 115 by 80: one of 230 by 100 gets min(0.5, 0.8) =
  // 0.5. Without a frame there is no size to divide by.
  if (portrait->getFrame()) portrait->setScale(std::min(115 / portrait->getWidth(), 80 / portrait->getHeight()));
  count_ = addAnchored(Digits::kNumber6.label(""), Anchor::Center, {getWidth() / 2, -25});
  count_->setScale(0.8F);
  count_->setZOrder(3);
  setCount(count);
  add(Sprite::create("cancelItem2.png"), {getWidth() - 5, getHeight() - 5}, 3)->setScale(1.2F);
}

void QueueSlot::setCount(int count) { count_->setString(strf("/%d", count)); }

void QueueSlot::pulse() { runAction(act::sequence({act::scaleTo(0.1F, 0.72F), act::scaleTo(0.1F, kSlotScale)})); }

void QueueSlot::showProgress(float fraction) {
  // The shade covers what is left: a fraction of 0.25 gives 75. At the very start it is held at
  // 99.9 instead of 100.
  const float percentage = std::min(99.9F, 100 - 100 * fraction);
  // Made on first use, so slots waiting behind the front one have no shade.
  if (!shade_) {
    Sprite* black = createTinted("ui/whiteImage.jpg", Color::Black);
    black->setOpacity(130);
    shade_ = add(ProgressTimer::create(black), getContentSize().center(), 2);
    shade_->setReversed(true);
    shade_->stretchTo(getContentSize());
  }
  // A sweep still running would go on writing its own values over the new one.
  shade_->stopAllActions();
  // Less shade means progress and is swept. More shade means that the next troop has begun, and it
  // jumps there at once.
  if (percentage < shade_->getPercentage()) {
    shade_->runAction(act::progressFromTo(1, shade_->getPercentage(), percentage));
  } else {
    shade_->setPercentage(percentage);
  }
}

void QueueSlot::slideTo(int index) {
  // Called for each slot on every tick; with an unchanged index it must not restart the move.
  if (std::exchange(index_, index) == index) return;
  stopActionByTag(kSlideAction);
  runAction(act::sequence({act::delay(0.1F), act::moveTo(0.5F, slotPlace(index))}), kSlideAction);
}

void QueueSlot::leave() {
  // While it shrinks the slot is still on screen, and a tap on it would ask to cancel an order
  // that is gone.
  setEnabled(false);
  runAction(act::sequence({act::scaleTo(0.2F, 0.64F), act::call([this] { removeFromParent(); })}));
}

RecruitTile::RecruitTile(CreatorInfoBean* card, bool named, MenuCallback onTap) : card_(card) {
  const Point middle = kTileSize.center();
  Node* face = createContainer(kTileSize);
  face->add(createBlock({14, 10, 5}, {135, 140}), middle);
  initWithImage(face, std::move(onTap));

  Node* holder = add(Node::create(), middle + Point{0, 5});
  holder->setScale(1.1F);
  Sprite* glow = holder->add(Sprite::create("creatorLight.png"), {});
  glow->setScale(0.5F);
  glow->setOpacity(150);
  Sprite* portrait = holder->add(MyUtil::getBpByUnitCardId(card->getCardId()), {});
  // Takes the mean of both ratios, so a long portrait may pass 75 on one side: 150 by 75 gets (0.5
  // + 1) / 2 = 0.75.
  if (portrait->getFrame()) portrait->setScale((75 / portrait->getWidth() + 75 / portrait->getHeight()) / 2);

  addAnchored(Label::create(strf("Lv:%d", card->getLevel()), 20), Anchor::TopLeft, {3, kTileSize.height - 2});
  ready_ = add(Label::create(readyText(*card), named ? 18 : 20), middle - Point{0, named ? 40 : 50});
  if (named) add(Label::create(card->getCreator()->name, 16), middle - Point{0, 59});
  // No experience means that the card is locked. The dialog relies on the tile being disabled here
  // when it looks for the guided one.
  if (card->getExperience() == 0) {
    setEnabled(false);
    addAnchored(Label::create("未解锁", 16, Color::Red), Anchor::TopRight, {kTileSize.width - 2, kTileSize.height - 4});
  }
}

void RecruitTile::showNewTroop() {
  // The queue has raised the card's count before this is called, so the new number can simply be
  // read.
  ready_->setString(readyText(*card_));
  ready_->runAction(act::sequence({act::scaleTo(0.2F, 1.2F), act::scaleTo(0.2F, 1)}));
}
