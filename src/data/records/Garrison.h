#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>

class CreatorInfoBean;

inline constexpr int kGarrisonSlots = 5;

// One slot of a garrison: some troops of one type.
struct StationArmyBean {
  int cardId = -1;
  int count = 0;
  int level = 0;
  float life = 0;
  float damage = 0;
  std::string spriteFrameName;
  bool station = false;  // the slot is occupied

  // The slot now holds one troop of the card.
  void initArmyBean(const CreatorInfoBean& card);
  // Takes `other`'s troops with the strength of the player's own card of that type. Without one, as they are.
  void initWithStationBean(const StationArmyBean& other);
  void resetArmyData() { count = -count; }
};

// The troops stationed in a building.
struct StationArmy {
  int stationId = -1;
  int maxStationTypeCount = kGarrisonSlots;
  int currentStationTypeCount = 0;  // the occupied slots, which come first
  std::array<StationArmyBean, kGarrisonSlots> slots;

  void initWithStationArmy(const StationArmy& other);
  // The first currentStationTypeCount slots: those that fight and fall with the building.
  std::span<StationArmyBean> occupiedSlots() {
    return std::span(slots).first(std::clamp(currentStationTypeCount, 0, kGarrisonSlots));
  }
  std::span<const StationArmyBean> occupiedSlots() const {
    return std::span(slots).first(std::clamp(currentStationTypeCount, 0, kGarrisonSlots));
  }
};

struct StationUnlockUnit {
  bool unlock = false;
  int capacity = 0;
};

// Which garrison slots the player has unlocked for a building kind.
struct StationUnlockBean {
  int buildingTag = -1;
  std::array<StationUnlockUnit, kGarrisonSlots> slots = {{{.unlock = true}}};

  // An index out of range reads false or 0 and changes nothing.
  bool getUnlockByIndex(int index) const;
  void setUnlockByIndex(int index, bool unlock);
  int getCapacityByIndex(int index) const;
  void setCapacityByIndex(int index, int capacity);
};
