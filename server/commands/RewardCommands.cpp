// The reward box. The client credits what it takes out, so these apply the same without a word.

#include <algorithm>

#include "data/rules/Codes.h"
#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/PremiumAccess.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

// Whatever is beyond waits unseen until there is room.
constexpr size_t kListed = 20;

// Depends on every resource code lying below the first item code. receiveAll takes only these, so
// items wait to be used one by one.
bool isResource(const Prize& prize) { return prize.type < RewardType::kFirstItem; }

// In diamonds; negative when it cannot be sold.
int priceOf(const Prize& prize) {
  switch (prize.type) {
    // The building tag is the amount without its last three digits. A price of 0 is not the same
    // as -1: a gold bunker can still be sold, but brings nothing.
    case RewardType::kBuilding: return prize.amount / 1000 == BuildingTag::kGoldBunker ? 0 : 10;
    case RewardType::kUnitUnlock: return 20;
    case RewardType::kRenameCard:
    case RewardType::kVipTool:
    case RewardType::kShield: return 5;
    default: return -1;
  }
}

const char* kindOf(const Prize& prize) {
  switch (prize.type) {
    case RewardType::kUnitUnlock: return "兵种招募令";
    case RewardType::kBuilding: return "建筑";
    case RewardType::kVipTool: return "一次性特权";
    default: return isResource(prize) ? "物资" : "道具";
  }
}

// Applies one prize to the player's state, after takeOut has removed it from the box. Buildings
// must not get here: they have no case of their own and would be added as if they were a resource.
// obtain and receiveAll both leave them out.
void receive(Player& player, const Prize& prize) {
  Profile& profile = player.profile();
  const int amount = static_cast<int>(prize.amount);
  switch (prize.type) {
    case kLotteryCoin: player.saved<LotteryPurse>().coins += amount; break;
    case RewardType::kVipPoints: profile.vipExperience += amount; break;
    case RewardType::kVipTool: lendPremiumTool(player, static_cast<PremiumTool>(amount)); break;
    // For avatars and flags the icon is the prize itself, and the amount is not used.
    case RewardType::kAvatar: profile.avatar = prize.icon; break;
    case RewardType::kFlag: profile.flag = prize.icon; break;
    case RewardType::kShield:
      // Adds to a shield that is still running, or starts from now if it has lapsed. At second
      // 1000, a prize of 3600 extends a shield ending at 1600 to 5200, while one that ended at 400
      // now lasts until 4600.
      profile.shieldUntil = std::max(profile.shieldUntil, player.world().now()) + prize.amount * kSecond;
      break;
    case RewardType::kUnitUnlock: {
      std::vector<Card>& cards = player.saved<Army>().cards;
      // A second unlock of the same unit changes nothing, so the card that the player has keeps
      // its state.
      if (std::ranges::count(cards, amount, &Card::unitCardId) == 0) cards.push_back({.unitCardId = amount});
      break;
    }
    default: player.add(prize.type, prize.amount);
  }
}

// The client takes all that it was last shown, and knows nothing of what has come since.
struct RewardsShown {
  static constexpr auto kSavedAs = "rewardsShown";

  // The id of the last entry in the latest list. Comparing against it works only while newer
  // entries have higher ids and stand further back in the box.
  int lastId = 0;

  void fields(auto&& field) { field("lastId", lastId); }
};

void getRewardList(Request& request) {
  const std::vector<RewardBox::Entry>& entries = request.player.saved<RewardBox>().entries;
  Json rewards = Json::array();
  for (size_t i = 0; i < std::min(entries.size(), kListed); ++i) {
    const auto& [id, prize] = entries[i];
    const PrizeLook look = lookOf(prize, request.world);
    rewards.add({{"id", id},
                 {"type", prize.type},
                 {"rewardData", prize.amount},
                 {"icon", look.icon},
                 {"texture", look.texture},
                 {"desc", kindOf(prize)},
                 {"count", describe(look)},
                 {"price", priceOf(prize)}});
    // Rewritten for each row, so the last one listed remains. An empty box leaves the old value in
    // place.
    request.player.saved<RewardsShown>().lastId = id;
  }
  request.answer(
      {.cmd = "gameData.rewardList", .succ = !entries.empty(), .details = {{"rewards", std::move(rewards)}}});
}

// Takes the entries that `wanted` picks out of the box.
std::vector<Prize> takeOut(Player& player, const std::function<bool(const RewardBox::Entry&)>& wanted) {
  // Gives back copies of the prizes, so the caller can apply them after the entries are gone.
  // `wanted` runs twice on each entry, once to collect and once to erase, and must give the same
  // answer both times.
  std::vector<RewardBox::Entry>& entries = player.saved<RewardBox>().entries;
  std::vector<Prize> taken;
  for (const RewardBox::Entry& entry : entries) {
    if (wanted(entry)) taken.push_back(entry.prize);
  }
  std::erase_if(entries, wanted);
  // The client has put its box away if it has emptied its list.
  if (!taken.empty() && !entries.empty() && entries.front().id > player.saved<RewardsShown>().lastId) {
    // Needed only when nothing the client was shown is left. With ids 1 to 20 shown and all taken,
    // a first entry of 21 sends the push; if 20 is still there, the client still has a list.
    player.push("push.hasReward");
  }
  return taken;
}

void obtain(Request& request) {
  // A building leaves the box only by being placed.
  const auto wanted = [id = request["rewardId"].asInt()](const RewardBox::Entry& entry) {
    return entry.id == id && entry.prize.type != RewardType::kBuilding;
  };
  // An id that is no longer in the box picks nothing, so a repeated request has no effect.
  for (const Prize& prize : takeOut(request.player, wanted)) receive(request.player, prize);
}

void receiveAll(Request& request) {
  // Entries that came after the last list stay in the box, because the client cannot have credited
  // what it has not seen.
  const auto wanted = [lastId = request.player.saved<RewardsShown>().lastId](const RewardBox::Entry& entry) {
    return entry.id <= lastId && isResource(entry.prize);
  };
  for (const Prize& prize : takeOut(request.player, wanted)) receive(request.player, prize);
}

void sold(Request& request) {
  const auto wanted = [id = request["rewardId"].asInt()](const RewardBox::Entry& entry) {
    // Buildings pass here although obtain turns them away. What has no price stays in the box.
    return entry.id == id && priceOf(entry.prize) >= 0;
  };
  for (const Prize& prize : takeOut(request.player, wanted)) request.player.add(ResourceType::kDiamond, priceOf(prize));
}

}  // namespace

void addRewardCommands(Routes& routes) {
  routes.on("reward.getRewardList", getRewardList);
  routes.on("reward.obtain", obtain);
  routes.on("reward.receiveAll", receiveAll);
  routes.on("reward.sold", sold);
  routes.when<HomeLoaded>([](const HomeLoaded& event) {
    // Tells a returning player about prizes left from before; the list itself is sent only on
    // request.
    if (!event.player.saved<RewardBox>().entries.empty()) event.player.push("push.hasReward");
  });
}

}  // namespace server
