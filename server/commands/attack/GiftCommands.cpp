// The supplies that a plane offers at the start of some attacks.

#include <utility>

#include "data/rules/Codes.h"
#include "server/core/Request.h"
#include "server/model/Attacks.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

// Offers a paid airdrop before certain attacks and delivers it. contentList works out whether one
// is due, saves the answer in Airdrop::onOffer and sends the card; buy uses that flag up, so it
// must follow a list request that found the airdrop due. The prizes are not saved: both steps
// compute them from the rules and the player's level at that moment.
constexpr int kGiftCard = 2;  // the client's type of shop card

struct Airdrop {
  static constexpr auto kSavedAs = "airdrop";

  bool onOffer = false;

  void fields(auto&& field) { field("onOffer", onOffer); }
};

const Json& rulesOf(const World& world) { return world.content()["attack"]["airdrop"]; }

// Amounts grow in proportion to the level: 3 in the rules becomes 30 for a player at level 10.
std::vector<Prize> contentsFor(Player& player) {
  auto prizes = fromJson<std::vector<Prize>>(rulesOf(player.world())["perLevel"]);
  for (Prize& prize : prizes) prize.amount *= player.profile().level();
  return prizes;
}

void contentList(Request& request) {
  const Json& rules = rulesOf(request.world);
  // Adding one counts the attack that is about to be made. If everyAttacks is 5, a player with 4
  // recorded attacks gets the offer, as 5 % 5 is 0.
  const bool due = (request.player.saved<WarRecord>().attacks + 1) % rules["everyAttacks"].asInt() == 0;
  request.player.saved<Airdrop>().onOffer = due;
  if (!due) return request.reply();

  std::vector<std::string> icons;
  std::vector<std::string> names;
  for (const Prize& prize : contentsFor(request.player)) {
    const PrizeLook look = lookOf(prize, request.world);
    icons.push_back(look.icon);
    names.push_back(look.name + "\n×" + std::to_string(look.count));
  }
  const Json card{{"type", kGiftCard},         {"shopTag", rules["shopTag"]}, {"resourceTag", ResourceType::kDiamond},
                  {"cost", rules["diamonds"]}, {"limitedCount", 1},           {"rewardIconList", icons},
                  {"rewardDescList", names},   {"rewardCount", icons.size()}};
  request.reply({{"gifts", Json::array().add(card)}});
}

// Type 0 declines, and expects no answer.
void buy(Request& request) {
  const Json& rules = rulesOf(request.world);
  // The flag is cleared before any check, so a decline or a refusal ends the offer as well.
  const bool offered = std::exchange(request.player.saved<Airdrop>().onOffer, false);
  if (request["type"].asInt() == 0) return;
  if (!offered || request["shopTag"].asInt() != rules["shopTag"].asInt()) return request.refuse("物资已经撤回。");

  const int price = rules["diamonds"].asInt();
  if (!request.player.pay(ResourceType::kDiamond, price)) return request.refuse("你的钻石不足。");
  request.replyMsg(std::to_string(ResourceType::kDiamond) + ":" + std::to_string(price));
  putInRewardBox(request.player, contentsFor(request.player));
}

}  // namespace

void addGiftCommands(Routes& routes) {
  routes.on("gift.contentList", contentList);
  routes.on("gift.buy", buy);
}

}  // namespace server
