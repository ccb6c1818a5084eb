/*
 * Shows one outpost as a target and talks the player into attacking it. The icon and the card sit
 * in one menu and both start the battle. The trigger opens a dialog and takes three steps,
 * spotting, lifting and releasing the target, each set off by a page that was read or by a click
 * on the catcher. After the third step the trigger is dismissed and the arrow stays to point at
 * the card.
 */
#include "progression/tutorial/NewbieReadyScene.h"

#include "battle/TargetCard.h"
#include "data/rules/Ranks.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/story/DiaLayer.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/GuideArrow.h"
#include "framework/widgets/TouchPriority.h"
#include "progression/Tutorial.h"
#include "progression/tutorial/Guidance.h"
#include "progression/tutorial/TutorialTrigger.h"
#include "shell/TransitonScene.h"

namespace {

// From the window's centre.
constexpr Point kIconPlace{-300, 0};
constexpr Point kCardPlace{-200, 105};

void toNewbieBattleCallback() { TransitonScene::switchTo(SceneCode::NewbieBattle, Tutorial::kOutpostScript); }

// One power value yields both the badge and the rank's name, so the two agree. The other figures
// are fixed text for display and do not affect the battle.
MenuItem* getBaseInfoItem() {
  using TargetCard::kValueColor;
  constexpr float kPower = 5555;
  MenuItem* card = createGreyingButton("ui/baseui.png", toNewbieBattleCallback);
  card->add(Sprite::create("avatar0.png"), {40, 88})->setScale(0.65F);
  card->add(MyUtil::getRankSprite(kPower), {20, 25})->setScale(0.3F);
  card->add(Label::create(MyUtil::getRankString(kPower), 16, kValueColor), {50, 25});
  card->addAnchored(Digits::kLevelUp.label(15), Anchor::Center, {50, 44})->setScale(0.4F);
  card->add(Label::create("德军前哨", 17, Color::Gray), {120, 88});
  card->add(Label::create("略少", 20, kValueColor), {138, 56});
  card->add(Label::create("82%", 20, kValueColor), {138, 31});
  return card;
}

// The briefing. Its last pages pick the outpost out, and the very last one stays as the instruction.
class NewbieReadyTrigger : public TutorialTrigger<NewbieReadyScene> {
 public:
  explicit NewbieReadyTrigger(NewbieReadyScene* scene) : TutorialTrigger(scene, "NewbieReadyTrigger") {}

  void onRegist() override {
    Guidance::addDimSheet(*replaceGuide());
    dialog_ = Guidance::openDialog(*scene_, "json/NewbieDialog3.j", 11);
  }

 private:
  void onMessage(MyBaseMessage& message) override {
    const auto* page = as<DialogCompleteMessage>(&message);
    if (!page) return;
    // The first two pages are plain talk. From the third on, each page read takes one step.
    if (page->pagesRead > 2) toNextCallBack();
    // Once the last page is showing, the dialog stops taking touches, so it can't be clicked away.
    // With six pages this happens when the fifth has been read.
    if (dialog_ && page->pagesRead == page->pageCount - 1) dialog_->setTouchEnabled(false);
  }

  void toNextCallBack() {
    constexpr std::array kSteps = {&NewbieReadyTrigger::spotTarget, &NewbieReadyTrigger::liftTarget,
                                   &NewbieReadyTrigger::releaseTarget};
    // Pages and clicks advance the same counter, so the steps keep their order whichever comes
    // first. Calls after the third step do nothing.
    if (step_ < kSteps.size()) (this->*kSteps.at(step_++))();
  }

  void spotTarget() {
    // Takes the dim sheet's place, beneath the spotlight at 10 and the dialog at 11.
    Guidance::addClickCatcher(*replaceGuide(9), TouchPriority::TutorialTrigger,
                              guarded(this, &NewbieReadyTrigger::toNextCallBack));
    // Centred midway between the icon at -300 and the card at -200, so that the light covers both.
    spotlight_ = scene_->add(Guidance::createSpotlight(4), winCenter() - Point{250, 0}, 10);
  }

  void liftTarget() { scene_->getTarget().setZOrder(Guidance::kDisplayZ); }

  // Removing the guide takes away the click catcher, and clicks can reach the menu. The spotlight
  // and the arrow belong to the scene, not to the guide: the light has to be faded separately, and
  // the arrow outlives the trigger. Dismissing comes last, as it lets go of this object.
  void releaseTarget() {
    spotlight_->runAction(act::fadeOut(0.2F));
    const Point overCard = winCenter() + kCardPlace + Point{0, 70};
    scene_->addChild(createGuideArrow(overCard, 0, "点击进攻", overCard + Point{0, 68}), Guidance::kDisplayZ);
    removeGuide();
    scene_->dismissTrigger();
  }

  size_t step_ = 0;
  Weak<DiaLayer> dialog_;
  Weak<Node> spotlight_;
};

}  // namespace

NewbieReadyScene::NewbieReadyScene() {
  // Standing at the window's centre, the menu lets its items use the offsets above unchanged.
  target_ = add(Menu::create(), winCenter());
  target_->add(createGreyingButton("baseIcon5.png", toNewbieBattleCallback), kIconPlace);
  target_->add(getBaseInfoItem(), kCardPlace);
  initCloud();
  trigger_.reset(make<NewbieReadyTrigger>(this));
}
