#pragma once

#include "server/core/Player.h"

namespace server {

// Each by the premium level that grants it, which is also the amount of its reward item.
enum class PremiumTool { CollectAll = 1, UpgradeAll, Convert, Boost };

inline constexpr char kNeedsPremium[] = "VIP等级不足";

// Whether the player may run the tool now, by premium level or by a reward item, whose one use it then spends.
[[nodiscard]] bool usePremiumTool(Player& player, PremiumTool tool);
// A tool's item has left the reward box, and its dialog is open.
void lendPremiumTool(Player& player, PremiumTool tool);
// No dialog outlives its home scene.
void recallPremiumTools(Player& player);

}  // namespace server
