/*
 * Turns damage to a producer or to the headquarters into loot. Each blow starts a fountain, works
 * out the share of life it will leave, pays the difference through carryOff and only then hands
 * the damage to BeAttackState. That order matters, because the share is reckoned from the life
 * before the blow. A producer can also be robbed of a given amount without damage, while the
 * headquarters keeps oil and iron apart and lowers the enemy's totals too.
 */
#include "battle/ResourceStates.h"

#include <algorithm>

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "data/MyGameInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "net/wire/Decimal.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace {

struct Fountain {
  const char* recipe;
  const char* texture;
  const char* sound;
  int soundWeight;
};

constexpr Fountain kOilFountain{"sfx/oilFountain.plist", "sfx/oilFountain.png", "sfx_stealOil.mp3", 1000000};
constexpr Fountain kIronFountain{"sfx/ironFountain.plist", "sfx/ironFountain.png", "sfx_stealIron.mp3", 100000};

void spill(const MyBattleBuilding& building, const Fountain& fountain, float belowLabel) {
  ParticleSystem* particles = ParticleSystem::create(fountain.recipe);
  particles->setTexture(TextureCache::getInstance()->load(fountain.texture), {0, 0, 32, 32});
  GarbageResourceCollection::getInstance()->addGarbage(fountain.texture);
  particles->setPositionType(ParticleSystem::PositionType::Relative);
  particles->setRemovedWhenFinished(true);

  MyBattleMap& map = MyBattleMap::of(building);
  map.add(particles, building.getPosition() + Point{0, building.getBuildingInfo()->summaryHeight - belowLabel},
          BattleZ::kTroops);
  map.playUnitEffect(fountain.sound, fountain.soundWeight);
}

// A tower can raise a building's life above its maximum, but not its loot.
float shareLeftAfter(const BeAttackState& state, float damage) {
  // Life 60 of 100 less a blow of 10 leaves 0.5; life 120 of 100 less 10 still leaves 1, so
  // nothing is taken. Without a maximum life the share is 0, and the first blow takes all.
  return state.getMaxLife() > 0 ? std::clamp((state.getLife() - damage) / state.getMaxLife(), 0.F, 1.F) : 0;
}

// Gives the loot to the player. Returns whether the scene has counted it; a counter that is all but spent drops to 0.
bool carryOff(const MyBattleBuilding& building, int resourceType, float amount) {
  // The player is credited even where there is no host or counter to show it.
  MyGameInfo::getInstance()->changeResource(resourceType, Decimal::truncate(amount));
  const BattleHost* host = MyBattleMap::of(building).getHost();
  MyAtlasNumber* counter = host ? host->getLootCounter(resourceType) : nullptr;
  if (!counter) return false;
  // Judged before the subtraction: at 200 a blow worth 50 leaves 150, while at 4 the counter goes
  // to 0 and the result is false.
  const bool counts = counter->getTargetNumber() > 5;
  counter->setNumber(counts ? counter->getTargetNumber() - amount : 0);
  return counts;
}

}  // namespace

ResourceBeAttackState* ResourceBeAttackState::create(int id, Sprite* sprite, float life, float outputPerSecond,
                                                     float maxCapacity, int resourceType) {
  return make<ResourceBeAttackState>(id, sprite, life, outputPerSecond, maxCapacity, resourceType);
}

ResourceBeAttackState::ResourceBeAttackState(int id, Sprite* sprite, float life, float outputPerSecond,
                                             float maxCapacity, int resourceType)
    : BeAttackState(id, sprite, life),
      resourceType_(resourceType),
      output_(outputPerSecond),
      maxCapacity_(maxCapacity) {}

// With 300 stored, 100 seconds at 2 and a maximum of 400, the capacity is 400 and not 500; a rate
// of 0.5 then leaves 200 to take.
void ResourceBeAttackState::setCapacity(float stored, float elapsedSeconds, float lootRate) {
  capacity_ = std::max(std::min(stored + elapsedSeconds * output_, maxCapacity_), 0.F);
  lootRate_ = lootRate;
  lootLeft_ = capacity_ * lootRate;
}

void ResourceBeAttackState::beRobberResource(float amount) {
  // beAttack can ask for a negative amount when earlier robbing took more than the lost life
  // accounts for. With 120 left of 200 and a share of 0.9 it asks for 120 - 180 = -60, and nothing
  // moves.
  amount = std::max(std::min(amount, lootLeft_), 0.F);
  taken_ += amount;
  lootLeft_ -= amount;
  carryOff(building(), resourceType_, amount);
}

bool ResourceBeAttackState::beAttack(float damage) {
  spill(building(), resourceType_ == ResourceType::kOil ? kOilFountain : kIronFountain, 30);
  // With a capacity of 400, a rate of 0.5 and nothing taken yet, a blow that leaves 0.75 of the
  // life takes 200 - 150 = 50.
  beRobberResource(lootLeft_ - shareLeftAfter(*this, damage) * capacity_ * lootRate_);
  return BeAttackState::beAttack(damage);
}

ResourceOnlyBeRobberState* ResourceOnlyBeRobberState::create(int id, Sprite* sprite, float life) {
  return make<ResourceOnlyBeRobberState>(id, sprite, life);
}

bool ResourceOnlyBeRobberState::beAttack(float damage) {
  spill(building(), kIronFountain, 60);
  spill(building(), kOilFountain, 60);
  const float shareLeft = shareLeftAfter(*this, damage);
  rob(ResourceType::kOil, oil_, shareLeft);
  rob(ResourceType::kIron, iron_, shareLeft);
  return BeAttackState::beAttack(damage);
}

void ResourceOnlyBeRobberState::rob(int resourceType, Loot& loot, float shareLeft) {
  const float left = shareLeft * loot.whole;
  // Stores the new remainder and takes the difference from the old one: of a whole of 1000 with
  // 800 left, a share of 0.6 keeps 600 and takes 200.
  const float amount = std::exchange(loot.left, left) - left;
  // The enemy's totals go down only together with the counter on the scene.
  if (!carryOff(building(), resourceType, amount)) return;
  MyGameInfo& state = *MyGameInfo::getInstance();
  const bool oil = resourceType == ResourceType::kOil;
  (oil ? state.enemyOil : state.enemyIron) -= amount;
  (oil ? state.deltaOil : state.deltaIron) -= amount;
}
