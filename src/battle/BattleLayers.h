#pragma once

// The z orders on a battle map, beside those that MapZ::at gives the buildings.
namespace BattleZ {
inline constexpr int kFrost = 99999;
inline constexpr int kOverBuildings = 999999;
inline constexpr int kTroops = 9999999;
inline constexpr int kHealthBars = kTroops + 1;
inline constexpr int kHits = 99999999;
}  // namespace BattleZ
