#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The prices and rates that the server sets, with the values that hold until it does. Members are named after the keys
// of the "args" push.
struct ServerArgs {
  int manoeuvrePrice = 500;
  int leaveFreeManoeuvre = 1;
  int reinforcePrice = 100;
  int leaveReinforceTimes = 3;
  int oilPerDiamond = 100;
  int ironPerDiamond = 100;
  int playerDuringTime = 5;       // seconds that a player's loudspeaker line stays
  int wordSpeakPowerLimit = 500;  // power needed for the world chat
  bool showVIP = false;
  std::string serverName;

  int createUnionExpendDiamond = 3000;
  int createUnionExpendIron = 5000000;
  int createUnionExpendGlory = 30000;
  int unionModifyNamePrice = 1000;

  int oilPerContribute = 2967;
  int ironPerContribute = 2967;
  int diamondPerContribute = 1;
  int gloryPerContribute = 10;

  int unionUpgradeDiamondBase = 2000;
  int unionUpgradeIronBase = 2000;
  int unionUpgradeOilBase = 2000;
  int unionUpgradeGloryBase = 2000;
  int unionUpgradeRate = 3;
};

// One card of the army-card flip.
struct ConscribeInfoBean {
  static constexpr int kFlips = 9;

  std::string jsonName;
  int level = 1;
  std::array<int, kFlips> weights{};  // by the number of flips done
};

namespace MyUtil {

// Rounded up. A rate below 1 counts as 1.
int calculateDiamonds(int amount, int amountPerDiamond);
// The price of the level after `unionLevel`, in one resource; prohibitive for a type that alliances do not hold.
std::int64_t getUpgradeUnionLevelResource(int resourceType, int unionLevel, const ServerArgs& args);
// The points that a donation earns, rounded up. A rate below 1 counts as 1.
std::int64_t getUnionContribution(std::int64_t amount, int amountPerPoint);
// How many deputy leaders an alliance of this level may have.
int getUnionDeputyLimit(int unionLevel);
int getVirtoryGloryFromEnemy(float enemyPower);

int getSummaryGloryByFlopTime(int flipsDone);
// Takes one of the remaining cards by weight, as the random number `roll` decides; none when all weights are 0.
std::optional<ConscribeInfoBean> cardLottery(std::vector<ConscribeInfoBean>& cards, std::uint32_t roll);

}  // namespace MyUtil
