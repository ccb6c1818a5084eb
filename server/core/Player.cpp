/*
 * Changes a player's resources within fixed bounds and tells the client what it can't work out
 * itself. Payments and grants both go through add, so the bounds and the check for a new level
 * hold for them too. The amounts live in the Profile record, which the World loads on first use
 * and saves at the end of the transaction.
 */
#include "server/core/Player.h"

#include <algorithm>

#include "data/rules/Levels.h"
#include "data/rules/Premium.h"
#include "server/core/Game.h"

namespace server {
namespace {

// Far above the last level's experience, and far below where sums overflow.
constexpr int64_t kMaxAmount = int64_t{1} << 50;

// The pointer serves for reading and for changing the amount in place; null stands for a type that
// is not kept in the profile.
int64_t* stockOf(Profile& profile, int resourceType) {
  switch (resourceType) {
    case ResourceType::kOil: return &profile.oil;
    case ResourceType::kIron: return &profile.iron;
    case ResourceType::kExperience: return &profile.experience;
    case ResourceType::kGlory: return &profile.glory;
    case ResourceType::kDiamond: return &profile.diamond;
    case ResourceType::kPower: return &profile.power;
    default: return nullptr;
  }
}

// The count is the new total for experience, but the difference for the other types.
void pushChange(Player& player, int resourceType, int64_t count) {
  player.push("push.resourceChange", {{"resourceTag", resourceType}, {"newCount", std::to_string(count)}});
}

}  // namespace

int Profile::level() const { return MyUtil::getLevelByExperience(static_cast<double>(experience)); }
int Profile::vipLevel() const { return MyUtil::getVipLevel(vipExperience); }

bool Player::isOnline() const { return world_.game_.sessionOf(id_) != nullptr; }

int64_t Player::amount(int resourceType) {
  if (resourceType == ResourceType::kRequiredExperience) return profile().experience;
  const int64_t* stock = stockOf(profile(), resourceType);
  return stock ? *stock : 0;
}

// Limits the change, not the sum, so the addition can't overflow: with 30 in stock, a change of
// -50 becomes -30 and leaves 0.
void Player::add(int resourceType, int64_t change) {
  int64_t* stock = stockOf(profile(), resourceType);
  if (!stock) return;
  const int levelBefore = profile().level();
  *stock += std::clamp(change, -*stock, kMaxAmount - *stock);
  if (const int level = profile().level(); level != levelBefore) {
    pushChange(*this, ResourceType::kExperience, profile().experience);
    world_.announce(LevelReached{*this, level});
  }
}

bool Player::pay(int resourceType, int64_t price) {
  // A negative price would otherwise add to the stock. A price equal to the whole amount is
  // accepted.
  if (price < 0 || price > amount(resourceType)) return false;
  add(resourceType, -price);
  return true;
}

void Player::grant(int resourceType, int64_t change) {
  // The difference is measured, because add may cut the change short: taking 150 from 100 pushes
  // -100, and a change cut to nothing pushes nothing.
  const int64_t before = amount(resourceType);
  add(resourceType, change);
  // The client celebrates every push of experience, so within a level it learns the total with its next base.
  const int64_t made = amount(resourceType) - before;
  if (made != 0 && resourceType != ResourceType::kExperience) pushChange(*this, resourceType, made);
}

}  // namespace server
