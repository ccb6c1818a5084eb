/*
 * Runs the player's attack on an enemy base from scouting to the way out. Troops land through the
 * deploy bar and start the fight; the loot panel's counters hold what is left to take, and
 * getReport works out the loot from them. onResult books a victory's spoils, shows the result
 * frame and sends the report. The frame's buttons leave once addMatchInfo has sent a note, and
 * doPause closes an open fight as a defeat.
 */
#include "battle/BattleScene.h"

#include "battle/BattleHud.h"
#include "battle/BattleNote.h"
#include "battle/BattleSceneTrigger.h"
#include "battle/DeployBar.h"
#include "battle/DestructionStars.h"
#include "battle/MyBattleMap.h"
#include "battle/MyDeployButton.h"
#include "battle/ResultFrame.h"
#include "battle/attack/AttackResult.h"
#include "battle/attack/GiftBox.h"
#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "data/replies/ShopReplies.h"
#include "data/rules/Ranks.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Overlays.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "net/wire/Decimal.h"

BattleScene::BattleScene(const BattleBase& base) : trophyRate_(base.trophyRate), searchType_(base.type) {
  buildBase(base, base.buildings, {.trophyRate = trophyRate_});
  prepareAttack(base, [this, &base] { initUI(base); });
}

BattleScene::~BattleScene() { logDebug("BattleScene released!"); }

DeployBar& BattleScene::getDeployBar() const { return *deployBar_; }

void BattleScene::initUI(const BattleBase& base) {
  using namespace BattleHud;
  trigger_.reset(BattleSceneTrigger::create(this, [this](const TQMessage& reply) { onReply(reply); }));

  addCommanders(Commander::player(), Commander::enemy(base));
  addNextButton();
  addBackButton();
  MenuItem* names = addNamesButton({0, 300});
  names->setPositionX(winSize().width - names->getWidth());
  logDebug("shield count %d", getBreakSheildCount());
  addBreakShieldButton(base);

  addChild(createResourceBar());
  Node& hud = getHud();
  // The same test by which createCommanderCard draws the alliance plate.
  loot_ = LootPanel::create(!base.unionBean.name.empty());
  hud.addChild(loot_);
  hud.addChild(createStarsPanel());

  deployBar_ = DeployBar::createForPlayer(guarded(this, &BattleScene::callback1));
  deployBar_->addReinforcements();
  hud.addChild(deployBar_);
  addDeployHint("选择部队,点击屏幕派出军队");

  giftBox_ = add(make<GiftBox>(), {}, kZ);
  giftBox_->toDisplayGiftPlane();
}

void BattleScene::onReply(const TQMessage& reply) {
  if (reply.is(MessageType::ShopReply, "buy")) {
    giftBox_->onPurchaseReply(reply);
  } else if (reply.is(MessageType::ShopReply, "contentList")) {
    const std::vector<ShopOffer> offers = MyJsonUtil::parseShopCards(reply.detail);
    if (!offers.empty()) giftBox_->displayGiftPlane(offers.front());
  }
}

// The fight

void BattleScene::onTroopDeployed(MyDeployButton& button) {
  button.reportDeployment();
  // Asked before toFight, so that the troop that opens the battle still finds the scouting phase.
  if (getPhase() == BattlePhase::Scouting) setBreakSheildCount(0);
  toFight();
}

void BattleScene::onStarEarned(int star) {
  DestructionStars::showProtection(*this, star);
  giftBox_->removeGiftBox();
}

MyAtlasNumber* BattleScene::getLootCounter(int resourceType) const { return loot_->getCounter(resourceType); }

void BattleScene::toVictory() {
  // An earned star, the victory and the result each do this, so it can run several times in one
  // battle.
  giftBox_->removeGiftBox();
  FightScene::toVictory();
}

// The result

void BattleScene::onResult(bool won) {
  giftBox_->removeGiftBox();
  if (won) collectSpoils();
  // After collectSpoils, because the report reads the loot counters and the map as they stand now.
  const MatchReport report = getReport();
  showResult(won, report);

  MyGameInfo& info = *MyGameInfo::getInstance();
  // Reads and clears the flag in one step, so the next battle does not count unless it is set
  // again.
  const bool counts = std::exchange(info.battleCountsForQuests, false);
  BattleOverMessage::create(won, info.enemyLevel, info.enemyPower, info.unionBean.name, counts)->sendMsg();
  report.sendBase(Battlefield::pack(getMap()));
  report.sendMatch(won);
}

void BattleScene::collectSpoils() {
  MyGameInfo& info = *MyGameInfo::getInstance();
  MyAtlasNumber* glory = loot_->getCounter(ResourceType::kGlory);
  info.changeResource(ResourceType::kGlory, Decimal::truncate(glory->getTargetNumber()));
  info.setPower(info.getPower() + MyUtil::getVictoryPower(info.getPower(), info.enemyPower));
  // Only after the glory has been read from this counter and credited.
  glory->setNumber(0);
  loot_->getCounter(ResourceType::kPower)->setNumber(0);
  emptyProducers();
}

void BattleScene::showResult(bool won, const MatchReport& report) {
  const auto glory = static_cast<float>(MyUtil::getVirtoryGloryFromEnemy(MyGameInfo::getInstance()->enemyPower));
  ResultFrame* frame = ResultFrame::show(*this, won, won ? 4 : 3);
  // The oil balance can be negative: 500 taken and 800 spent on troops show as -300. The returned
  // field is where addMatchInfo later reads the typed note.
  noteField_ = fillAttackResult(*frame, {.won = won,
                                         .iron = report.iron,
                                         .oilBalance = report.oil - deployBar_->getOilSpent(),
                                         .glory = won ? Decimal::truncate(glory * trophyRate_) : 0,
                                         .giftIcon = getGiftIcon(),
                                         .troops = getUsedArmyArray(report.troops)});
  Menu* menu = frame->getMenu();
  menu->add(createButton(ResultFrame::kHomeLook, guarded(this, &BattleScene::toBuildSceneWait)), {-80, -160});
  menu->add(createButton({"goFightButton.png", "goFightButtonP.png"}, guarded(this, &BattleScene::toNextWait)),
            {80, -160});
}

MatchReport BattleScene::getReport() const {
  const MyGameInfo& info = *MyGameInfo::getInstance();
  const auto taken = [this](int type, float total) {
    // With a total of 1000 and 250.5 left on the counter, 749.5 was taken and 749 is reported.
    return Decimal::truncate(total - loot_->getCounter(type)->getTargetNumber());
  };
  return {.oil = taken(ResourceType::kOil, info.robberOil),
          .iron = taken(ResourceType::kIron, info.robberIron),
          .destroyRate = getMap().getDestroyRate(),
          .isBreakShield = getBreakSheildCount(),
          .searchType = searchType_,
          .troops = deployBar_->getDeployed()};
}

// Leaving

bool BattleScene::addMatchInfo(bool won) {
  // Before the result frame exists there is no field, and the empty text makes send use the saved
  // note.
  if (BattleNote::send(won, noteField_ ? noteField_->getText() : "")) return true;
  // Only a typed text can be refused, so the field exists here.
  noteField_->setText(BattleNote::saved(won));
  return false;
}

void BattleScene::toBuildSceneWait(MenuItem* item) {
  if (addMatchInfo(getVictory())) FightScene::toBuildSceneWait(item);
}

void BattleScene::toNextWait(MenuItem* item) {
  if (!addMatchInfo(getVictory())) return;
  // After the note check, so that a refused note leaves the button usable for another try.
  item->setEnabled(false);
  addChild(MyUtil::getWaitLayer("正在搜索基地"), 1000);
  toNext();
}

void BattleScene::doPause() {
  if (isLeaving()) return;
  // While still scouting, or with confirmed_ set, nothing is reported or saved.
  if (getPhase() != BattlePhase::Scouting && !confirmed_) {
    const MatchReport report = getReport();
    // onResult sends these two itself, so they go out here only while the fight is open, and as a
    // defeat.
    if (getPhase() == BattlePhase::Fighting) {
      report.sendBase(Battlefield::pack(getMap()));
      report.sendMatch(false);
      addMatchInfo(false);
    }
    report.saveForNextLogin();
  }
  // Not toBuildSceneWait, which would send a note and stay here if it were refused.
  toBuildScene();
}
