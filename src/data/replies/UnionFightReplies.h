#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/CaptiveRecords.h"
#include "data/records/UnionFightRecords.h"

// The alliance war and the captives. Bad JSON gives an empty list or nothing; an element without its main key is
// skipped.
namespace MyJsonUtil {

std::vector<RoomBean> parseUnionFightRoomList(std::string_view text);
std::vector<RoomRole> parseUnionFightRoomRole(std::string_view text);
std::vector<RoomResultBean> parseUnionFightResults(std::string_view text);
std::vector<RankInfo> parseUnionFightRankList(std::string_view text);
std::vector<UfCreator> parseUfCreatorList(std::string_view text);
std::optional<UnionFightMoves> parseUnionFightMoveInfo(std::string_view text);

std::optional<CaptiveCenterBean> parseOpenCaptiveCenter(std::string_view text);
std::vector<CanCaptiveAllianceMemberBean> parseCanCaptiveAllianceMembers(std::string_view text);

}  // namespace MyJsonUtil
