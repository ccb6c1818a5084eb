#pragma once

#include <string_view>

#include "data/records/UnionRecords.h"

class JsonNode;

// The player's own alliance.
namespace UnionJsonUtil {

// Replaces the player state's alliance and fills the UnionChallengeState. Bad JSON changes nothing.
void parseUserUnion(std::string_view text);
// An empty record for anything but an object.
UnionBean parseUnionBean(JsonNode value);

}  // namespace UnionJsonUtil
