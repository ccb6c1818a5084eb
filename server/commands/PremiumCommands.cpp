// Converting resources and boosting production. Collecting and upgrading all at once are among the building commands.
#include "data/rules/Conversion.h"
#include "server/core/Request.h"
#include "server/model/Base.h"
#include "server/model/PremiumAccess.h"

namespace server {
namespace {

// Trades oil or iron for the conversion's target resource, and fills the producers at a price that
// depends on whether the player has boosted today. Both actions pass usePremiumTool before
// anything is paid, so a player turned away there loses no diamonds. The saved day links the quote
// to the charge: isBoost and boostProduce both take their price from boostPrice.
constexpr char kNoDiamonds[] = "钻石不足";

struct ProductionBoosts {
  static constexpr auto kSavedAs = "productionBoosts";

  // Zero until the first boost, which matches no current day and so leaves that boost free.
  int lastDay = 0;

  void fields(auto&& field) { field("lastDay", lastDay); }
};

void convert(Request& request) {
  if (!usePremiumTool(request.player, PremiumTool::Convert)) return request.refuse(kNeedsPremium);
  Player& player = request.player;
  const Conversion conversion{.source = request["resourceTag"].asInt(),
                              .share = static_cast<float>(request["changeRate"].asDouble()),
                              .paid = request["isUseDiamond"].asString() == "true"};
  const bool convertible = conversion.source == ResourceType::kOil || conversion.source == ResourceType::kIron;
  // Written as a negated range test so that NaN, which fails both comparisons, is refused as well.
  if (!convertible || !(conversion.share >= 0 && conversion.share <= 1)) return request.refuse("无法转换");

  // Read once, before anything changes: price, taken and received must all work from the same
  // stock. Reading it again after the source is reduced would shrink what the player receives.
  const auto stock = static_cast<float>(player.amount(conversion.source));
  if (conversion.paid && !player.pay(ResourceType::kDiamond, Decimal::truncate(conversion.price(stock)))) {
    return request.refuse(kNoDiamonds);
  }
  player.add(conversion.source, -conversion.taken(stock));
  player.add(conversion.target(), conversion.received(stock));
}

// The day's first is free.
int boostPrice(Request& request) {
  const bool used = request.player.saved<ProductionBoosts>().lastDay == request.world.today();
  return used ? request.world.content()["boosts"]["production"].asInt() : 0;
}

void isBoost(Request& request) {
  const int price = boostPrice(request);
  request.answer({.succ = price == 0, .msg = std::to_string(price)});
}

void boostProduce(Request& request) {
  if (!usePremiumTool(request.player, PremiumTool::Boost)) return request.refuse(kNeedsPremium);
  if (!request.player.pay(ResourceType::kDiamond, boostPrice(request))) return request.refuse(kNoDiamonds);
  // Must follow the payment, since boostPrice compares this day with today and would charge for
  // the free boost if it were set earlier.
  request.player.saved<ProductionBoosts>().lastDay = request.world.today();
  fillProducers(request.player);
}

}  // namespace

void addPremiumCommands(Routes& routes) {
  routes.on("gameData.conversionResource", convert);
  routes.on("gameData.isBoost", isBoost);
  routes.on("gameData.boostProduce", boostProduce);
  routes.when<HomeLoaded>([](const HomeLoaded& event) { recallPremiumTools(event.player); });
}

}  // namespace server
