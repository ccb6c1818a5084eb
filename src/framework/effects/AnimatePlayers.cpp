/*
 * Turns an animation definition and a direction into a one-shot action, with the base player
 * choosing the simple or the effects player by the definition's kind. Both get their frames from
 * framesOf, so they treat a bad direction alike.
 */
#include "framework/effects/AnimatePlayers.h"

#include "data/rules/UnitDefinition.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/util/TQUtil.h"

namespace {

bool isDirection(int direction) { return direction >= 0 && direction < kDirectionCount; }

Animation framesOf(const AnimationDefinition& definition, int direction) {
  // Has to come before the suffix lookup, which would otherwise read outside the table. A
  // definition that is not directional passes with any direction and uses the bare prefix.
  if (definition.directional && !isDirection(direction)) return {};
  const char* suffix = definition.directional ? kDirectionSuffixes[direction] : "";
  return TQUtil::initAction(definition.framePrefix + suffix, definition.frameDelay, definition.pingPong);
}

}  // namespace

Animate* TQSimpleAnimatePlayer::getAnimateByDir(const AnimationDefinition& definition, int direction) {
  return Animate::create(framesOf(definition, direction));
}

Animate* TQWithFXAnimatePlayer::getAnimateByDir(const AnimationDefinition& definition, int direction) {
  std::vector<Ref<TQFX>> effects;
  // Effects are stored by direction even when the frames are not, so a bad direction yields an
  // action without effects.
  if (isDirection(direction)) {
    for (const EffectDefinition& effect : definition.effects[direction]) {
      effects.emplace_back(TQFXCreator::getTQFX(effect));
    }
  }
  return TQAnimateWithFx::create(framesOf(definition, direction), std::move(effects));
}

Animate* TQBaseAnimatePlayer::getAnimateByDir(const AnimationDefinition& definition, int direction) {
  return definition.kind == AnimationDefinition::Kind::WithEffects
             ? TQWithFXAnimatePlayer::getAnimateByDir(definition, direction)
             : TQSimpleAnimatePlayer::getAnimateByDir(definition, direction);
}
