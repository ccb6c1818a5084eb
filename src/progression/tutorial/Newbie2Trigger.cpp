/*
 * Presents the home display piece by piece, then leads through the first quest to the battle
 * button. In the tour, a finished dialog page or a tap on the catcher calls toNextCallBack, which
 * runs the next step. The last step swaps the catcher for a shield, and from there each button
 * opens the next stage: quest, prize, battle. The display's pieces hang on the scene or its menus,
 * so they stay when replaceGuide clears the overlays.
 */
#include "progression/tutorial/Newbie2Trigger.h"

#include "battle/BattleHud.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/QuestWindow.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "progression/QuestManager.h"
#include "progression/tutorial/Guidance.h"
#include "progression/tutorial/NewbieQuest1ToBattle.h"

namespace {

using Guidance::kDisplayZ;

// Only the avatar comes from the player's data; the level of 10 and the bar at 0.3 are fixed for
// show. The level icon is scaled to a width of 24 whatever its picture's size, so one of 48 gets a
// scale of 0.5.
Sprite* createCommanderCard() {
  Sprite* card = Sprite::create("avatar.png");
  card->addAnchored(Sprite::create(MyGameInfo::getInstance()->avatar), Anchor::TopLeft, {0, card->getHeight()});
  card->addAnchored(Label::create("指挥官", 18), Anchor::Top, {139, 87});
  Sprite* levelIcon = card->add(Sprite::create("levelIcon.png"), {112, 46}, 2);
  levelIcon->setScale(24 / levelIcon->getWidth());
  auto* bar = MyLevelBar::create(Sprite::create("ui/levelBarUp.png"), Sprite::create("ui/BarDown.png"), {84, 8});
  bar->setLevel(10);
  bar->updatePercentage(0.3F);
  card->add(bar, {88, 30}, 1);
  return card;
}

// Never ends by itself. Whoever stops it must also reset the scale, which may be anywhere between
// 0.98 and 1.
void shakeEffect2(Node* button) {
  button->runAction(act::repeatForever(act::sequence({act::scaleTo(0.25F, 0.98F), act::scaleTo(0.25F, 1)})));
}

void showOnFace(MyMenuItem& button, std::string_view picture) {
  Node* face = button.getImage();
  face->removeAllChildren();
  face->add(Sprite::create(picture), face->getContentSize().center());
}

}  // namespace

// The card is placed in the top left corner before flyIn, which takes that place as the end of the
// flight.
void Newbie2Trigger::onRegist() {
  Node& guide = *replaceGuide(10);
  dimSheet_ = Guidance::addDimSheet(guide);
  Guidance::addClickCatcher(guide, TouchPriority::TutorialTrigger, guarded(this, &Newbie2Trigger::toNextCallBack));

  Sprite* card = createCommanderCard();
  Guidance::flyIn(scene_->add(card, {card->getWidth() / 2, winSize().height - card->getHeight() / 2}, kDisplayZ));
}

void Newbie2Trigger::onMessage(MyBaseMessage& message) {
  if (as<DialogCompleteMessage>(&message)) toNextCallBack();
}

// After the last of these, only the quest's own buttons lead on.
void Newbie2Trigger::toNextCallBack() {
  // The order here is the order of the tour. step_ moves on with each call, and once it reaches 4
  // further pages and taps do nothing.
  constexpr std::array kTour = {&Newbie2Trigger::showResourceBar, &Newbie2Trigger::showMenuIcons,
                                &Newbie2Trigger::showBase, &Newbie2Trigger::showQuestButton};
  if (step_ < kTour.size()) (this->*kTour.at(step_++))();
}

void Newbie2Trigger::showResourceBar() {
  Sprite* bar = BattleHud::createResourceBar(0.52F, BattleHud::Wells::All);
  scene_->addChild(bar, kDisplayZ);
  Guidance::flyIn(bar);
}

// The icons wait in a row about the centre and leave one after another for a column at the right
// edge. In a window of 960 by 640 the first goes from (330, 320) to (900, 457), and the landings
// come at 1.1, 1.4 and 1.7 seconds.
void Newbie2Trigger::showMenuIcons() {
  constexpr struct {
    const char* picture;
    float fromX;
    float delay;
    float toY;
  } kIcons[] = {{"armyIcon.png", -150, 0.6F, 137}, {"vipIcon.png", 0, 0.9F, 35}, {"createIcon.png", 150, 1.2F, -73}};

  for (const auto& [picture, fromX, delay, toY] : kIcons) {
    Sprite* icon = scene_->add(Sprite::create(picture), winCenter() + Point{fromX, 0}, kDisplayZ);
    icon->add(Sprite::create("mainMenuBack.png"), icon->getContentSize().center(), -1);
    icon->setScale(1.5F);
    Guidance::slideAfter(icon, delay, {winSize().width - 60, winCenter().y + toY}, 1);
  }
}

// The sheet turns clear but the guide stays, so its catcher still takes the tap that leads to the
// quest button.
void Newbie2Trigger::showBase() { dimSheet_->runAction(act::fadeTo(0.3F, 0)); }

void Newbie2Trigger::showQuestButton() {
  const float top = winSize().height;
  const Ref<MyBaseQuest> quest = NewbieQuest1ToBattle::create();
  QuestManager::getInstance()->addQuest(quest);

  // The handler holds its own Ref, so the quest lives as long as the button can open it.
  const auto open = [this, quest](MenuItem* item) { displayQuestInfoCallback(*as<MyMenuItem>(item), *quest); };
  auto* button = MyMenuItem::create(Sprite::create("questButton.png"), guarded(this, open));
  showOnFace(*button, "questAppear.png");
  // The pulse starts only after the spring has ended, as both of them drive the button's scale.
  Guidance::popIn(scene_->getSideMenu()->add(button, {100, top - 160}), [button] { shakeEffect2(button); });

  Node& guide = *replaceGuide();
  Guidance::addShield(guide);
  guide.add(Guidance::createSpotlight(3.5F), {120, top - 168});
  guide.addAnchored(Label::create("有紧急任务！\n请点击查看！", 30), Anchor::Left, {170, top - 150});
}

// Stopping the actions also cancels a spring still under way, along with the pulse due after it.
// The scale is then set by hand, since either may stop midway. The window starts half a screen
// below the bottom edge: at a height of 640 it rises from -320 to 320.
void Newbie2Trigger::displayQuestInfoCallback(MyMenuItem& button, MyBaseQuest& quest) {
  Guidance::addShield(*replaceGuide());
  playClick();
  button.stopAllActions();
  button.setEnabled(false);
  button.setScale(1);
  showOnFace(button, quest.record.iconName);

  const QuestPage page{quest.getTitle(), quest.getDescLayer(), quest.getPrizeInfo(), quest.getCompleteStatus()};
  Layer* window = MyUtil::getQuestBack(page, guarded(this, &Newbie2Trigger::toGetQuestPrize), false);
  const Point place = winCenter() + Point{40, 0};
  questWindow_ = scene_->add(window, {place.x, -winCenter().y}, kDisplayZ);
  window->runAction(act::easeElasticOut(act::moveTo(0.35F, place), 1));
}

// The button is disabled first, so a second tap can't add another battle button while the window
// is still there.
void Newbie2Trigger::toGetQuestPrize(MenuItem* button) {
  button->setEnabled(false);
  Audio::playEffect("sounds/sfx_levelup.mp3");
  showBattleButton();
  remove(questWindow_);
}

void Newbie2Trigger::showBattleButton() {
  const float right = winSize().width;
  MenuItem* button = createGreyingButton("battleIcon.png", guarded(this, &Newbie2Trigger::toBattleScene));
  button->add(Guidance::createRipple("battleIcon.png", 1.25F, 0.75F), button->getContentSize().center(), -2);
  // With the menu at the origin, the button's place can be given in window coordinates, like those
  // of the spotlight and labels below.
  scene_->getCornerMenu().setPosition({});
  Guidance::popIn(scene_->getCornerMenu().add(button, {right - 85, 85}));

  Node& guide = *replaceGuide();
  Guidance::addShield(guide);
  guide.add(Guidance::createSpotlight(5), {right - 20, 75});
  guide.add(Label::create("点击征战", 30), {right - 255, 225});
  guide.add(Label::create("开始进攻!", 40), {right - 250, 180});
}

void Newbie2Trigger::toBattleScene() {
  scene_->setTrigger(nullptr);
  scene_->toBattleScene();
}
