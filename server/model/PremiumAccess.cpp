#include "server/model/PremiumAccess.h"

#include <algorithm>

#include "data/rules/Codes.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

struct LentTools {
  static constexpr auto kSavedAs = "lentTools";

  std::vector<int> tools;

  void fields(auto&& field) { field("tools", tools); }
};

}  // namespace

bool usePremiumTool(Player& player, PremiumTool tool) {
  const int level = static_cast<int>(tool);
  if (player.profile().vipLevel() >= level) return true;
  // It has no dialog: the client collects first, and takes the item out of the box afterwards.
  if (tool == PremiumTool::CollectAll) {
    return std::ranges::any_of(player.saved<RewardBox>().entries, [level](const RewardBox::Entry& entry) {
      return entry.prize.type == RewardType::kVipTool && entry.prize.amount == level;
    });
  }
  std::vector<int>& tools = player.saved<LentTools>().tools;
  const auto lent = std::ranges::find(tools, level);
  if (lent == tools.end()) return false;
  // The upgrade dialog stays open for any number of groups.
  if (tool != PremiumTool::UpgradeAll) tools.erase(lent);
  return true;
}

void lendPremiumTool(Player& player, PremiumTool tool) {
  player.saved<LentTools>().tools.push_back(static_cast<int>(tool));
}

void recallPremiumTools(Player& player) { player.saved<LentTools>().tools.clear(); }

}  // namespace server
