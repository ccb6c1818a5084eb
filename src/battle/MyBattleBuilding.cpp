/*
 * Joins a state machine to a map node: the current state supplies the picture and does the work of
 * each tick, and every later change of state goes through switchTo. Destruction runs from dispose
 * through disposeNoFx, which ends the ticking and takes the building off the ground, and then to
 * the state for the destroyed input.
 */
#include "battle/MyBattleBuilding.h"

#include "base/BuildingKind.h"
#include "battle/BattleGround.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "framework/effects/TQAnimateFX.h"

MyBattleBuilding::MyBattleBuilding(const BuildingKind& kind, int tag, MyBattleState* first)
    : kind_(kind), machine_(TQFSM::create(first)), footprint_(kind.getFootprint()) {
  setTag(tag);
  setAlive(kind.battle.alive);
  // The machine already holds the first state, so it only needs its init. Its doStart is not
  // called.
  first->init(this);
  showPicture(first->getItem());
  setTickInterval(first->getTickInterval());
}

BuildingInfo* MyBattleBuilding::getBuildingInfo() const { return kind_.getBuildingInfo(); }

int MyBattleBuilding::getTargetKind() const { return kind_.battle.targetKind; }

BattleGround* MyBattleBuilding::getGround() const { return dynamic_cast<BattleGround*>(getMap()); }

void MyBattleBuilding::setLevel(int level) {
  level_ = level;
  // A building whose working state can't be attacked, or that has none, keeps just the level
  // number. Otherwise the life is set first, so that the kind's own hook finds it in place.
  auto* working = getState<BeAttackState>(BuildingStateId::kWorking);
  if (!working) return;
  working->setFullLife(kind_.getLife(level));
  if (kind_.battle.setBattleLevel) kind_.battle.setBattleLevel(*this);
}

float MyBattleBuilding::getGarrisonLife() const {
  float life = 0;
  if (!garrison_) return life;
  // Three troops of 50 life and two of 100 add 150 + 200 = 350.
  for (const StationArmyBean& slot : garrison_->occupiedSlots()) life += slot.life * static_cast<float>(slot.count);
  return life;
}

Point MyBattleBuilding::getPositionByTiled() {
  // On a map the tile is worked out again from the node's position; before that the stored tile
  // stands.
  if (getParent() && getMap()) tile_ = getMap()->transMapToTiled(getPosition());
  return MyTiledInfo::getPositionByTiled();
}

void MyBattleBuilding::setPositionByTiled(Point tile) { placeOnTile(*this, tile); }

void MyBattleBuilding::addState(MyBattleState* state) {
  machine_->addState(state);
  state->init(this);
}

void MyBattleBuilding::switchTo(MyBattleState* next) {
  if (!next) return;
  showPicture(next->getItem());
  getCurrentState()->doEnd();
  // A state chosen before the building is on a map is shown and made current, but not started.
  if (getMap()) next->doStart();
  machine_->setCurrentState(next);
}

// An input without a transition becomes id 0; if no state has that id, switchTo gets null and
// nothing changes.
void MyBattleBuilding::changeState(int input) { switchTo(getState(machine_->stateTransition(input).value_or(0))); }

void MyBattleBuilding::changeStateById(int id) {
  if (id != getCurrentState()->getId()) switchTo(getState(id));
}

void MyBattleBuilding::doCurrentState() {
  MyBattleState* current = getCurrentState();
  if (!current) return logDebug("怪我咯？");
  current->doState();
}

void MyBattleBuilding::setTickInterval(float seconds) {
  tickInterval_ = seconds;
  if (seconds < 0) return unschedule(&MyBattleBuilding::doCurrentState);
  schedule(&MyBattleBuilding::doCurrentState, seconds);
}

void MyBattleBuilding::showPicture(Sprite* picture) {
  removeChildByTag(BuildingNode::kBattlePicture);
  addChild(picture, kPictureZ, BuildingNode::kBattlePicture);
}

void MyBattleBuilding::displaySummary() {
  const BuildingInfo* info = getBuildingInfo();
  if (info->name.empty() || getChildByTag(BuildingNode::kName)) return;
  const Point place{0, info->summaryHeight};
  fadeInAfter(add(Label::create(info->name, 22), place, kSummaryZ, BuildingNode::kName), 0, 0.2F);
  fadeInAfter(add(Label::create(strf("等级 %d", level_), 18), place - Point{0, 22}, kSummaryZ, BuildingNode::kLevel), 0,
              0.2F);
}

void MyBattleBuilding::dismissSummary() {
  removeChildByTag(BuildingNode::kName);
  removeChildByTag(BuildingNode::kLevel);
}

void MyBattleBuilding::playCollapse() {
  TQAnimateFX* collapse = TQAnimateFX::createWithAnitmateFrameNameByFadeout("collapse", 2, false, 0.1F);
  collapse->setAnchorPoint({0.51, 0.361});
  // The scale follows the mean side of the footprint: 3 by 3 and 4 by 2 both give 3 * 50 / 145,
  // about 1.03.
  collapse->setScale((footprint_.width + footprint_.height) * 0.5F * 50 / 145);
  getMap()->add(collapse, getPosition(), MapZ::at(getPosition()));
}

void MyBattleBuilding::dispose() {
  // Leaving the ground may drop the last reference to the building, and the lines after it still
  // use its members.
  const Ref<MyBattleBuilding> alive = this;
  // Fetched before disposeNoFx, because the building may no longer find its map once it has been
  // removed.
  BattleGround* ground = getGround();
  if (ground && ground->isFighting()) playCollapse();
  disposeNoFx();
  if (ground) ground->addDestroyArea(footprint_.width * footprint_.height);
  removeAllChildren();
  // Comes after the children are cleared, as it adds the picture of the destroyed state, which has
  // to stay.
  changeState(BuildingInput::kDestroyed);
  if (!garrison_) return;
  for (StationArmyBean& slot : garrison_->occupiedSlots()) slot.resetArmyData();
}

void MyBattleBuilding::disposeNoFx() {
  const Ref<MyBattleBuilding> alive = this;
  setAlive(false);
  setTickInterval(-1);
  BattleGround* ground = getGround();
  if (!ground) return;
  // Must come before the removal: getPositionByTiled needs the map to turn the position into a
  // tile.
  if (ground->isFighting()) ground->disposeBuildingReduceCostMap(getPositionByTiled(), costArea_);
  ground->removeBuilding(this);
}
