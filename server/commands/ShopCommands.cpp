// The shop, whose goods go to the reward box, and the free top-up.

#include <algorithm>

#include "data/rules/Codes.h"
#include "server/core/Request.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

// Lists the offers of a tab, sells them into the reward box and credits top-ups. The offers are
// shared content and are not changed by a sale; what differs between players is the saved count of
// purchases, from which both the listing and the sale work out what is left. A top-up does not
// come as a request but as an event, so its result is sent to the player directly.
constexpr int kGiftCard = 2;

// A row of data/shop.json.
struct Offer {
  std::string tab;
  int shopTag = 0;
  Json card;  // the keys that the client reads; its "limitedCount" is the number that one player may buy
  std::vector<Prize> prizes;

  void fields(auto&& field) {
    field("tab", tab);
    field("shopTag", shopTag);
    field("card", card);
    field("prizes", prizes);
  }
};

struct Store {
  std::vector<Offer> offers;

  void fields(auto&& field) { field("offers", offers); }
};

struct Purchases {
  static constexpr auto kSavedAs = "purchases";

  // Keyed by shopTag, so giving an old tag to a new offer would carry over what players bought
  // under it.
  std::map<int, int> counts;  // by shopTag, of limited offers

  void fields(auto&& field) { field("counts", counts); }
};

const std::vector<Offer>& offersOf(World& world) { return world.content().as<Store>("shop").offers; }

// Negative without a limit.
int purchasesLeft(Player& player, const Offer& offer) {
  if (!offer.card.has("limitedCount")) return -1;
  // Held at 0 because a negative result means no limit: if a limit is cut to 1 after a player has
  // bought 2, the difference of -1 would otherwise open the offer to endless purchases.
  return std::max(offer.card["limitedCount"].asInt() - player.saved<Purchases>().counts[offer.shopTag], 0);
}

Json cardOf(Player& player, const Offer& offer) {
  Json card = offer.card;
  // Replaces the limit in the copied card with what this player may still buy, or -1 for an
  // unlimited offer.
  card.set("shopTag", offer.shopTag).set("limitedCount", purchasesLeft(player, offer));
  if (card["type"].asInt() != kGiftCard) return card;

  std::vector<std::string> icons, descs, textures;
  for (const Prize& prize : offer.prizes) {
    const PrizeLook look = lookOf(prize, player.world());
    icons.push_back(look.icon);
    descs.push_back(describe(look));
    // Prizes without a texture are skipped, so unlike icons and descriptions, this list does not
    // line up with the prizes by index.
    if (!look.texture.empty()) textures.push_back(look.texture);
  }
  return card.set("rewardIconList", icons).set("rewardDescList", descs).set("textures", textures);
}

void allMerch(Request& request) {
  Json cards = Json::array();
  for (const Offer& offer : offersOf(request.world)) {
    if (offer.tab == request["tab"].asString()) cards.add(cardOf(request.player, offer));
  }
  request.reply({{"cards", std::move(cards)}});
}

void buy(Request& request) {
  const std::vector<Offer>& offers = offersOf(request.world);
  const auto offer = std::ranges::find(offers, request["shopTag"].asInt(), &Offer::shopTag);
  if (offer == offers.end()) return request.refuse("这件商品已经下架了");
  const int left = purchasesLeft(request.player, *offer);
  if (left == 0) return request.refuse("这件商品已经买过了");
  const int currency = offer->card["resourceTag"].asInt();
  const int cost = offer->card["cost"].asInt();
  if (!request.player.pay(currency, cost)) return request.refuse("余额不足，无法购买");
  // Counted only after the payment succeeds, and only for limited offers, where `left` is
  // positive.
  if (left > 0) ++request.player.saved<Purchases>().counts[offer->shopTag];

  // A copy, since the draw below removes prizes and the offer must stay whole for the next buyer.
  std::vector<Prize> prizes = offer->prizes;
  // An offer with a rewardCount is a draw: prizes are struck out at random until that many remain.
  // With five prizes and a count of 2, three are removed. Without the key, the buyer gets them
  // all.
  while (offer->card.has("rewardCount") && std::ssize(prizes) > offer->card["rewardCount"].asInt()) {
    prizes.erase(prizes.begin() + request.world.random(0, static_cast<int>(prizes.size()) - 1));
  }
  request.replyMsg(std::to_string(currency) + ":" + std::to_string(cost));
  putInRewardBox(request.player, prizes);
}

void topUp(const ToppedUp& event) {
  const Json& gift = event.player.world().content()["shop"]["topUp"];
  Profile& profile = event.player.profile();
  // Has to be read before the points are added. It goes by VIP experience, so points gained in
  // another way, such as from a prize, also make a top-up no longer the first.
  const bool first = profile.vipExperience == 0;
  event.player.add(ResourceType::kDiamond, gift["diamonds"].asInt());
  profile.vipExperience += gift["points"].asInt();
  event.player.send(
      {.cmd = "push.diamond",
       .msg = gift["diamonds"].text() + "钻石已经送到，您现在是VIP" + std::to_string(profile.vipLevel()) + "。",
       .details = {{"diamond", profile.diamond}, {"vipexperience", profile.vipExperience}, {"isFirst", first}}});
}

}  // namespace

void addShopCommands(Routes& routes) {
  routes.on("store.allMerch", allMerch);
  routes.on("store.buyNewStore", buy);
  routes.when<ToppedUp>(topUp);
}

}  // namespace server
