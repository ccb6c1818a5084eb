/*
 * Hands a building's buff to the neighbours offered to it, and takes it back when the building
 * falls. offerTo tests life and distance, then addBuff of the subclass decides and applies;
 * whoever accepts is kept in `buffed_` for doEnd to undo through removeBuff. The two methods of a
 * subclass have to match, since no earlier values are stored.
 */
#include "battle/BuffStates.h"

#include "base/BuildingKind.h"
#include "battle/BeamStates.h"
#include "battle/DefendStates.h"
#include "battle/MyBattleBuilding.h"
#include "data/rules/Growth.h"

namespace {

using namespace BuildingTag;

constexpr int kIconZ = 15;  // over the building's picture
constexpr int kStrengthIconTag = 1000;

Sprite* addIcon(MyBattleBuilding& building, const char* picture, float drop, int tag) {
  return building.add(Sprite::create(picture), {0, building.getBuildingInfo()->summaryHeight - drop}, kIconZ, tag);
}

// Null for a building that does no damage of its own, like the headquarters in its disguise.
float* findDamage(const MyBattleBuilding& building) {
  // The freeze tower's state isn't a DefendState, so it needs a lookup of its own. The pointer
  // leads into the state itself: writing through it changes the damage that is dealt.
  if (auto* tower = building.getState<FreezeDefendState>(BuildingStateId::kWorking)) return &tower->damage;
  auto* gun = building.getState<DefendState>(BuildingStateId::kWorking);
  return gun && building.getTag() != kHeadquarters ? &gun->weapon.damage : nullptr;
}

}  // namespace

BuffState::BuffState(int id, Sprite* sprite) : BeAttackState(id, sprite, 0) {}

BuffState::~BuffState() = default;

void BuffState::offerTo(MyBattleBuilding& other) {
  // addBuff comes last because it changes the building; it must not run for one that is dead or
  // too far away.
  if (other.isAlive() && other.getTile().distanceTo(building().getTile()) <= buffRange && addBuff(other)) {
    buffed_.emplace_back(&other);
  }
}

void BuffState::doEnd() {
  // The list is emptied before the loop, so a second call finds nothing to take back.
  for (MyBattleBuilding* other : std::exchange(buffed_, {})) {
    if (other && other->isAlive()) removeBuff(*other);
  }
}

bool AmmunitionBuffState::addBuff(MyBattleBuilding& gun) const {
  if (gun.getTag() != kAntiTankGun && gun.getTag() != kBunker && gun.getTag() != kGoldBunker) return false;
  // Starts from the interval of the state: a rate of 0.25 turns 1 second into 0.8.
  gun.setTickInterval(gun.getCurrentState()->getTickInterval() / (1 + buffRate));
  addIcon(gun, "attackRateBuffIcon.png", 10, BuildingNode::kBuffIcon);
  return true;
}

void AmmunitionBuffState::removeBuff(MyBattleBuilding& gun) const {
  gun.setTickInterval(gun.getCurrentState()->getTickInterval());
  gun.removeChildByTag(BuildingNode::kBuffIcon);
}

bool AggrandizementBuffState::addBuff(MyBattleBuilding& other) const {
  const int tag = other.getTag();
  auto* state = other.getState<BeAttackState>(BuildingStateId::kWorking);
  // The range relies on the numeric order of the tags: a new one between kBarracks and
  // kFreezeTower takes this buff too unless it is excluded here like the mine.
  if (!state || tag < kBarracks || tag > kFreezeTower || tag == kMine) return false;

  state->setLife(state->getLife() * (1 + buffRate));
  if (float* damage = findDamage(other)) {
    const ServerBuilding& row = other.getKind().getServerBuilding();
    *damage = (1 + buffRate) * MyUtil::updateLevelByRate(0, row.baseDamage, other.getLevel(), row.updateDamageRate);
  }
  addIcon(other, "jamRangeIcon.png", 30, kStrengthIconTag)->setScale(0.5F);
  return true;
}

void AggrandizementBuffState::removeBuff(MyBattleBuilding& other) const {
  auto* state = other.getState<BeAttackState>(BuildingStateId::kWorking);
  // Dividing keeps the share of life that is left. At a rate of 0.1, 500 became 550; if hits
  // brought it to 440, it goes to 400, which is 80 percent both before and after.
  state->setLife(state->getLife() / (1 + buffRate));
  if (float* damage = findDamage(other)) *damage /= 1 + buffRate;
  other.removeChildByTag(kStrengthIconTag);
}
