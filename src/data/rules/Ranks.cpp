/*
 * Places a power in a table of military ranks, and decides from a second table which powers may
 * fight. rankLevel counts the thresholds reached, and the level, name and icon functions build on
 * its result. The functions that return rank powers give one above a threshold, through
 * startPower.
 */
#include "data/rules/Ranks.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace {

struct Rank {
  float from;
  std::string_view name;
};

// Must stay in ascending order: a rank's index equals the number of thresholds reached less one,
// and getNextRankPower takes the first that is not passed.
constexpr auto kRanks = std::to_array<Rank>({
    {0, "列兵"},
    {20, "下士"},
    {50, "中士"},
    {100, "上士"},
    {500, "少尉"},
    {1000, "中尉"},
    {2000, "上尉"},
    {5000, "少校"},
    {10000, "中校"},
    {30000, "上校"},
    {60000, "少将"},
    {110000, "中将"},
    {180000, "上将"},
    {250000, "大将"},
    {1000000, "元帅"},
    {6666666, "大帅"},
});

struct MatchBand {
  float ownAbove;
  float enemyAbove;
  float enemyUpTo;
};

constexpr float kAny = std::numeric_limits<float>::infinity();

constexpr auto kMatchBands = std::to_array<MatchBand>({
    {250000, 60000, kAny},
    {180000, 30000, kAny},
    {110000, 10000, kAny},
    {60000, 5000, 250000},
    {30000, 2000, 180000},
    {10000, 1000, 110000},
    {5000, 500, 60000},
    {2000, 100, 30000},
    {1000, 50, 10000},
    {500, -kAny, 5000},
    {100, -kAny, 2000},
    {0, -kAny, 1000},
});

// -1 for a negative power.
int rankLevel(float power) {
  // Power 60 reaches 0, 20 and 50, so the count is 3 and the level 2.
  return static_cast<int>(std::ranges::count_if(kRanks, [=](const Rank& rank) { return power >= rank.from; })) - 1;
}

int startPower(const Rank& rank) { return static_cast<int>(rank.from) + 1; }

}  // namespace

namespace MyUtil {

int getCurrentRankLevelByPower(float power) { return std::max(rankLevel(power), 0); }

std::string getRankString(float power) {
  const int level = rankLevel(power);
  return std::string(level < 0 ? "不明" : kRanks[static_cast<std::size_t>(level)].name);
}

std::string getPowerIconFrameName(float power) { return "rank (" + std::to_string(rankLevel(power)) + ").png"; }

std::vector<int> getDownRankPower(float power) {
  std::vector<int> starts;
  for (const Rank& rank : kRanks) {
    // Strictly above, unlike rankLevel: power 20 already has level 1 but yields only 1, while 60
    // yields 1, 21 and 51.
    if (power > rank.from) starts.push_back(startPower(rank));
  }
  return starts;
}

int getNextRankPower(float power) {
  if (power <= 0) return 0;
  // Both 60 and exactly 100 give 101. Past the last threshold nothing is found, and the last rank
  // serves.
  const auto next = std::ranges::find_if(kRanks, [=](const Rank& rank) { return power <= rank.from; });
  return startPower(next == kRanks.end() ? kRanks.back() : *next);
}

bool getCanFightPower(float ownPower, float enemyPower) {
  return std::ranges::any_of(kMatchBands, [=](const MatchBand& band) {
    return ownPower > band.ownAbove && enemyPower > band.enemyAbove && enemyPower <= band.enemyUpTo;
  });
}

float getVictoryPower(float ownPower, float enemyPower) {
  // Own power 100 against 50 gives 10; against 300 the result of 60 is cut to 40.
  return ownPower > 0 ? std::clamp(enemyPower / ownPower * 20, 0.F, 40.F) : 0;
}

}  // namespace MyUtil
