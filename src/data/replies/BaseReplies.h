#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/BaseRecords.h"

class JsonNode;

// The replies that scenes are built from. Each parser updates the player state and gives what the scene needs besides;
// nothing, with the state untouched, for a text that is not a JSON object.
namespace MyJsonUtil {

// Also nothing when the reply holds no base layout.
std::optional<HomeBase> parseNativeInfo(std::string_view text);

// An enemy's base: to attack, to view, or in the campaign.
std::optional<BattleBase> parseBattleNativeInfo(std::string_view text);
std::optional<BattleBase> parseViewPlayerNativeInfo(std::string_view text);
std::optional<BattleBase> parseBattleHideNativeInfo(std::string_view text);
// The same for the battles over captives.
std::optional<BattleBase> parseRescureCaptiveBattleNativeInfo(std::string_view text);
std::optional<BattleBase> parseFight4CaptiveBattleNativeInfo(std::string_view text);
// The own base for practice: its buildings, type and shield only.
std::optional<BattleBase> parseManoeuvreNativeInfo(std::string_view text);
std::optional<DefendSetup> parseDefendNativeInfo(std::string_view text);
// The supply raid's multiplier.
int parseChiefSceneInfo(std::string_view text);

// The candidates of the target selection, each with the reply's "breakShield".
std::vector<BaseInfoBean> parseReadyNativeInfo(std::string_view text);
std::vector<BaseInfoBean> parseBaseInfoBeanList(std::string_view text);
BaseInfoBean parseBaseInfoBean(JsonNode value);

std::optional<PrizeBoxes> parseHidePrizeInfo(std::string_view text);
HideWarInfo parseHideWarCount(std::string_view text);
// Loads the attacker's battle sheets too.
AttackerInfoBean parseAttackInfoBean(std::string_view text);
// An alliance's attacker has no format yet, so it is always the default one.
inline AttackerInfoBean parseUnionAttBean(std::string_view /*text*/) { return {}; }

}  // namespace MyJsonUtil
