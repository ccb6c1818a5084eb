#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/RewardBean.h"
#include "data/records/ShopRecords.h"

class JsonNode;

// The shop, the lottery, the reward box, the check-in and the activities. Bad JSON gives an empty list or record.
namespace MyJsonUtil {

// The offers of all the reply's lists, with the sheets of their pictures loaded.
std::vector<ShopOffer> parseShopCards(std::string_view text);
// Nothing for an unknown type.
std::optional<ShopOffer> parseShopCard(JsonNode value);
// A card script. Loads the sheet that it names.
BuildingCreator parseBuildingCreator(std::string_view text);

LotteryBean parseLotteryBean(std::string_view text);
LotteryResultBean parseLotteryResultBean(std::string_view text);
RegistrationBeanQRN parseRegistrationBean(std::string_view text);
std::vector<RewardBean> parseRewardBeanList(std::string_view text);
std::vector<HuodongBean> parseHuodongBean(std::string_view text);

}  // namespace MyJsonUtil
