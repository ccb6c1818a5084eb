// The detail view of a build card. No button of the game leads to it at present.

#include "base/MyBuildingCard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TQScrollView.h"

namespace {

constexpr float kStepSeconds = 0.2F;
constexpr int kRaisedZ = 100000;

Action* glideTo(Point place) { return act::easeInOut(act::moveTo(kStepSeconds, place), 2); }

// A list that is not a TQScrollView is left as it is.
void enableList(Node* list, bool enabled) {
  if (auto* view = as<TQScrollView>(list)) view->setEnabled(enabled);
}

}  // namespace

void MyBuildingCard::displayDetail() {
  Node* list = getParent();
  // detailPanel_ marks an open view, so a second call cannot overwrite savedPosition_ with the
  // raised place.
  if (!list || detailPanel_) return;
  savedPosition_ = getPosition();
  // The card stays a child of the list, so places on the screen are converted to the list's
  // coordinates and come out right however far it is scrolled.
  runAction(act::spawn({glideTo(list->toLocal({200, 320})), act::scaleTo(kStepSeconds, 1.2F)}));
  setPressEffect(false);
  enableList(list, false);
  setZOrder(kRaisedZ);

  // One below the card and the panel, so it covers the other cards but not these two.
  backdrop_ = list->add(Sprite::create("dialoggray.png"), list->toLocal(winCenter()), kRaisedZ - 1);
  backdrop_->stretchTo(winSize());
  const Point place = list->toLocal(winCenter() + Point{160, 0});
  // The panel starts a full screen height away from its place and waits 0.2 seconds, until the
  // card has finished its own glide.
  detailPanel_ = list->add(Sprite::create("creatoruidetail.jpg"), place - Point{0, winSize().height}, kRaisedZ);
  detailPanel_->setScale(1.2F);
  detailPanel_->runAction(act::sequence({act::delay(kStepSeconds), glideTo(place)}));
  MenuItem* back = LabelMenuItem::create(Label::create("返回", 24, Color{114, 66, 45}),
                                         guarded(this, &MyBuildingCard::cancelDetail));
  // Ahead of the list, which claims the touches in its window even while it is disabled.
  detailPanel_->add(MyPriorityMenu::create(TouchPriority::Popup, {back}), {detailPanel_->getWidth() / 2, 30});
}

void MyBuildingCard::cancelDetail() {
  if (!detailPanel_) return;
  detailPanel_->runAction(act::sequence(
      {act::moveBy(kStepSeconds, {0, -detailPanel_->getHeight() - 100}), TQRemoveFromParentsAction::create()}));
  // Cleared at once, although the panel is still sliding out, so that another press on the button
  // does nothing.
  detailPanel_.reset();
  backdrop_->runAction(TQFadeOutAndRemoveWhenStop::create(kStepSeconds));

  // Runs after the wait, the shrinking and the glide, 0.6 seconds in all. Until then the list
  // stays disabled and the card keeps its raised order, so it passes over its neighbours on the
  // way back.
  const auto reorderCall = [this] {
    enableList(getParent(), true);
    setPressEffect(true);
    setZOrder(0);
  };
  runAction(act::sequence(
      {act::delay(kStepSeconds), act::scaleTo(kStepSeconds, 1), glideTo(savedPosition_), act::call(reorderCall)}));
}
