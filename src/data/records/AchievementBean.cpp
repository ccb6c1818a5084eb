/*
 * Maps an achievement's star to the tier and frame that its row shows. The star indexes the frames
 * directly but the tiers through tierOf, so tiers are read only after isStar has passed.
 */
#include "data/records/AchievementBean.h"

#include "engine/core/Format.h"

namespace {

// By star.
constexpr std::array kStarFrames = {"achievemnetThird.png", "achievementZeroStar.png", "achievementFirstStar.png",
                                    "achievementSecondStar.png"};

bool isStar(int star) { return star >= 0 && star <= 3; }
// Star 1 gives tiers[0] and star 3 tiers[2]; kAllDone also gives tiers[2], where star - 1 would be
// -1.
int tierOf(int star) { return star == AchievementBean::kAllDone ? 2 : star - 1; }

}  // namespace

bool AchievementBean::isClaimable() const {
  if (!isStar(star) || star == kAllDone) return false;
  const Tier& tier = tiers[tierOf(star)];
  return tier.completed >= tier.target;
}

AchievementAssembleBean AchievementBean::assembleTmpData() const {
  if (!isStar(star)) return {.starFrameName = kStarFrames[1]};
  const Tier& tier = tiers[tierOf(star)];
  return {
      .content = tier.content,
      .completeProcessStr = strf("%d/%d", tier.completed, tier.target),
      .starFrameName = kStarFrames[star],
      .rewards = tier.rewards,
      .ratio = tier.target > 0 ? static_cast<float>(tier.completed) / static_cast<float>(tier.target) : 0,
      .claimable = isClaimable(),
  };
}

// A star out of range is stored without touching a count, and the row then falls back to an empty
// one.
void AchievementBean::setProgress(int newStar, int completed) {
  if (isStar(newStar)) tiers[tierOf(newStar)].completed = completed;
  star = newStar;
}
