#pragma once

#include <string_view>
#include <vector>

#include "data/records/CampBean.h"
#include "data/rules/Prices.h"

class UnitBean;

// Troop types, the player's cards and their training. "Packed" is base64 of a zlib stream of JSON.
namespace MyJsonUtil {

// Replaces the player state's troop types, unless the text holds no array.
void parseUnitBeans(std::string_view packed);
// One definition as plain JSON; null unless it is an object.
UnitBean* parseUnitBean(std::string_view text);

// Replaces the player's cards. Those of unknown types, and those with neither experience nor troops, are left out.
void parseCreatorStyle(std::string_view packed);
// Replaces the player's cards too when the reply carries them.
CampBean parseCampBean(std::string_view text);
std::vector<ConscribeInfoBean> parseConscribeList(std::string_view text);

}  // namespace MyJsonUtil
