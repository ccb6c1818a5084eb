/*
 * Steers one battle through phase_ and the flags won_, concluded_ and leaving_, which are set once
 * and not cleared here. The clock, a deployed troop or a broken shield leads to toFight; a fallen
 * headquarters leads to toVictory and, after a delay, to conclude, where surrender and a timeout
 * also arrive; every departure ends in leave. These entry points test the flags first, so late
 * timers and repeated taps do no harm. A map has to be set before the fight, a result or leave, as
 * they use map_ without a check.
 */
#include "battle/FightScene.h"

#include "battle/BattleCountdown.h"
#include "battle/BattleHud.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/ResourceStates.h"
#include "battle/attack/VictoryGift.h"
#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "data/replies/UnitReplies.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TouchPriority.h"
#include "shell/TransitonScene.h"

namespace {

// The countdown runs through both phases.
constexpr int kScoutingFrom = 360;
// The clock starts at 360, so it stays hidden for the first 30 seconds of scouting and shows up at
// 330.
constexpr int kShownFrom = 330;
constexpr int kFightSeconds = 300;

constexpr float kVictoryDelay = 1;
// The longest wait for the gift: if its callback has not come by then, the result is shown anyway.
constexpr float kGiftPatience = 60;
constexpr int kDialogZ = 2;

}  // namespace

// The list lives in the player state and outlasts the scene, so it is emptied here as well as in
// leave; otherwise one battle's used reinforcements would count in the next.
FightScene::FightScene() : hud_(add(Node::create(), {}, BattleHud::kZ)), topMenu_(hud_->add(Menu::create(), {})) {
  MyGameInfo::getInstance()->reinforceUsedArmies.clear();
}

// The map is reference-counted and may outlive the scene, so its pointer back is cleared. map_ is
// still null if no base was built.
FightScene::~FightScene() {
  if (map_) map_->setHost(nullptr);
}

MyBattleMap& FightScene::getMap() const { return *map_; }

// Setting up

void FightScene::buildBase(std::span<const BuildingBean> records, const Battlefield::Rules& rules) {
  setMap(Battlefield::build(records, rules));
  Battlefield::reveal(*this, *map_);
}

void FightScene::buildBase(const BattleBase& base, std::span<const BuildingBean> records,
                           const Battlefield::Rules& rules) {
  breakSheildCount_ = base.breakShield;
  buildBase(records, rules);
  if (base.isShielded()) Battlefield::showShield(*map_, base.leaveShield);
}

void FightScene::setMap(MyBattleMap* map) {
  map_ = map;
  map_->setHost(this);
}

// The layer owns the clock and countdown_ only refers to it weakly. Other methods test it for
// null, which also serves battles without a time limit.
void FightScene::startCountdown() {
  countdown_ = BattleCountdown::create(kScoutingFrom, guarded(this, &FightScene::countdown));
  countdown_->setVisible(false);
  hud_->addChild(countdown_);
}

void FightScene::prepareAttack(const BattleBase& base, const Callback& addControls) {
  startCountdown();
  addControls();
  setGiftIcon(base.giftIcon);
  if (!base.creatorStyle.empty()) MyJsonUtil::parseCreatorStyle(base.creatorStyle);
}

void FightScene::addCommanders(const BattleHud::Commander& left, const BattleHud::Commander& right) {
  hud_->addChild(BattleHud::createCommanderCard(left, BattleHud::Side::Left));
  hud_->addChild(BattleHud::createCommanderCard(right, BattleHud::Side::Right));
}

void FightScene::addBackButton() {
  backButton_ = topMenu_->add(createGreyingButton("backToBuild.png", [this] { toBuildScene(); }), {100, 213});
}

// Kept as a weak reference: toFight removes whatever is still there and skips a control that has
// already gone.
MenuItem* FightScene::addScoutingButton(std::string_view picture, Point position, MenuCallback onTap) {
  MenuItem* button = topMenu_->add(createGreyingButton(picture, std::move(onTap)), position);
  scoutingControls_.emplace_back(button);
  return button;
}

void FightScene::addNextButton() {
  addScoutingButton("next.png", {winSize().width - 100, 213}, [this] { toNext(); });
}

MenuItem* FightScene::addNamesButton(Point position, bool withMines) {
  return addScoutingButton("displayBuildingNameButton.png", position,
                           [this, withMines] { Battlefield::showNames(*map_, withMines); });
}

void FightScene::addBreakShieldButton(const BattleBase& base) {
  if (!base.isShielded() || breakSheildCount_ <= 0) return;
  const auto useBreakShield = [this](MenuItem* button) {
    MyUtil::dismiss(button);
    // Set before toFight, so that an onFightBegun override already reads the 1 of a broken shield
    // and not the number of breaks left.
    breakSheildCount_ = 1;
    toFight();
  };
  const auto isUseBreakShield = [this, useBreakShield] {
    Node* question =
        MyUtil::getCommonTipDialog("使用破盾，使用后直接进入战斗！", useBreakShield, MyUtil::TipType::Confirm);
    addChild(question, kDialogZ);
    // The open question counts as a scouting control too. If the clock starts the fight while it
    // is on screen, it goes with the buttons and can't be confirmed late.
    scoutingControls_.emplace_back(question);
  };
  MenuItem* button = addScoutingButton("breakShieldButton.png", {winSize().width - 250, 300}, isUseBreakShield);
  button->add(Digits::kNumber6.label(strf("/%d", breakSheildCount_)), {button->getWidth() / 2 - 2, 10})->setScale(0.7F);
}

void FightScene::addDeployHint(std::string_view text) {
  scoutingControls_.emplace_back(hud_->add(Label::create(text, 23), {winCenter().x, 120}));
}

// The fight

void FightScene::callback1(MyDeployButton* button) {
  playClick();
  map_->setCurrentDeployButton(button);
}

void FightScene::countdown(int secondsLeft) {
  if (secondsLeft == kShownFrom) countdown_->setVisible(true);
  // The test is for 301 because toFight itself sets the clock to 300. A fight that begins early,
  // say at 340, jumps straight to 300 and passes this value by.
  if (secondsLeft == kFightSeconds + 1) toFight();
  // Running out of time is a defeat. toVictory stops the clock, so this can't overtake a victory
  // that waits for its gift.
  if (secondsLeft == 0) surrender();
}

void FightScene::toFight() {
  // Every deployed troop calls this method, so all calls after the first must end here.
  if (phase_ != BattlePhase::Scouting) return;
  logDebug("开战");
  if (countdown_) {
    logDebug("BattleScene::toFight time %d", kFightSeconds);
    countdown_->setSeconds(kFightSeconds);
    countdown_->setVisible(true);
  }
  // The phase changes before onFightBegun, so overrides see a fight under way. A map without a
  // headquarters has nothing to conquer and goes directly to toVictory, which sets the phase to
  // Over.
  if (MyBattleBuilding* headquarters = Battlefield::findHeadquarters(*map_)) {
    phase_ = BattlePhase::Fighting;
    onFightBegun(*headquarters);
  } else {
    toVictory();
  }

  Battlefield::dismissNames(*map_);
  // The member is emptied before the loop, so nothing that a removal sets off can change the list
  // being walked.
  for (Node* control : std::exchange(scoutingControls_, {})) {
    if (control) control->removeFromParent();
  }
  // While scouting, the button leaves without a result. From here on the same button has to go
  // through toSurrender, which asks first and has the outcome reported.
  if (backButton_) {
    backButton_->setNormalImage(Sprite::create("surrender.png"));
    backButton_->setSelectedImage(createTinted("surrender.png"));
    backButton_->setPosition({60, winSize().height - 220});
    backButton_->setCallback([this] { toSurrender(); });
  }
}

void FightScene::onFightBegun(MyBattleBuilding& headquarters) {
  Battlefield::removeTargetMarks(headquarters);
  Audio::playMusic(Sound::kBattleMusic, true);
}

// The end

void FightScene::toVictory() {
  // won_ is set at once although the result comes later, so getVictory is already true during the
  // delay and a second call can't schedule another result.
  if (won_ || concluded_) return;
  won_ = true;
  phase_ = BattlePhase::Over;
  if (countdown_) countdown_->stop();
  // The dialog's confirm button calls surrender, and conclude does not look at won_: left open, it
  // could turn the victory into a defeat during the delay.
  cancelSurrender();
  scheduleOnce(giftIcon_.empty() ? &FightScene::victory : &FightScene::popGift, kVictoryDelay);
}

void FightScene::popGift() {
  // False means that no gift will call back, so the result follows at once.
  if (!popVictoryGift(*map_, giftIcon_, guarded(this, &FightScene::victory))) return victory();
  // Both the gift and this timer end in victory; whichever comes second is stopped by concluded_.
  scheduleOnce(&FightScene::victory, kGiftPatience);
  Audio::stopMusic();
  if (backButton_) backButton_->removeFromParent();
}

void FightScene::toSurrender() {
  if (leaving_) return;
  if (phase_ == BattlePhase::Scouting) return toBuildScene();
  // A tap while the question is open counts as a yes. After a cancel surrenderDialog_ is null
  // again, so the next tap asks anew.
  if (phase_ == BattlePhase::Fighting) return surrenderDialog_ ? surrender() : askToSurrender();
  // A victory that is still waiting for its gift must be reported before the player can go.
  if (won_ && !concluded_) return victory();
  toBuildSceneWait(nullptr);
}

void FightScene::askToSurrender() {
  auto* dialog = AdjutantDialog::create(TouchPriority::Confirm);
  dialog->addText("副官：\n    指挥官，确定要投降么？", {120, 50});
  dialog->addButtonRow(
      {createButton(kConfirmLook, [this] { surrender(); }), createButton(kCancelLook, [this] { cancelSurrender(); })});
  addChild(dialog->growIn(), kDialogZ);
  surrenderDialog_ = dialog;
}

void FightScene::cancelSurrender() {
  if (Node* dialog = std::exchange(surrenderDialog_, nullptr)) dialog->removeFromParent();
}

void FightScene::conclude(bool won) {
  if (concluded_ || leaving_) return;
  // Set before the calls below, so that anything they set off that leads back here returns at
  // once.
  concluded_ = true;
  phase_ = BattlePhase::Over;
  // A victory can be reported within the second before popGift is due, through toSurrender; the
  // gift would then spring up over the result.
  unschedule(&FightScene::popGift);
  if (countdown_) countdown_->stop();
  cancelSurrender();
  // The battle stands still before onResult, so that the figures don't change while they are
  // reported.
  Battlefield::freeze(*map_);
  onResult(won);
}

void FightScene::emptyProducers() {
  constexpr float kEverything = 9999999;
  for (const MyBattleBuilding* building : map_->getBuildings()) {
    // The cast looks at the state that the building is in now, so one whose present state holds no
    // resources is passed over.
    if (auto* producer = as<ResourceBeAttackState>(building->getCurrentState()))
      producer->beRobberResource(kEverything);
  }
}

// Leaving

void FightScene::toBuildSceneWait(MenuItem* item) {
  if (item) item->setEnabled(false);
  toBuildScene();
}

void FightScene::toBuildScene() { leave(SceneCode::Home); }

void FightScene::toNext() { leave(SceneCode::TargetSelection); }

void FightScene::leave(int sceneCode) {
  // Once leaving_ is set, conclude does nothing either: a subclass that owes a result has to
  // report it before it leaves.
  if (std::exchange(leaving_, true)) return;
  // Nothing more may be looted behind the fade.
  Battlefield::freeze(*map_);
  MyGameInfo& info = *MyGameInfo::getInstance();
  // These totals belong to the player state and would otherwise carry over to the next enemy.
  // Whoever reports the loot must read them before this point.
  info.enemyOil = info.enemyIron = info.robberOil = info.robberIron = 0;
  info.reinforceUsedArmies.clear();
  TransitonScene::switchTo(sceneCode);
}

void FightScene::doResume() { Audio::resumeMusic(); }
