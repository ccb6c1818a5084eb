/*
 * Works out prices, rewards and limits from the numbers passed in, and draws a weighted card for
 * the card flip. The functions keep no state. cardLottery alone changes its argument: it removes
 * the drawn card, so the number of cards left tells it which flip comes next.
 */
#include "data/rules/Prices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/rules/Codes.h"
#include "data/rules/Growth.h"
#include "net/wire/Decimal.h"

namespace MyUtil {

int calculateDiamonds(int amount, int amountPerDiamond) {
  // The division is in floating point so that ceil sees the remainder: 250 at 100 per diamond
  // gives 2.5, then 3.
  return Decimal::truncate(std::ceil(static_cast<double>(amount) / std::max(amountPerDiamond, 1)));
}

std::int64_t getUpgradeUnionLevelResource(int resourceType, int unionLevel, const ServerArgs& args) {
  const auto priceFrom = [&](int base) {
    return Decimal::truncate64(updateLevelBySquareDoubleResult(static_cast<float>(base), unionLevel + 1,
                                                               static_cast<float>(args.unionUpgradeRate)));
  };
  switch (resourceType) {
    case ResourceType::kOil: return priceFrom(args.unionUpgradeOilBase);
    case ResourceType::kIron: return priceFrom(args.unionUpgradeIronBase);
    case ResourceType::kGlory: return priceFrom(args.unionUpgradeGloryBase);
    case ResourceType::kDiamond: return priceFrom(args.unionUpgradeDiamondBase);
    default: return 100000000;
  }
}

std::int64_t getUnionContribution(std::int64_t amount, int amountPerPoint) {
  const int rate = std::max(1, amountPerPoint);
  // 2968 at a rate of 2967 gives 5934 / 2967 = 2, and 0 gives 0.
  return (amount + rate - 1) / rate;
}

int getUnionDeputyLimit(int unionLevel) {
  if (unionLevel < 2) return 0;
  return unionLevel < 5 ? 1 : 2;
}

int getVirtoryGloryFromEnemy(float enemyPower) { return Decimal::truncate(enemyPower * 0.25F + 30); }

int getSummaryGloryByFlopTime(int flipsDone) {
  constexpr std::array kGlory = {100, 200, 500, 1000};
  // A negative count turns into a huge index and so gets the fallback too.
  const auto index = static_cast<std::size_t>(flipsDone);
  return index < kGlory.size() ? kGlory[index] : 9999999;
}

std::optional<ConscribeInfoBean> cardLottery(std::vector<ConscribeInfoBean>& cards, std::uint32_t roll) {
  if (cards.size() > ConscribeInfoBean::kFlips) return std::nullopt;
  // Nine cards left means flip 0, and one left means flip 8. The check above keeps this
  // subtraction from wrapping below zero.
  const std::size_t flip = ConscribeInfoBean::kFlips - cards.size();
  const auto weightOf = [flip](const ConscribeInfoBean& card) { return std::max(card.weights[flip], 0); };

  std::int64_t total = 0;
  for (const ConscribeInfoBean& card : cards) total += weightOf(card);
  if (total == 0) return std::nullopt;

  std::int64_t remaining = roll % total;
  // A selection sort that stops at the drawn card, so weights are taken off from the lightest up,
  // whatever the order of the list. Weights 5, 1 and 4 with roll 13 start at 3, go to 2, then to
  // -2, and so draw the 4.
  auto drawn = cards.begin();
  for (;; ++drawn) {
    std::iter_swap(drawn, std::ranges::min_element(drawn, cards.end(), {}, weightOf));
    remaining -= weightOf(*drawn);
    if (remaining < 0) break;
  }
  std::swap(*drawn, cards.back());
  ConscribeInfoBean card = std::move(cards.back());
  cards.pop_back();
  return card;
}

}  // namespace MyUtil
