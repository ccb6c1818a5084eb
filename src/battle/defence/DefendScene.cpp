/*
 * Runs a battle in which waves land by themselves and attack the player's base. Control passes
 * along timers: the map tours the lanes, startAttack opens the fight, deployUnit ticks until every
 * kind has landed in full, and checkVictory then waits for the last troop to fall. The player wins
 * when the attackers are gone or the clock runs out. onResult stops the timers, shows the prizes
 * and reports to the server. deployed_ runs parallel to setup_.attackers, counting first the
 * landed troops and, after a loss, the fallen ones.
 */
#include "battle/DefendScene.h"

#include "battle/BattleCountdown.h"
#include "battle/BattleHud.h"
#include "battle/DestructionStars.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "battle/PrizeChoice.h"
#include "battle/ResultFrame.h"
#include "battle/TroopTile.h"
#include "battle/defence/AttackLane.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/bus/LocalMessages.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr size_t kMostKinds = 10;
constexpr int kTwoLanesFromLevel = 17;
constexpr int kSeconds = 400;

}  // namespace

DefendScene::DefendScene(DefendSetup setup) : setup_(std::move(setup)) {
  // The list is cut before deployed_ is sized, so one index serves both.
  setup_.attackers.resize(std::min(setup_.attackers.size(), kMostKinds));
  deployed_.resize(setup_.attackers.size());
  for (const DefendSetup::Attacker& attacker : setup_.attackers) attacker.card->getCreator()->loadBattleTexture();

  buildBase(setup_.buildings, {.trophyRate = 0, .outlined = false});
  // A lane looks for buildings on the map, so it can only be made after buildBase.
  lanes_.emplace_back(getMap(), setup_.attackerDirection);
  if (setup_.cpuWarLevel >= kTwoLanesFromLevel) lanes_.emplace_back(getMap(), setup_.otherAttackerDirection);
  initUI();
  showLanes();
}

DefendScene::~DefendScene() { logDebug("Defender released!"); }

void DefendScene::initUI() {
  using namespace BattleHud;
  const MyGameInfo& info = *MyGameInfo::getInstance();
  // The attacker comes first and the player second, the other way round from the player's own
  // attacks.
  addCommanders({setup_.attackerAvatarStr, info.enemyNickname, info.enemyPower}, Commander::player());
  addChild(createResourceBar(0.52F));
  showStartBanner(getHud(), "defendLabel.png");
}

void DefendScene::showLanes() {
  MyBattleMap& map = getMap();
  // Called while the sequence is being put together, so the marks of both lanes appear at once and
  // only the map's moves wait their turn. A move ends with the lane's centre in the middle of the
  // window.
  const auto visit = [&map](const AttackLane& lane) {
    lane.addMarks(map);
    return act::easeInOut(TQMoveTo::create(2, winCenter() - map.transTiledToMap(lane.getCentre())), 2);
  };
  // The tour takes 2 + 2 + 1 = 5 seconds for one lane and 2 more for a second. The delays below
  // must match it. This timer adds another 2, so the attack begins after 7 or 9 seconds.
  const auto startTimer = [this] { scheduleOnce(&DefendScene::startAttack, 2); };
  map.runAction(act::sequence(
      {act::delay(2), visit(lanes_.front()), act::delay(1), lanes_.size() > 1 ? visit(lanes_.back()) : act::delay(0)}));
  // On the scene, so that a touch which stops the map's tour does not call the attack off.
  runAction(act::sequence({act::delay(lanes_.size() > 1 ? 7 : 5), act::call(startTimer)}));
}

void DefendScene::startAttack() {
  // The player may have left while the timer was running.
  if (isLeaving()) return;
  logDebug("开战防守战");
  toFight();
  getHud().add(
      MyPriorityMenu::create(TouchPriority::Result, {createGreyingButton("surrender.png", [this] { toSurrender(); })}),
      {60, winSize().height - 210});
  // A tick is a tenth of a second, which makes that the unit of each attacker's time.
  schedule(&DefendScene::deployUnit, 0.1F);
  // Holding out until the clock reaches zero wins the battle.
  clock_ = BattleCountdown::create(kSeconds, [this](int secondsLeft) {
    if (secondsLeft == 0) victory();
  });
  getHud().addChild(clock_);
}

// Lands at most one troop of each kind per tick, from the kind's time until its count is reached.
// A kind with time 20 and count 3 lands on ticks 20, 21 and 22.
void DefendScene::deployUnit() {
  bool allDone = true;
  for (size_t kind = 0; kind < deployed_.size(); ++kind) {
    const auto& [card, count, time, unitCost] = setup_.attackers[kind];
    // The counter moves on for every kind, even one that lands nothing in this tick. With two
    // lanes, three kinds make each kind change lanes from tick to tick, while two kinds keep each
    // on its own lane.
    const AttackLane& lane = lanes_[++laneDecisions_ % lanes_.size()];
    if (tick_ >= time && deployed_[kind] >= count) continue;
    allDone = false;
    if (tick_ < time) continue;

    UnitBean* type = card->getCreator();
    if (tick_ == time && !type->deploySound.empty()) Audio::playEffect("sounds/" + type->deploySound);
    ++deployed_[kind];
    MyUnit* troop = MyUnit::createObj(type, card->getLevel());
    troop->oilPaid = unitCost;
    const Point tile = lane.pickLandingTile();
    troop->setPosition(getMap().transTiledToMap(tile));
    getMap().addUnit(troop, tile);
  }
  ++tick_;
  if (!allDone) return;
  unschedule(&DefendScene::deployUnit);
  // Starts only when all have landed, so an empty map between two waves is not taken for a win.
  schedule(&DefendScene::checkVictory, 3);
}

void DefendScene::checkVictory() {
  if (getPhase() == BattlePhase::Fighting && getMap().getTroops().empty()) victory();
}

void DefendScene::onStarEarned(int star) { DestructionStars::showProtection(*this, star); }

void DefendScene::toVictory() {
  if (getPhase() == BattlePhase::Over) return;
  // Set before the ending is scheduled, so a second call stops at the check above. The ending
  // itself runs through surrender().
  setPhase(BattlePhase::Over);
  scheduleOnce(&FightScene::surrender, 0);
}

// Turns deployed_ from landed into fallen by taking off the troops still on the map, so a second
// call would take them off twice. Each troop weighs level times rarity squared: at level 2 and
// rarity 3 that is 18, and 5 fallen out of 10 planned give 90 / 180 = 0.5. Troops that never
// landed count in the total only.
float DefendScene::countIntercepted() {
  float destroyed = 0;
  float total = 0;
  for (size_t kind = 0; kind < deployed_.size(); ++kind) {
    const CreatorInfoBean& card = *setup_.attackers[kind].card;
    for (const MyUnit* troop : getMap().getTroops()) {
      if (troop->getType().cardId == card.getCardId() && troop->getLevel() == card.getLevel()) --deployed_[kind];
    }
    deployed_[kind] = std::max(deployed_[kind], 0);
    const int stars = card.getCreator()->rarity;
    const auto weight = static_cast<float>(card.getLevel() * stars * stars);
    destroyed += static_cast<float>(deployed_[kind]) * weight;
    total += static_cast<float>(setup_.attackers[kind].count) * weight;
  }
  return total > 0 ? destroyed / total : 0;
}

void DefendScene::onResult(bool won) {
  unschedule(&DefendScene::deployUnit);
  unschedule(&DefendScene::checkVictory);
  // The clock exists only once startAttack has run.
  if (clock_) clock_->stop();
  // Must come before the row of fallen troops is built, because on a loss this call changes
  // deployed_. On a win the counts stay as landed.
  const float interceptRate = won ? 1 : countIntercepted();

  ResultFrame* frame = ResultFrame::show(*this, won);
  frame->addCaption("歼灭敌军:", Anchor::Left, {-250, 130});
  frame->addCaption(strf("拦截完成度：%.1f%%", interceptRate * 100), Anchor::Right, {250, 130});
  std::vector<DeployedTroops> fallen;
  for (size_t kind = 0; kind < deployed_.size(); ++kind) {
    const CreatorInfoBean& card = *setup_.attackers[kind].card;
    fallen.push_back({card.getCardId(), deployed_[kind], card.getLevel()});
  }
  frame->add(TroopTile::createRow(fallen, 80, 0.7F), winCenter() + Point{0, 108});
  frame->addRule(28);

  MyHttpConnection* server = MyHttpConnection::getInstance();
  PrizeChoice{.boxes = setup_.prizeBoxes,
              .share = interceptRate,
              .y = -70,
              .onChosen = [server, interceptRate](int boxId) { server->sendOpenBox(boxId, interceptRate); },
              .onHome = guarded(this, &DefendScene::toBuildSceneWait)}
      .addTo(*frame);

  DefendOverMessage::create(won)->sendMsg();
  server->sendUpdateDefendGameData(Battlefield::pack(getMap()));
  server->sendFinishCPUWar(setup_.cpuWarLevel, won);
}

// Before the fight or after its result the player simply goes home; in between, leaving counts as
// surrender.
void DefendScene::doPause() { getPhase() == BattlePhase::Scouting || hasResult() ? toBuildScene() : surrender(); }
