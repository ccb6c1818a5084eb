#pragma once

#include <cstdint>

#include "data/records/UnitBean.h"
#include "engine/core/Object.h"

// A unit card: a troop type with the level it has reached and the troops that are ready.
class CreatorInfoBean : public Object {
 public:
  // A level-1 card of the player state's definition of that id, whose portrait is loaded.
  static CreatorInfoBean* create(int cardId);
  explicit CreatorInfoBean(int cardId);

  int getCardId() const { return cardId_; }
  // Null when no type has the card's id; such a card has no level limit and makes no troops.
  UnitBean* getCreator() const { return creator_; }
  void setCreator(UnitBean* creator) { creator_ = creator; }

  // 0 while the card is locked.
  std::int64_t getExperience() const { return experience_; }
  // The level follows from it, and experience beyond the type's highest level is dropped.
  void setExperience(std::int64_t experience);

  int getLevel() const { return level_; }
  // For cards that are only lent (practice, reinforcements): any level, but only while there is no experience.
  void setLevelNoExperience(int level);
  // A deployment's share of the deploy gauge, at the card's level.
  float getCostCool() const;

  virtual void countDecrease() { --availableCount; }
  // Whether its troops were sent by an ally.
  virtual bool isReinforcement() const { return false; }

  int availableCount = 0;             // trained troops
  int availableReinforcingCount = 0;  // those of them not yet promised to an ally

 private:
  int cardId_;
  Ref<UnitBean> creator_;
  std::int64_t experience_ = 0;
  int level_ = 1;
};
