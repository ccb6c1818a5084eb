/*
 * Gives a battle building's states their behaviour under fire. beAttack() lowers the life, keeps
 * the health bar up to date and disposes of the building once setLife() reports false. The ruin
 * state notes which state it takes over from, for the battle report, and supplies a picture that
 * fades.
 */
#include "battle/BattleStates.h"

#include <algorithm>

#include "battle/BattleGround.h"
#include "battle/HealthBars.h"
#include "battle/MyBattleBuilding.h"
#include "data/rules/Codes.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "framework/widgets/Bars.h"

MyBattleState::MyBattleState(int id, Sprite* item, float tickInterval)
    : TQFSMstate(id), item_(item), tickInterval_(tickInterval) {}

void MyBattleState::setItem(Sprite* item) {
  item_ = item;
  // Any other state only keeps the picture, until getItem() is asked for it.
  if (building_ && building_->getCurrentState() == this) building_->showPicture(item);
}

BeAttackState::BeAttackState(int id, Sprite* item, float life, float tickInterval)
    : MyBattleState(id, item, tickInterval) {
  setFullLife(life);
}

void BeAttackState::init(MyBattleBuilding* building) {
  MyBattleState::init(building);
  widenCostArea(2);
}

void BeAttackState::widenCostArea(float margin) {
  const Size current = building().getCostArea();
  const Size wider{building().getFootprint().width + margin, building().getFootprint().height + margin};
  // Grows only when both sides are smaller. A 3 by 3 footprint with margin 2 asks for 5 by 5: an
  // area of 4 by 4 is replaced, one of 6 by 4 stays.
  if (current.width < wider.width && current.height < wider.height) building().setCostArea(wider);
}

bool BeAttackState::beAttack(float damage) {
  if (!setLife(getLife() - damage)) {
    // The building owns this state, so the reference keeps both alive until the calls below are
    // done.
    const Ref<MyBattleBuilding> fallen = &building();
    // A shell may still be on its way to what has fallen.
    if (!fallen->isAlive()) return false;
    if (fallen->getTag() == BuildingTag::kHeadquarters && fallen->getGround()) fallen->getGround()->toVictory();
    fallen->dispose();
    return false;
  }

  if (!healthBar_ && getItem()) healthBar_ = addHealthBar(*getItem());
  if (healthBar_) {
    const bool hurt = getLife() < getMaxLife();
    healthBar_->setVisible(hurt);
    // At full life the bar is set to 1 without dividing.
    healthBar_->updatePercentage(hurt ? getLife() / getMaxLife() : 1);
  }
  return true;
}

bool BeAttackState::expose(float damage, int trueStateId) {
  setLife(getLife() - damage);
  building().changeStateById(trueStateId);
  return false;
}

void BattleRuinState::doStart() { lastStateId_ = building().getCurrentState()->getId(); }

Sprite* BattleRuinState::getItem() {
  const Size footprint = building().getFootprint();
  if (std::max(footprint.width, footprint.height) <= 1) return Sprite::create();
  // A 3 by 5 footprint gives 3, a 1 by 4 one is raised to 2, and a 6 by 6 one is held to 4.
  const int side = std::clamp(static_cast<int>(std::min(footprint.width, footprint.height)), 2, 4);
  Sprite* ruin = Sprite::create(strf("ruins (%d).png", side));
  ruin->runAction(act::fadeOut(10));
  return ruin;
}

MyXueTiao* addHealthBar(Sprite& picture) {
  MyXueTiao* bar = picture.add(HealthBars::createBar("ui/xuetiao.png"), {0, picture.getHeight() + 10}, 5);
  bar->setScaleX(picture.getWidth() / 2 / bar->getWidth());
  bar->setScaleY(0.24F);
  return bar;
}
