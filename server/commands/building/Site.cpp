/*
 * Turns the id in a command into the building on the player's base and its catalogue entry, and
 * takes building prices. A handler wrapped by `atSite` runs only when both are found, so it can
 * use the references in `Site` without checks.
 */
#include "server/commands/building/Site.h"

#include <limits>

#include "data/rules/BuildingPrices.h"
#include "server/model/Catalogue.h"

namespace server {

std::optional<int> buildingIdOf(const Request& request, std::string_view key) {
  const std::optional<int64_t> id = request[key].asWholeNumber();
  // Checked before the cast, so that 4294967297 cannot wrap round to 1.
  if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*id);
}

Routes::Handler atSite(void (*handle)(Request&, const Site&)) {
  return [handle](Request& request) {
    Base& base = currentBase(request.player);
    const std::optional<int> id = buildingIdOf(request);
    Building* building = id ? base.find(*id) : nullptr;
    const ServerBuilding* kind = building ? catalogueOf(request.world).find(building->tag) : nullptr;
    if (!kind) return request.refuse("没有这座建筑");
    handle(request, {base, *building, *kind});
  };
}

bool invest(Player& player, const ServerBuilding& kind, int64_t price) {
  // Experience follows only a payment that succeeded.
  if (!player.pay(kind.constructCostType, price)) return false;
  player.add(ResourceType::kExperience, BuildingPrices::experience(kind, price));
  return true;
}

}  // namespace server
