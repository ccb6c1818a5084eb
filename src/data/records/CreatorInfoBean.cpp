/*
 * Ties a card to its unit type, looked up once at construction, and derives its level from
 * experience.
 */
#include "data/records/CreatorInfoBean.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/rules/Levels.h"
#include "engine/core/Log.h"

CreatorInfoBean* CreatorInfoBean::create(int cardId) { return make<CreatorInfoBean>(cardId); }

CreatorInfoBean::CreatorInfoBean(int cardId)
    : cardId_(cardId), creator_(MyGameInfo::getInstance()->findUnitBean(cardId)) {
  if (creator_) {
    creator_->loadPortrait();
  } else {
    logDebug("is null tag = %d", cardId);
  }
}

// Without a type the experience is kept and the level stays as it was.
void CreatorInfoBean::setExperience(std::int64_t experience) {
  experience_ = experience;
  if (!creator_) return;
  const int maxLevel = std::max(creator_->getMaxLevel(), 1);
  level_ = MyUtil::getUnitLevelByExperience(static_cast<double>(experience), creator_->rarity);
  // Experience is cut to what the highest level needs, so both fields agree.
  if (level_ > maxLevel) {
    level_ = maxLevel;
    experience_ = MyUtil::getExperienceByUnitLevel(maxLevel, creator_->rarity);
  }
}

void CreatorInfoBean::setLevelNoExperience(int level) {
  // Experience, once earned, outranks a lent level.
  if (experience_ == 0) level_ = level;
}

float CreatorInfoBean::getCostCool() const { return creator_ ? creator_->getCostCool(level_) : -1; }
