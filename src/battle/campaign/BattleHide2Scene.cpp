/*
 * Runs a battle against a base whose headquarters has traded places with a random bunker. The
 * constructor builds the shuffled base and remembers how many buildings it had; the hooks below
 * then carry deployment, the start of the fight and its end. A finished battle is first reported
 * to the server, and the result frame opens only when the "addHideMatches" reply comes back
 * through the trigger. Report, caption and prize all rest on the completion rate, which is worked
 * out from the buildings still on the map.
 */
#include "battle/BattleHide2Scene.h"

#include <algorithm>
#include "battle/BattleHud.h"
#include "battle/BattleNote.h"
#include "battle/BattleSceneTrigger.h"
#include "battle/DeployBar.h"
#include "battle/MatchReport.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyDeployButton.h"
#include "battle/PrizeChoice.h"
#include "battle/ResultFrame.h"
#include "data/PlayerRules.h"
#include "data/replies/BaseReplies.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "framework/bus/TQMessage.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "net/connection/MyHttpConnection.h"

namespace {

// The headquarters changes places with one of the bunkers, if the base has both.
std::vector<BuildingBean> hideHeadquarters(std::vector<BuildingBean> records) {
  // These pointers stay valid because the vector neither grows nor shrinks here. It was taken by
  // value, so the caller's base keeps its layout.
  std::vector<BuildingBean*> bunkers;
  for (BuildingBean& record : records) {
    if (record.tag == BuildingTag::kBunker) bunkers.push_back(&record);
  }
  const auto headquarters = std::ranges::find(records, BuildingTag::kHeadquarters, &BuildingBean::tag);
  if (headquarters != records.end() && !bunkers.empty()) {
    BuildingBean& bunker = *bunkers[Random::below(static_cast<int>(bunkers.size()))];
    // Only the coordinates change hands. A headquarters at (30, 30) and a bunker at (10, 12) end
    // up as a headquarters at (10, 12) and a bunker at (30, 30), with all their other data as
    // before.
    std::swap(headquarters->x, bunker.x);
    std::swap(headquarters->y, bunker.y);
  }
  return records;
}

}  // namespace

BattleHide2Scene::BattleHide2Scene(const BattleBase& base) : searchType_(base.type) {
  buildBase(base, hideHeadquarters(base.buildings),
            {.trophyRate = base.trophyRate, .mode = BattleMode::HiddenWar, .vaultProtects = false});
  // Must come after buildBase, which fills the map. getCompleteRate measures every later count
  // against this one.
  initialBuildingCount_ = getMap().getBuildings().size();
  prepareAttack(base, [this, &base] { initUI(base); });
}

BattleHide2Scene::~BattleHide2Scene() { logDebug("BattleScene released!"); }

void BattleHide2Scene::initUI(const BattleBase& base) {
  using namespace BattleHud;
  trigger_.reset(BattleSceneTrigger::create(this, [this](const TQMessage& reply) {
    if (reply.is(MessageType::GameData, "addHideMatches")) showResult(reply);
  }));

  addCommanders(Commander::player(), Commander::enemy(base));
  addBackButton();
  addBreakShieldButton(base);
  addChild(createResourceBar());
  getHud().addChild(createStarsPanel());
  deployBar_ = DeployBar::createForPlayer(guarded(this, &BattleHide2Scene::callback1));
  getHud().addChild(deployBar_);
  addDeployHint("选择在部队,点击屏幕派出军队");
}

void BattleHide2Scene::onTroopDeployed(MyDeployButton& button) {
  button.reportDeployment();
  toFight();
}

void BattleHide2Scene::onFightBegun(MyBattleBuilding& headquarters) {
  // A headquarters in the working state counts as disguised, and the shared opening in FightScene
  // is then left out altogether.
  const bool disguised = headquarters.getCurrentState()->getId() == BuildingStateId::kWorking;
  if (!disguised) FightScene::onFightBegun(headquarters);
}

// The share of buildings gone: 20 at the start and 15 left give 1 - 15 / 20 = 0.25. An empty base
// gives 0 instead of a division by zero, and the maximum keeps the rate from going negative if the
// map holds more buildings than at the start.
float BattleHide2Scene::getCompleteRate() const {
  if (initialBuildingCount_ == 0) return 0;
  const auto standing = static_cast<float>(getMap().getBuildings().size());
  return std::max(1 - standing / static_cast<float>(initialBuildingCount_), 0.F);
}

void BattleHide2Scene::onResult(bool won) {
  if (won) emptyProducers();
  report(won);
}

void BattleHide2Scene::report(bool won) const {
  MyHttpConnection::getInstance()->sendAddHideMatchInfo(won, MyUtil::getDifficulty(), getCompleteRate());
}

void BattleHide2Scene::showResult(const TQMessage& reply) {
  logDebug("addHideMatches:%s", reply.detail);
  // The flag is set only once the battle has a result, because the test stops at its first half
  // otherwise. A reply that comes too early thus leaves the frame free to open later, and a
  // repeated reply opens no second one.
  if (!hasResult() || std::exchange(resultShown_, true)) return;

  // Taken once and captured by value, so the box is opened with the same rate that the caption
  // shows.
  const float rate = getCompleteRate();
  ResultFrame* frame = ResultFrame::show(*this, getVictory());
  frame->addCaption("歼灭敌军:", Anchor::Left, {-250, 130});
  frame->addCaption(strf("摧毁完成度：%.1f%%", rate * 100), Anchor::Right, {250, 130});
  frame->addRule(105);
  PrizeChoice{.boxes = MyJsonUtil::parseHidePrizeInfo(reply.detail).value_or(PrizeBoxes()),
              .y = -70,
              .onChosen = [rate](int boxId) { MyHttpConnection::getInstance()->sendHideOpenBox(boxId, rate); },
              .onHome = guarded(this, &BattleHide2Scene::toBuildSceneWait)}
      .addTo(*frame);
}

void BattleHide2Scene::toBuildSceneWait(MenuItem* item) {
  BattleNote::send(getVictory());
  FightScene::toBuildSceneWait(item);
}

// Leaving while scouting sends and saves nothing. Leaving in mid-fight sends the base as it stands
// and reports a loss. After the fight, a won battle is passed to victory(). In both later cases
// the match is also saved for the next login.
void BattleHide2Scene::doPause() {
  if (isLeaving()) return;
  if (getPhase() != BattlePhase::Scouting) {
    const MatchReport match{.destroyRate = getMap().getDestroyRate(),
                            .isBreakShield = getBreakSheildCount(),
                            .searchType = searchType_,
                            .troops = deployBar_->getDeployed()};
    if (getPhase() == BattlePhase::Fighting) {
      match.sendBase(Battlefield::pack(getMap()));
      report(false);
      BattleNote::send(false);
    } else if (getVictory()) {
      // It is reported a moment after the headquarters' fall, which may not have come yet.
      victory();
    }
    match.saveForNextLogin();
  }
  toBuildScene();
}
