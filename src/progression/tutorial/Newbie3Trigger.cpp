/*
 * Directs the first battle: a tour of the display, a landing of riflemen, and a tank sent as
 * relief when the store runs dry. awaited_ names the one event that moves the lesson on, and
 * onMessage and toNextCallBack ignore what doesn't match it. The stages run Tour, FirstTroop,
 * EmptyStore, Relief, TankButton and Tank, with Camera set during the pans before FirstTroop and
 * Tank. Overlays live in the guide, the dialog on the scene and the marks on the map, so each is
 * removed separately.
 */
#include "progression/tutorial/Newbie3Trigger.h"

#include "battle/BattleHud.h"
#include "battle/MyBattleMap.h"
#include "battle/MyDeployButton.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/Icons.h"
#include "framework/story/DiaLayer.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/TouchPriority.h"
#include "progression/tutorial/Guidance.h"
#include "progression/tutorial/LocalTroops.h"

namespace {

constexpr int kDialogZ = 2;
constexpr int kLootZ = 30;
constexpr int kMarksZ = 1000000;
constexpr int kReliefOil = 20000;

// In map space. The second view holds the headquarters too, so that the player sees it fall.
constexpr Point kRiflemenLanding{1230, 740};
constexpr Point kRiflemenView{1220, 820};
constexpr Point kTankLanding{2380, 1460};
constexpr Point kTankView{2190, 1380};

constexpr Point kRiflemenButton{80, 100};
constexpr Point kTankButton{200, 100};

// The card must come placed from BattleHud, as flyIn takes its present position for the
// destination.
void introduce(Node& scene, const BattleHud::Commander& commander, BattleHud::Side side) {
  Sprite* card = BattleHud::createCommanderCard(commander, side);
  scene.addChild(card, Guidance::kDisplayZ);
  Guidance::flyIn(card);
}

}  // namespace

// The map ignores touches from here until the first camera move ends.
void Newbie3Trigger::onRegist() {
  dimSheet_ = Guidance::addDimSheet(*replaceGuide());
  dialog_ = Guidance::openDialog(*scene_, "json/NewbieDialog4.j", kDialogZ);
  scene_->getMap().setTouchEnabled(false);
}

void Newbie3Trigger::clear() {
  removeGuide();
  remove(dialog_);
  remove(marks_);
}

// A completed page is passed on in every state, since toNextCallBack checks the state itself. The
// other messages count only in the stage that waits for them, so the second troop's ToFightMessage
// changes nothing.
void Newbie3Trigger::onMessage(MyBaseMessage& message) {
  if (as<DialogCompleteMessage>(&message)) return toNextCallBack();
  if (awaited_ == Awaited::FirstTroop && as<ToFightMessage>(&message)) return urgeOn();
  if (awaited_ == Awaited::EmptyStore && as<NoResourceToDeployMessage>(&message)) return announceRelief();
  if (awaited_ == Awaited::TankButton && as<NewbieClickMessage>(&message)) return markTankLanding();
}

// A page has been read, or the window tapped.
void Newbie3Trigger::toNextCallBack() {
  constexpr std::array kTour = {&Newbie3Trigger::showCommander,    &Newbie3Trigger::showEnemy,
                                &Newbie3Trigger::showLoot,         &Newbie3Trigger::showStars,
                                &Newbie3Trigger::spotHeadquarters, &Newbie3Trigger::linger,
                                &Newbie3Trigger::offerRiflemen};
  playClick();
  // offerTank leaves this state at once, so one completed page is enough and further ones don't
  // add a second tank button.
  if (awaited_ == Awaited::Relief) return offerTank();
  // The index stays within the table because the last step, offerRiflemen, leaves Tour through
  // moveCamera, and nothing here returns to it.
  if (awaited_ == Awaited::Tour) (this->*kTour.at(tourStep_++))();
}

// The tour

void Newbie3Trigger::showCommander() {
  // The catcher arrives with the first step, so that step needs a finished page; after it, a tap
  // will do as well.
  Guidance::addClickCatcher(*guide_, TouchPriority::Tutorial, guarded(this, &Newbie3Trigger::toNextCallBack));
  introduce(*scene_, {.avatar = "avatar0.png", .nickname = "指挥官", .power = 1200}, BattleHud::Side::Left);
}

void Newbie3Trigger::showEnemy() {
  introduce(*scene_, {.avatar = MyGameInfo::getInstance()->avatar, .nickname = "德军前哨", .power = 480},
            BattleHud::Side::Right);
}

// The four icons start in a block near the centre and slide, 0.3 seconds apart, into a column with
// 45 between rows. In a window of 960 by 640 they end at x 796 and y 520, 475, 430 and 385. Each
// counter is a child of its icon, so it travels along and shows at 1.285 x 0.7, about 0.9. The
// scene is given the counter under its resource type.
void Newbie3Trigger::showLoot() {
  constexpr float kIconScale = 0.7F;
  const MyGameInfo& info = *MyGameInfo::getInstance();
  const struct {
    int type;
    float amount;
    Point fromCentre;
  } rows[] = {{ResourceType::kOil, info.robberOil, {-80, 100}},
              {ResourceType::kIron, info.robberIron, {40, 100}},
              {ResourceType::kGlory, NewbieBattleScene::kGlory, {-80, 50}},
              {ResourceType::kPower, 20, {40, 50}}};

  Point place{winSize().width - 164, winSize().height - 120};
  float delay = 0.3F;
  for (const auto& row : rows) {
    Sprite* icon = scene_->add(MyUtil::getHideResourceIcon(row.type), winCenter() + row.fromCentre, kLootZ);
    icon->setScale(kIconScale);
    MyAtlasNumber* counter =
        icon->addAnchored(MyAtlasNumber::create(), Anchor::Left, icon->getContentSize().center() + Point{32, 0});
    counter->setScale(1.285F);
    counter->setNumberNoFx(row.amount);
    scene_->setLootCounter(row.type, counter);
    Guidance::slideAfter(icon, delay, place, kIconScale);
    place.y -= 45;
    delay += 0.3F;
  }
}

void Newbie3Trigger::showStars() {
  Sprite* panel = BattleHud::createStarsPanel();
  scene_->addChild(panel, BattleHud::kZ);
  Guidance::flyIn(panel);
}

void Newbie3Trigger::spotHeadquarters() {
  // The spotlight brings its own darkness. With the sheet left in place, its circle would be
  // dimmed too.
  remove(dimSheet_);
  guide_->add(Guidance::createSpotlight(6), winCenter() + Point{70, 0});
}

void Newbie3Trigger::offerRiflemen() {
  scene_->addDeployButton(LocalTroops::kRifleman, 2, kRiflemenButton);
  // Its last page stays as the instruction.
  if (dialog_) dialog_->setTouchEnabled(false);
  // An empty guide drops the tour's catcher and spotlight, which would otherwise keep taking the
  // taps meant for the map.
  replaceGuide();
  // This has to come before the two lines below, as it creates the marks_ node they add to.
  moveCamera(kRiflemenView, Awaited::FirstTroop);
  marks_->add(Guidance::createSpotlight(6), {1300, 800});
  marks_->add(Guidance::createLandingMark(), kRiflemenLanding);
}

// The fight

void Newbie3Trigger::urgeOn() {
  awaited_ = Awaited::EmptyStore;
  clear();
  addHint("继续点击空地，派出更多步枪兵");
}

void Newbie3Trigger::announceRelief() {
  awaited_ = Awaited::Relief;
  removeGuide();
  scene_->getMap().setTouchEnabled(false);
  dialog_ = Guidance::openDialog(*scene_, "json/NewbieDialog5.j", kDialogZ);
}

void Newbie3Trigger::offerTank() {
  awaited_ = Awaited::TankButton;
  Node& guide = *replaceGuide();
  dimSheet_ = Guidance::addDimSheet(guide);
  guide.add(Guidance::createHint("点击选中坦克"), kTankButton + Point{0, 90});
  guide.add(Guidance::createRipple("ui/deployBack.png", 1.5F, 0.5F), kTankButton);
  tankButton_ = scene_->addDeployButton(LocalTroops::kStuart, 6, kTankButton);
  Guidance::popIn(tankButton_);
}

// A tap may come while the button is still springing in, so its action is stopped and its scale
// set to the final 1. The store ran out before this stage, so oil is granted before the player is
// asked to place the tank. addHint replaces the guide and must precede the new sheet, which clears
// in the second that the camera takes.
void Newbie3Trigger::markTankLanding() {
  tankButton_->stopAllActions();
  tankButton_->setScale(1);
  MyGameInfo::getInstance()->changeResource(ResourceType::kOil, kReliefOil);
  addHint("点击光圈，派出坦克");
  Guidance::addDimSheet(*guide_)->runAction(act::fadeTo(1, 0));
  moveCamera(kTankView, Awaited::Tank);
  marks_->add(Guidance::createLandingMark(), kTankLanding);
}

// The state is Camera during the pan, so messages and taps don't advance the lesson until the
// callback sets next and lets the map take touches again. Earlier marks must be gone by now,
// because marks_ is overwritten.
void Newbie3Trigger::moveCamera(Point centre, Awaited next) {
  awaited_ = Awaited::Camera;
  MyBattleMap& map = scene_->getMap();
  marks_ = map.add(Node::create(), {}, kMarksZ);
  // The player may have zoomed.
  map.stopAllActions();
  // The target below holds only at scale 1. In a window of 960 by 640, a centre of (1220, 820)
  // puts the map at (-740, -500).
  map.setScale(1);
  const auto mapMoveCallBack = [this, next] {
    awaited_ = next;
    scene_->getMap().setTouchEnabled(true);
  };
  map.runAction(act::sequence(
      {act::easeInOut(act::moveTo(1, winCenter() - centre), 2), act::call(guarded(this, mapMoveCallBack))}));
}

// Replaces the whole guide, so anything meant to stay beside the hint has to be added afterwards.
void Newbie3Trigger::addHint(std::string_view text) {
  replaceGuide()->add(Guidance::createHint(text), {winCenter().x + 60, 70});
}
