// The slot machine. Every reel wins something; reels that agree win many times over.

#include <algorithm>

#include "server/core/Request.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

constexpr int kReels = 3;

// data/lottery.json
struct Machine {
  struct Symbol {
    std::string icon;
    int type = 0;
    int amount = 0;
    int perLevel = 0;

    void fields(auto&& field) {
      field("icon", icon);
      field("type", type);
      field("amount", amount);
      field("perLevel", perLevel);
    }
  };

  int freeCoinsPerDay = 0;
  int pairFactor = 1;
  int tripleFactor = 1;
  std::vector<Symbol> strip;

  void fields(auto&& field) {
    field("freeCoinsPerDay", freeCoinsPerDay);
    field("pairFactor", pairFactor);
    field("tripleFactor", tripleFactor);
    field("strip", strip);
  }
};

struct Draws {
  static constexpr auto kSavedAs = "lottery";

  int coinsGivenOn = 0;
  std::vector<Prize> owed;  // drawn, and not confirmed yet

  void fields(auto&& field) {
    field("coinsGivenOn", coinsGivenOn);
    field("owed", owed);
  }
};

const Machine& machineOf(World& world) { return world.content().as<Machine>("lottery"); }

// Coins go by way of the reward box, as the open panel cannot be told of them.
void payOut(Player& player) {
  for (const Prize& prize : std::exchange(player.saved<Draws>().owed, {})) {
    prize.type == kLotteryCoin ? putInRewardBox(player, {prize}) : player.grant(prize.type, prize.amount);
  }
}

void beginLottery(Request& request) {
  const Machine& machine = machineOf(request.world);
  payOut(request.player);
  int& coins = request.player.saved<LotteryPurse>().coins;
  const int today = request.world.today();
  if (std::exchange(request.player.saved<Draws>().coinsGivenOn, today) != today) coins += machine.freeCoinsPerDay;

  std::vector<std::string> icons;
  for (const Machine::Symbol& symbol : machine.strip) icons.push_back(symbol.icon);
  request.reply({{"coin", coins}, {"icons", icons}});
}

void lotteryResult(Request& request) {
  Player& player = request.player;
  const Machine& machine = machineOf(request.world);
  if (player.saved<LotteryPurse>().coins-- <= 0) return request.refuse("抽奖硬币不足");
  payOut(player);

  std::vector<int> stops(kReels);
  for (int& stop : stops) stop = request.world.random(0, static_cast<int>(machine.strip.size()) - 1);

  // Each prize once, in the order of the first reel that shows it, as the prize dialog lists them under the reels.
  std::vector<std::string> icons, descs;
  for (auto reel = stops.begin(); reel != stops.end(); ++reel) {
    const int stop = *reel;
    if (std::find(stops.begin(), reel, stop) != reel) continue;
    const Machine::Symbol& symbol = machine.strip[stop];
    const auto matches = std::ranges::count(stops, stop);
    const int64_t factor = matches == 1 ? 1 : matches == 2 ? machine.pairFactor : machine.tripleFactor;
    const Prize prize{symbol.type, factor * (symbol.amount + symbol.perLevel * player.profile().level())};
    player.saved<Draws>().owed.push_back(prize);
    icons.push_back(symbol.icon);
    descs.push_back(describe(lookOf(prize, request.world)));
  }
  request.reply({{"result", stops}, {"icons", icons}, {"descs", descs}});
}

}  // namespace

void addLotteryCommands(Routes& routes) {
  routes.on("gameData.beginLottery", beginLottery);
  routes.on("gameData.lotteryResult", lotteryResult);
  routes.on("gameData.awardLottery", [](Request& request) { payOut(request.player); });
}

}  // namespace server
