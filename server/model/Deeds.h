#pragma once

#include <cstdint>
#include <string_view>

#include "server/core/Player.h"

namespace server {

// An event: the player has done something that achievements count. They are tallied by name (data/achievements.json).
struct DeedDone {
  Player& player;
  std::string_view deed;
  int64_t times;
};

namespace Deed {
inline constexpr auto kAttackWon = "attackWon";
inline constexpr auto kLooted = "looted";  // oil and steel together
inline constexpr auto kDefenceWon = "defenceWon";
inline constexpr auto kCampaignWon = "campaignWon";
inline constexpr auto kTroopsTrained = "troopsTrained";
inline constexpr auto kBuildingRaised = "buildingRaised";  // built or upgraded
inline constexpr auto kRaidPlayed = "raidPlayed";
inline constexpr auto kQuestFinished = "questFinished";
}  // namespace Deed

inline void noteDeed(Player& player, std::string_view deed, int64_t times = 1) {
  player.world().announce(DeedDone{player, deed, times});
}

}  // namespace server
