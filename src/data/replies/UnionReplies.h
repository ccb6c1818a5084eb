#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/UnionRecords.h"

class JsonNode;

// Alliances, their members and technology, and reinforcements. A text that is not JSON gives an empty list.
namespace MyJsonUtil {

std::vector<UnionBean> parseUnionList(std::string_view text);
std::vector<UnionApplyBean> parsePushUnionApplyJoin(std::string_view text);
// One page of members. The member count and the paging go to the player's alliance.
std::vector<MyMemberBean> parseUnionMember(std::string_view text);

// Nothing without a "tag".
std::optional<AllianceTechnologyBean> parseAllianceTechnologyBean(JsonNode value);
// Replaces the player state's technologies, unless the reply holds none.
void parseUnionAllianceTechList(std::string_view text);
// Replaces or adds one of them, which then comes last.
void parsePushUnionST(std::string_view text);

// Nothing for a request that lacks its note, its time or a capacity.
std::optional<ReinforceRequestBean> parseReinforceRequestItemInfo(JsonNode value);
std::optional<ReinforceRequestBean> parseReinforceRequestItem(std::string_view text);
std::vector<ReinforceRequestBean> parseReinforceRequests(std::string_view text);
// Adds to the player state's reinforcement armies.
void parseReinforceArmies(std::string_view text);

}  // namespace MyJsonUtil
