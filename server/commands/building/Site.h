#pragma once

#include <optional>
#include <string_view>

#include "data/rules/BuildingCatalogue.h"
#include "server/core/Request.h"
#include "server/model/Base.h"

// What the commands about buildings share.
namespace server {

inline constexpr char kNoRoom[] = "这里放不下这座建筑";
inline constexpr char kCannotPay[] = "资源不足";
inline constexpr char kNotPossible[] = "这座建筑不能这样操作";

// The building that a command's "id" names, in the base as of now. `building` does not outlast a change of the list.
struct Site {
  Base& base;
  Building& building;
  const ServerBuilding& kind;
};

// The building id that the command's member names, written as a number or as a text. Nothing when it is not a whole
// number that an id can be: "1e99" or "3x" must not name building 1 or 3.
std::optional<int> buildingIdOf(const Request& request, std::string_view key = "id");

// A handler that refuses the command when the player has no such building.
Routes::Handler atSite(void (*handle)(Request& request, const Site& site));

// Takes a price in the kind's resource and gives the experience for it.
[[nodiscard]] bool invest(Player& player, const ServerBuilding& kind, int64_t price);

}  // namespace server
