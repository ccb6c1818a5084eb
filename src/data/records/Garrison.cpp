/*
 * Fills garrison slots from the player's cards and guards the unlock table against bad indexes.
 * Copying an army goes slot by slot through initWithStationBean, which rates the troops by the
 * player's own card.
 */
#include "data/records/Garrison.h"

#include "data/PlayerRules.h"
#include "data/records/CreatorInfoBean.h"
#include "engine/core/Log.h"

namespace {

bool isSlot(int index) { return index >= 0 && index < kGarrisonSlots; }

}  // namespace

void StationArmyBean::initArmyBean(const CreatorInfoBean& card) {
  // A card without a type leaves the slot unchanged.
  const UnitBean* unit = card.getCreator();
  if (!unit) return;
  cardId = unit->cardId;
  count = 1;
  level = card.getLevel();
  life = unit->getLife(level);
  damage = unit->getDamage(level);
  spriteFrameName = MyUtil::getBpByUnitCardIdFileName(cardId);
  station = true;
}

void StationArmyBean::initWithStationBean(const StationArmyBean& other) {
  const CreatorInfoBean* card = MyUtil::getCreatorInfoBeanByCardId(other.cardId);
  if (!card) {
    *this = other;
    return;
  }
  // Life and damage come from the own card's level, while the level shown is the other's: with a
  // card at 5 and troops at 3, the slot reads 3 with the life of 5.
  StationArmyBean slot;
  slot.initArmyBean(*card);
  slot.count = other.count;
  slot.level = other.level;
  slot.station = other.station;
  *this = slot;
}

void StationArmy::initWithStationArmy(const StationArmy& other) {
  stationId = other.stationId;
  maxStationTypeCount = other.maxStationTypeCount;
  currentStationTypeCount = other.currentStationTypeCount;
  // A count of 7 copies five slots, since isSlot(5) ends the loop; slots beyond the count keep
  // their old content.
  for (int i = 0; i < currentStationTypeCount && isSlot(i); ++i) slots[i].initWithStationBean(other.slots[i]);
}

bool StationUnlockBean::getUnlockByIndex(int index) const {
  if (!isSlot(index)) logDebug("this index >= 5");
  return isSlot(index) && slots[index].unlock;
}

void StationUnlockBean::setUnlockByIndex(int index, bool unlock) {
  if (isSlot(index)) {
    slots[index].unlock = unlock;
  } else {
    logDebug("%s:index >= 5", "setUnlockByIndex");
  }
}

int StationUnlockBean::getCapacityByIndex(int index) const { return isSlot(index) ? slots[index].capacity : 0; }

void StationUnlockBean::setCapacityByIndex(int index, int capacity) {
  if (isSlot(index)) slots[index].capacity = capacity;
}
