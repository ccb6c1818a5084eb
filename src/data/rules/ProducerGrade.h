#pragma once

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "data/rules/Growth.h"

// What a class of producer has on top of its catalogue row at every level, and the figures that follow.
struct ProducerGrade {
  float extraLife = 0;
  float extraCapacity = 0;
  float extraOutput = 0;

  static constexpr ProducerGrade of(int tag) {
    const bool isSuper = tag == BuildingTag::kSuperOilRefinery || tag == BuildingTag::kSuperSteelMill;
    return isSuper ? ProducerGrade{.extraLife = 300, .extraCapacity = 40000, .extraOutput = 1} : ProducerGrade{};
  }

  float life(const ServerBuilding& row, int level) const {
    return MyUtil::updateLevelByRate(extraLife, static_cast<float>(row.baseHealth), level, row.updateHealthRate);
  }
  float capacity(const ServerBuilding& row, int level) const {
    return MyUtil::updateLevelByRate(extraCapacity, row.baseDamage, level, row.updateDamageRate);
  }
  // Per second.
  float output(const ServerBuilding& row, int level) const {
    return MyUtil::updateLevelByRate(extraOutput, row.baseAttackSpeed, level, row.updateAttackSpeedRate);
  }
};
