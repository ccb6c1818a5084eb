/*
 * Holds the steps that several tower kinds share, as free functions to be called from their hooks
 * or put into them. One group makes the picture with its particles, for home and for battle;
 * another fits a battle state to the building's level; a third writes the rows of the figures
 * page. The states and the page draw on the same ability and range functions, so that what the
 * page tells agrees with what the battle uses. The level functions need the working state to be in
 * place already.
 */
#include "base/kinds/Towers.h"

#include "base/DefenceStates.h"
#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "base/kinds/Guns.h"
#include "battle/BeamStates.h"
#include "battle/BuffStates.h"
#include "battle/MyBattleBuilding.h"
#include "engine/core/Format.h"
#include "engine/scene/ParticleSystem.h"

namespace kinds {
namespace {

Node* getBuildingParticleSystem(const Glow& glow, Size picture) {
  ParticleSystem* particles = ParticleSystem::create(glow.file);
  // Starts from the middle of the picture's top edge and adds the tower's own offset. For a
  // picture of 100 by 80 and an offset of {0, -10} the particles sit at {50, 70}.
  particles->setPosition(Point{picture.width / 2, picture.height} + glow.fromTop);
  particles->setPositionType(ParticleSystem::PositionType::Relative);
  particles->setBlend(Blend::Additive);
  particles->setScale(glow.scale);
  return particles;
}

}  // namespace

float abilityAt(const ServerBuilding& row, int level) {
  return MyUtil::updateLevelByCount(row.baseAbility, level, row.updateAbilityRate);
}

Sprite* createGlowingPicture(const BuildingKind& kind, const Glow& glow) {
  Sprite* picture = kind.picture.create();
  picture->addChild(getBuildingParticleSystem(glow, picture->getContentSize()));
  return picture;
}

void glowAtHome(BuildingKind& kind, const Glow& glow) {
  // The glow is copied into the hook, which outlives the caller's reference. The state receives a
  // function that makes the particles, with the glow and the picture's size already bound, and not
  // the particles themselves.
  kind.home.createState = [glow](const KindSetup& setup) {
    Sprite* picture = setup.kind.picture.create();
    return NormalEffectState::create(BuildingStateId::kWorking, picture,
                                     std::bind_front(getBuildingParticleSystem, glow, picture->getContentSize()));
  };
  kind.home.setNormalLevel = setGrowingRing;
}

// The upgrading state takes over the picture of the current state, so the building must already
// have one when this runs. The buttons are the same as those of the kind at home.
void addTimedUpgrade(MyBuilding& building, const KindSetup& setup) {
  auto* upgrading =
      UpdateGradeState::create(BuildingStateId::kUpgrading, building.getCurrentState()->getItem(), setup.record.tm);
  upgrading->addButtons(setup.kind.home.buttons);
  building.addState(upgrading);
  setGrowingRing(building);
}

void keepUpgradeStart(MyBattleBuilding& building, const KindSetup& setup) {
  building.setUpdateStartTime(setup.record.st);
}

void setBeamLevel(MyBattleBuilding& building) {
  const ServerBuilding& row = building.getKind().getServerBuilding();
  // The pointer is used unchecked: the building's working state has to be a BeamState, just as
  // setBuffLevel needs a BuffState.
  auto* state = building.getState<BeamState>(BuildingStateId::kWorking);
  state->maxTargets = toWhole(abilityAt(row, building.getLevel()));
  state->range = rangeAt(row, building.getLevel());
}

void setBuffLevel(MyBattleBuilding& building, float percent) {
  auto* state = building.getState<BuffState>(BuildingStateId::kWorking);
  // The state wants a fraction: 25 percent becomes 0.25.
  state->buffRate = percent / 100;
  state->buffRange = rangeAt(building.getKind().getServerBuilding(), building.getLevel());
}

void addBeamRows(KindPage& page) {
  const auto held = [&](int level) { return abilityAt(page.row, level); };
  const float now = held(page.level);
  page.addLife();
  // The present number is shown whole and the gain with two decimals, so that a step of less than
  // one troop can still be seen: from 3 to 3.5 reads 3+0.50. The next level is worked out for the
  // text only if the page shows a gain.
  page.addBar("electrification.png", held,
              page.showsGain() ? strf("控制部队数量:%d+%.2f", toWhole(now), held(page.level + 1) - now)
                               : strf("控制部队数量:%d", toWhole(now)));
  addRangeRow(page);
}

void addBuffRows(KindPage& page) {
  page.addLife();
  addRangeRow(page, "增益范围:%.2f格", "增益范围:%.2f+%.2f格");
}

}  // namespace kinds
