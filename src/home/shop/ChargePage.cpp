// The way to the host's purchase flow. A player who has never topped up first sees a poster.

#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "home/Shop.h"
#include "home/StartScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

// Lets the next call find and remove a page that is still open.
constexpr int kChargePageTag = 1055;

void toChargeCallBack() { LumetNative::toPurchase(); }

// The whole picture is the button; the two sprites on it are decoration and have no handler.
MenuItem* createPoster() {
  MenuItem* poster = SpriteMenuItem::create(Sprite::create("ui/chargePost.png"), nullptr, toChargeCallBack);
  // Both button pictures share this place so that they cover each other. On a poster 400 wide it
  // would be (158, 78).
  const Point place{poster->getWidth() / 2 - 42, 78};
  poster->add(Sprite::create("ui/chargePostButton (0).png"), place);
  Sprite* shine = poster->add(Sprite::create("ui/chargePostButton (1).png"), place);
  // Begins invisible, then fades in and out for a second each, so the button seems to pulse over
  // its plain picture.
  shine->setOpacity(0);
  shine->runAction(act::repeatForever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
  return poster;
}

}  // namespace

void Shop::toDisplayCharge(StartScene* scene) {
  // An open tip and an older page go first, in both cases below, so repeated taps leave one page
  // at most.
  scene->removeChildByTag(HomeTag::kTip);
  scene->removeChildByTag(kChargePageTag);
  playClick();
  // With any experience the poster is skipped and the purchase flow opens at once.
  if (MyGameInfo::getInstance()->vipExperience > 0) return toChargeCallBack();

  Layer* page = Layer::create();
  page->addChild(createBackdrop(180));
  MyPriorityMenu* posterMenu = page->add(MyPriorityMenu::create(TouchPriority::Prize), winCenter());
  posterMenu->addAnchored(createPoster(), Anchor::BottomLeft, {-430, -285});
  posterMenu->addShield();
  page->add(MyUtil::getChargeBack(), winCenter());
  // Added later, so that it is asked before the poster under it.
  page->add(MyPriorityMenu::create(TouchPriority::Prize), winCenter())
      ->add(createButton({"uiUnionCancelButton.png", "uiUnionCancelButtonP.png"}, StartScene::cancelTipDialog),
            {440, 288});
  // Added last, when the page is complete, and tagged for the removal above.
  scene->addChild(page, 15, kChargePageTag);
}
