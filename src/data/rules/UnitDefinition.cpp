/*
 * Gives a troop type's damage figure and the Chinese texts that describe unit types and target
 * masks.
 */
#include "data/rules/UnitDefinition.h"

#include <string_view>
#include <utility>

float UnitDefinition::getDamage(int level) const {
  for (const BehaviourDefinition& behaviour : behaviours) {
    // The first behaviour with positive damage at this level decides; those without a bullet, or
    // with 0 or less, are passed over.
    if (behaviour.bullet && behaviour.bullet->damage.at(level) > 0) return behaviour.bullet->damage.at(level);
  }
  return 0;
}

namespace MyUtil {

std::string getTargetTypeInfo(int unitType) {
  switch (unitType) {
    case UnitType::kAir: return "空中单位";
    case UnitType::kInfantry: return "步兵";
    case UnitType::kLightVehicle: return "轻型载具";
    case UnitType::kHeavyVehicle: return "重型载具";
    case UnitType::kSuperWeapon: return "超级武器";
    default: return "未知";
  }
}

std::string getTargerSkillDesc(int targetMask) {
  constexpr auto kNames = std::to_array<std::pair<int, std::string_view>>({
      {TargetKind::kResource, "资源建筑 "},
      {TargetKind::kWall, "路障 "},
      {TargetKind::kHeadquarters, "主基地 "},
      {TargetKind::kBunker, "机枪碉堡 "},
      {TargetKind::kAntiTankGun, "反坦克炮 "},
      {TargetKind::kJammer, "干扰发射器 "},
      {TargetKind::kAntiAircraftMount, "四联防空炮 "},
  });
  // This must come before the loop, which would otherwise list single kinds for a mask that means
  // any target.
  if (targetMask >= TargetKind::kAnyButWalls) return "主要目标：任意目标";
  std::string text = "主要目标：";
  for (const auto& [kind, name] : kNames) {
    // Several bits add several names, parted by the space that ends each; with no known bit only
    // the heading remains.
    if (targetMask & kind) text += name;
  }
  return text;
}

}  // namespace MyUtil
