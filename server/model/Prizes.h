#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/Player.h"

namespace server {

// A resource that only the server counts.
inline constexpr int kLotteryCoin = 8;

struct LotteryPurse {
  static constexpr auto kSavedAs = "lotteryPurse";

  int coins = 0;

  void fields(auto&& field) { field("coins", coins); }
};

// Something that a quest, an achievement, the shop or the lottery gives.
struct Prize {
  int type = 0;        // a ResourceType or a RewardType
  int64_t amount = 0;  // of a resource; for an item what its type needs: a card id, tag × 1000 + level, seconds ...
  std::string icon;    // an avatar's or a flag's frame; for the rest it follows from the type

  void fields(auto&& field) {
    field("type", type);
    field("amount", amount);
    field("icon", icon);
  }
};

// How the client shows a prize.
struct PrizeLook {
  std::string icon;
  std::string name;
  int64_t count = 1;
  std::string texture;    // the sheet under "soldiers/" that holds the icon, if it is not always loaded
  bool isAmount = false;  // the count is so much of a resource, which is worth telling even when it is 1
};

PrizeLook lookOf(const Prize& prize, World& world);
// Its name, with the count if there are several or it is an amount.
std::string describe(const PrizeLook& look);

// The prizes that wait for the player to fetch them.
struct RewardBox {
  static constexpr auto kSavedAs = "rewardBox";

  struct Entry {
    int id = 0;
    Prize prize;

    void fields(auto&& field) {
      field("id", id);
      field("prize", prize);
    }
  };

  std::vector<Entry> entries;
  int nextId = 1;

  void fields(auto&& field) {
    field("entries", entries);
    field("nextId", nextId);
  }
};

// Also tells the client that the box has something in it.
void putInRewardBox(Player& player, const std::vector<Prize>& prizes);
// Nothing, with the box unchanged, unless it holds an entry of that id and type.
std::optional<Prize> takeFromRewardBox(Player& player, int id, int type);

}  // namespace server
