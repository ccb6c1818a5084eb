/*
 * Turns prizes into what the client shows, and keeps won prizes in the player's saved reward box
 * until they are fetched. lookOf chooses by the prize's type: resources carry their amount as the
 * count, units and buildings are looked up in the world's content, and avatars and flags bring
 * their own icon. An unknown type, card id or building tag gives an empty look, not an error.
 * Prizes enter the box under fresh ids and are taken out by id and type together.
 */
#include "server/model/Prizes.h"

#include <algorithm>

#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "server/model/Catalogue.h"

namespace server {
namespace {

// Scans the unit rows for the card id. The sheet's name is also the icon's without ".png", so both
// come from one string.
PrizeLook unitLook(int64_t cardId, World& world) {
  for (const Json& unit : world.content()["units"].items()) {
    if (unit["cid"].asInt() != cardId) continue;
    const std::string portrait = unit["sfn"].asString() + "bp";
    return {portrait + ".png", unit["nm"].asString(), 1, portrait};
  }
  return {};
}

// The amount packs tag × 1000 + level: 12003 is tag 12 at level 3. The division drops the level,
// which the look does not show.
PrizeLook buildingLook(int64_t tagAndLevel, World& world) {
  const int tag = static_cast<int>(tagAndLevel / 1000);
  const ServerBuilding* row = catalogueOf(world).find(tag);
  return row ? PrizeLook{row->icon, row->name} : PrizeLook{};
}

// The numbers are those of PremiumTool; the last case takes 4 and whatever has no case of its own.
PrizeLook toolLook(int64_t tool) {
  switch (tool) {
    case 1: return {"vipArcheiveIcon.png", "一键收矿"};
    case 2: return {"vipUpdateIcon.png", "一键升级"};
    case 3: return {"vipConversion.png", "资源转换"};
    default: return {"vipBoost.png", "极速生产"};
  }
}

PrizeLook amountOf(const char* icon, const char* name, const Prize& prize) {
  return {.icon = icon, .name = name, .count = prize.amount, .isAmount = true};
}

}  // namespace

PrizeLook lookOf(const Prize& prize, World& world) {
  switch (prize.type) {
    case ResourceType::kOil: return amountOf("oilIcon.png", "石油", prize);
    case ResourceType::kIron: return amountOf("ironIcon.png", "钢铁", prize);
    case ResourceType::kExperience: return amountOf("expIcon.png", "经验", prize);
    case ResourceType::kGlory: return amountOf("honorIcon.png", "功勋", prize);
    case ResourceType::kDiamond: return amountOf("diamond.png", "钻石", prize);
    case ResourceType::kPower: return amountOf("powerIcon.png", "战斗力", prize);
    case kLotteryCoin: return amountOf("lotteryCoin.png", "抽奖硬币", prize);
    case RewardType::kUnitUnlock: return unitLook(prize.amount, world);
    case RewardType::kRenameCard: return {"prizeRenameCard.png", "改名卡"};
    case RewardType::kVipTool: return toolLook(prize.amount);
    case RewardType::kBuilding: return buildingLook(prize.amount, world);
    case RewardType::kVipPoints: return amountOf("prizeVipPoints.png", "VIP点数", prize);
    case RewardType::kDailyCheck: return {"prizeCheckIn.png", "签到卡"};
    case RewardType::kShield: return {"prizeShield.png", "保护罩"};
    case RewardType::kAvatar: return {prize.icon, "头像"};
    case RewardType::kFlag: return {prize.icon, "旗帜"};
    default: return {};
  }
}

// One unit reads as its bare name, but one oil as "石油×1".
std::string describe(const PrizeLook& look) {
  return look.isAmount || look.count > 1 ? look.name + "×" + std::to_string(look.count) : look.name;
}

void putInRewardBox(Player& player, const std::vector<Prize>& prizes) {
  RewardBox& box = player.saved<RewardBox>();
  // nextId is saved with the box and never goes back here, so an id is not given out again after
  // its entry has left.
  for (const Prize& prize : prizes) box.entries.push_back({box.nextId++, prize});
  player.push("push.hasReward");
}

std::optional<Prize> takeFromRewardBox(Player& player, int id, int type) {
  auto& entries = player.saved<RewardBox>().entries;
  const auto found = std::ranges::find(entries, id, &RewardBox::Entry::id);
  if (found == entries.end() || found->prize.type != type) return std::nullopt;
  // Moved out before the erase, which destroys the entry and invalidates the iterator.
  Prize prize = std::move(found->prize);
  entries.erase(found);
  return prize;
}

}  // namespace server
