// Unlocking and strengthening troop cards.
#include "data/rules/ArmyPrices.h"
#include "data/rules/Levels.h"
#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/Training.h"
#include "server/model/UnitTypes.h"

namespace server {
namespace {

constexpr char kCannotPay[] = "资源不足";

// The requirement is a threshold that the player must have reached, and testing it takes nothing
// away. The price is separate and may be in another resource.
void unlock(Request& request, const UnitDefinition& unit) {
  Player& player = request.player;
  if (!unit.listed || static_cast<float>(player.amount(unit.unlockRequirementType)) < unit.unlockRequirement) {
    return request.refuse("还不能解锁这个兵种");
  }
  const ArmyPrices::Cost cost = ArmyPrices::unlock(unit);
  if (!player.pay(cost.resourceType, cost.amount)) return request.refuse(kCannotPay);
  player.saved<Army>().cards.push_back({.unitCardId = unit.cardId});
}

void strengthen(Request& request, const UnitDefinition& unit, Card& card) {
  // The level is not stored but read from the card's experience, so it has to be taken before exp
  // changes below.
  const int level = levelOf(card, unit);
  if (level >= unit.getMaxLevel()) return request.refuse("已经达到最大等级");
  for (const ArmyPrices::Cost& cost : ArmyPrices::strengthen(unit, level)) {
    if (!request.player.pay(cost.resourceType, cost.amount)) return request.refuse(kCannotPay);
  }
  // One point beyond what getExperienceByUnitLevel gives for the present level, which puts the
  // card into the next one. If that were 200, exp would become 201. The value is set and not
  // added, so earlier progress does not carry over.
  card.exp = MyUtil::getExperienceByUnitLevel(level, unit.rarity) + 1;
}

// One command serves both: a card that the player lacks is unlocked.
void update(Request& request) {
  const UnitDefinition* unit = findUnitType(request.world, request["unitCardId"].asInt());
  // Tested first, since both branches below use the unit, and the search for the card needs its
  // id.
  if (!unit) return request.refuse("没有这个兵种");
  Card* card = request.player.saved<Army>().find(unit->cardId);
  card ? strengthen(request, *unit, *card) : unlock(request, *unit);
}

// Only a training quest hears the reply; the push is for when there is none.
void getCreatorStyle(Request& request) {
  // Finishes the troops that are due before anything is sent, so that the reply and the push both
  // show the army as it is now.
  trainUntil(request.player, request.world.now());
  request.reply(creatorStyleOf(request.player));
  pushCards(request.player);
}

}  // namespace

void addCardCommands(Routes& routes) {
  routes.on("creator.update", update);
  routes.on("gameData.getCreatorStyle", getCreatorStyle);
}

}  // namespace server
