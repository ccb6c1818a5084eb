#pragma once

#include <string_view>
#include <vector>

#include "data/records/ChallengeRanks.h"

// The standings of the alliance challenge. Bad JSON gives an empty list.
namespace UnionJsonUtil {

std::vector<CHAPUserRank> parseCHAPUserRank(std::string_view text);
std::vector<CHAPUnionRank> parseCHAPUnionRank(std::string_view text);

}  // namespace UnionJsonUtil
