/*
 * Turns a troop type's definition into actions and decorations for its node. The battle animations
 * are picked by direction, and standing effects and an endless shake are added to whatever node is
 * given. The preview sprite combines these, with the marching animation repeated.
 */
#include "battle/UnitLook.h"

#include "data/rules/UnitDefinition.h"
#include "engine/actions/Actions.h"
#include "framework/effects/AnimatePlayers.h"
#include "framework/effects/TQActions.h"
#include "framework/effects/TQAnimateFX.h"

namespace UnitLook {
namespace {

Action* play(const std::optional<AnimationDefinition>& animation, int direction) {
  return animation ? TQBaseAnimatePlayer::getAnimateByDir(*animation, direction) : nullptr;
}

int directionFrom(int side) {
  // Sides 0, 1 and 2 face directions 4, 2 and 6. Side 3, and any value out of range, falls through
  // to 0; a negative one becomes a huge index and does the same.
  constexpr std::array kDirections = {4, 2, 6};
  const auto index = static_cast<std::size_t>(side);
  return index < kDirections.size() ? kDirections[index] : 0;
}

}  // namespace

Action* playBattleMoveAnimate(const UnitDefinition& unit, int direction) { return play(unit.moveAnimation, direction); }
Action* playBattleFireAnimate(const UnitDefinition& unit, int direction) { return play(unit.fireAnimation, direction); }
Action* playBattleDieAnimate(const UnitDefinition& unit, int direction) { return play(unit.dieAnimation, direction); }

void addEffects(const UnitDefinition& unit, Node* troop) {
  for (const EffectDefinition& effect : unit.effects) troop->addChild(TQAnimateFXCreator::getTQAnimateFX(effect));
  if (unit.shakeDuration <= 0) return;
  // The anchor is read once here, so set the troop's anchor before adding the effects.
  Action* shake =
      TQShakeAction::create(unit.shakeDuration, unit.shakeRangeX, unit.shakeRangeY, troop->getAnchorPoint());
  troop->runAction(act::repeatForever(act::easeInOut(shake, 0.8F)));
}

Sprite* getAttackSprite(const UnitDefinition& unit, int side) {
  Sprite* sprite = Sprite::create();
  sprite->runAction(act::repeatForever(playBattleMoveAnimate(unit, directionFrom(side))));
  addEffects(unit, sprite);
  // The sprite was created without a picture, so its size is taken from the definition.
  sprite->setContentSize({unit.previewWidth, unit.previewHeight});
  return sprite;
}

}  // namespace UnitLook
