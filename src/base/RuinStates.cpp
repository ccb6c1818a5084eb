/*
 * Puts a home building back in order, by time or by payment. A ruin gains life with each doState
 * until it is full, then hands the building to an earlier state or to the working one. A damaged
 * building opens a dialog whose confirmation leads to changeIdCallBack, which charges the price,
 * changes the tag and state and tells the server. Both states delete themselves from the building
 * as their last step.
 */
#include "base/RuinStates.h"

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "base/Payments.h"
#include "base/dialogs/BuildingDialogs.h"
#include "battle/BattleStates.h"
#include "data/rules/Codes.h"
#include "framework/bus/LocalMessages.h"
#include "framework/widgets/Bars.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr int kFullLife = 100;
constexpr int kHealingPerTick = 5;
// A producer makes up for the longest that a ruin can take.
constexpr int kCatchUpTicks = kFullLife / kHealingPerTick;

}  // namespace

CreatorRuinState::CreatorRuinState(Sprite* ruin, int life, int returnId)
    : NormalState(BuildingStateId::kRuin, ruin), life_(life), returnId_(returnId), healthBar_(addHealthBar(*ruin)) {
  // Rubble does not reach the top of its picture.
  healthBar_->setPositionY(ruin->getHeight() * 0.85F);
  healthBar_->updatePercentage(0);
}

void CreatorRuinState::doState() {
  // A ruin that starts with 60 percent is whole after eight ticks.
  life_ += kHealingPerTick;
  healthBar_->updatePercentage(static_cast<float>(life_) / kFullLife);
  if (life_ < kFullLife) return;

  MyBuilding& healed = building();
  // The ruin must not return to itself, and the earlier state must still exist on the building;
  // otherwise it goes to work.
  const bool canReturn = returnId_ <= 100 && returnId_ != getId() && healed.getState(returnId_);
  healed.changeStateById(canReturn ? returnId_ : BuildingStateId::kWorking);
  // At most 100 / 5 = 20 ticks are made up. The loop stops as soon as the ruin is the current
  // state, so it does not drive its own healing.
  for (int tick = 0; tick < kCatchUpTicks && healed.getCurrentState() != this; ++tick) healed.doCurrentState();
  healed.deleteState(getId());
}

// However the ruin ends: a timed upgrade takes over from it without waiting.
void CreatorRuinState::doEnd() { building().setEnabled(true); }

RepairState::RepairState(int id, int repairedTag, Sprite* item) : MyState(id, item), repairedTag_(repairedTag) {
  addButtons({BuildingInput::kRepair});
}

void RepairState::RepairCallBack() {
  building().openDialog(createRepairDialog(building(), guarded(this, &RepairState::changeIdCallBack)));
}

void RepairState::changeIdCallBack() {
  MyBuilding& damaged = building();
  const int cost = damaged.getUpdateBaseCostCount();
  damaged.getHomeMap()->cancelAllBuilding();
  damaged.closeDialog();
  // The price is tested on confirmation, as the resources may have changed while the dialog was
  // open. Nothing has been charged or altered yet when this returns.
  if (!checkAffordable(damaged, damaged.getCostType(), cost)) return;

  // A cost of 200 floats as -200 of the resource and +200 experience. The cost and its type are
  // read before the tag changes below.
  floatChangeAndExperience(damaged, damaged.getCostType(), -cost, cost);
  damaged.savePosition();
  damaged.setMovable(true);
  damaged.setTag(repairedTag_);
  damaged.changeState(BuildingInput::kRepair);
  UpdateBuildingMessag::create(repairedTag_, 0, 1, 1)->sendMsg();
  MyHttpConnection::getInstance()->sendRepiarBuildingById(damaged.getId());
  if (damaged.getFootprint().width > 1) Audio::playEffect(Sound::kBuild);
  damaged.deleteState(getId());
}
