/*
 * Applies the general game rules to the logged-in player by filling in levels, prices, stocks and
 * cards from MyGameInfo. Many functions share their name with a rule that takes these values as
 * arguments, and the number of arguments decides which one runs. The card functions search the
 * player's own cards by the id of the card's unit. A few choices that pass between scenes are kept
 * apart from the player, in one shared Choices object.
 */
#include "data/PlayerRules.h"

#include <algorithm>
#include <vector>

#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "framework/bus/LocalMessages.h"
#include "net/wire/Decimal.h"
#include "net/wire/JsonWriter.h"
#include "shell/i18n/I18nSetting.h"

namespace MyUtil {
namespace {

// Choices that one scene leaves for the next.
struct Choices {
  // MyGameInfo::clear does not touch these choices, so each one lasts until its setter is called
  // again.
  CountMode countMode = CountMode::Neither;
  int difficulty = 0;
  int costType = 0;
};

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

bool isCardOf(const CreatorInfoBean* card, int cardId) {
  // A card may have no unit, so that is tested before its id is read.
  return card->getCreator() && card->getCreator()->cardId == cardId;
}

}  // namespace

CountMode getCountMode() { return singleton<Choices>()->countMode; }
void setCountMode(CountMode mode) { singleton<Choices>()->countMode = mode; }
int getDifficulty() { return singleton<Choices>()->difficulty; }
void setDifficulty(int difficulty) { singleton<Choices>()->difficulty = difficulty; }
int getCostType() { return singleton<Choices>()->costType; }
void setCostType(int costType) { singleton<Choices>()->costType = costType; }

const ServerBuilding* getServerBuilding(int tag) { return player().serverBuildings.find(tag); }

bool constructOrUpdateBuildingNeedTimeByTag(int tag) {
  const ServerBuilding* row = getServerBuilding(tag);
  // An unknown tag gives false, the same answer as a building time below 1.
  return row && row->baseNeedTime >= 1;
}

// Calls the form that takes a level, not itself.
int getUpdateFreeTimeByVipLeve() { return getUpdateFreeTimeByVipLeve(player().getVipLevel()); }

int getResourceFactoryTotalLimitCount(int tag) {
  const PlayerStanding standing{player().getLevel(), player().getVipLevel(), player().getPower()};
  return getResourceFactoryTotalLimitCount(tag, player().serverBuildings, standing);
}

int getResourceFactoryCount(int tag, int placedOfOtherClass) {
  // Not held at 0: a limit of 3 with 5 others placed gives -2.
  return getResourceFactoryTotalLimitCount(tag) - placedOfOtherClass;
}

bool canBuilResourceFactory(int tag, int placedOfBothClasses) {
  return getResourceFactoryTotalLimitCount(tag) >= placedOfBothClasses;
}

int calculateDiamondByBuyingOil(int amount) { return calculateDiamonds(amount, player().args.oilPerDiamond); }

int calculateDiamondByBuyingIron(int amount) {
  logDebug("getIronPerDiamond %d", player().args.ironPerDiamond);
  return calculateDiamonds(amount, player().args.ironPerDiamond);
}

int calculateDiamondByResourceTag(int amount, int type) {
  const double stock = Decimal::truncate(player().getResource(type));
  // With 500 needed and 320 in stock, 180 are missing. A stock above the amount would give a
  // negative number, which the 0 prevents.
  const int missing = std::max(Decimal::truncate(amount - stock), 0);
  switch (type) {
    case ResourceType::kOil: return calculateDiamondByBuyingOil(missing);
    case ResourceType::kIron: return calculateDiamondByBuyingIron(missing);
    // Needing 50 diamonds with 20 in stock gives 30; with 80 in stock nothing is missing and the
    // full 50 is returned.
    case ResourceType::kDiamond: return missing > 0 ? missing : amount;
    default: logDebug("该类型的resource目前还不支持钻石兑换"); return 1000000;
  }
}

std::int64_t getUpgradeUnionLevelResource(int type) {
  return getUpgradeUnionLevelResource(type, player().unionBean.level, player().args);
}

CreatorInfoBean* getCreatorInfoBeanByCardId(int cardId) {
  for (CreatorInfoBean* card : player().creatorInfoBeans) {
    if (isCardOf(card, cardId)) return card;
  }
  return nullptr;
}

UnitBean* getUnitBeanByCardId(int cardId) {
  const CreatorInfoBean* card = getCreatorInfoBeanByCardId(cardId);
  // For a card that the player does not hold, one is made just to reach its unit; it is not added
  // to the player's cards.
  return (card ? card : CreatorInfoBean::create(cardId))->getCreator();
}

std::string getBpByUnitCardIdFileName(int cardId) {
  const UnitBean* unit = getUnitBeanByCardId(cardId);
  if (!unit) return {};
  unit->loadPortrait();
  return unit->getPortraitFrameName();
}

bool unlockUnitCard(int cardId) {
  CreatorInfoBean* card = getCreatorInfoBeanByCardId(cardId);
  // A card is added only when its unit is known, so a wrong id leaves no empty entry in the list.
  if (!card && player().findUnitBean(cardId))
    card = player().creatorInfoBeans.emplace_back(CreatorInfoBean::create(cardId));
  // An experience of 0 is what marks a held card as locked; any other value means there is nothing
  // to unlock.
  if (!card || card->getExperience() != 0) return false;
  card->setExperience(1);
  // Sent last, so that whoever receives it finds the card in the list with its experience set.
  UpdateArmyMessage::create(cardId, 0, 1)->sendMsg();
  return true;
}

int getUnitStrenthanExp(const CreatorInfoBean& card) {
  // A card without a unit is treated as rarity 0.
  return getUnitStrenthanExp(card.getExperience(), card.getCreator() ? card.getCreator()->rarity : 0);
}

void addArmyCountByBeanId(int cardId) {
  for (CreatorInfoBean* card : player().creatorInfoBeans) {
    // Does not stop at the first match, unlike getCreatorInfoBeanByCardId; delArmyCountByBeanId
    // goes through the whole list in the same way.
    if (isCardOf(card, cardId)) ++card->availableCount;
  }
}

void delArmyCountByBeanId(int cardId) {
  for (CreatorInfoBean* card : player().creatorInfoBeans) {
    if (isCardOf(card, cardId)) card->countDecrease();
  }
}

int getLianLuoZhongXinReinforceUsedCapacity() {
  const std::vector<ReinforceBean>& armies = player().reinforceArmies;
  logDebug("count %d", armies.size());
  int used = 0;
  for (const ReinforceBean& army : armies) {
    const UnitBean* unit = player().findUnitBean(army.unitCardId);
    // Three troops of a unit with a capacity of 2 add 6. An unknown unit adds nothing, and the
    // test on count keeps a negative one from lowering the sum.
    if (unit && army.count > 0) used += unit->reinforceCapacity * army.count;
  }
  return used;
}

std::string getRoleString(int unionRole) {
  switch (unionRole) {
    case UnionRole::kLeader: return localText("unionMengzhu");
    case UnionRole::kDeputyLeader: return localText("unionDeputyLeader");
    case UnionRole::kStaff: return localText("unionStaff");
    // Any role without a case of its own is shown as an ordinary member.
    default: return localText("unionMember");
  }
}

std::string convertArrayToJson(std::span<const int> ids) {
  // A span does not own its numbers, so they are copied into a vector for the JSON value.
  return JsonValue(std::vector(ids.begin(), ids.end())).text();
}

}  // namespace MyUtil
