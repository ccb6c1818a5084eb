#include "server/commands/building/Site.h"

#include "data/rules/BuildingPrices.h"
#include "server/model/Catalogue.h"

namespace server {

Routes::Handler atSite(void (*handle)(Request&, const Site&)) {
  return [handle](Request& request) {
    Base& base = currentBase(request.player);
    Building* building = base.find(request["id"].asInt());
    const ServerBuilding* kind = building ? catalogueOf(request.world).find(building->tag) : nullptr;
    if (!kind) return request.refuse("没有这座建筑");
    handle(request, {base, *building, *kind});
  };
}

bool invest(Player& player, const ServerBuilding& kind, int64_t price) {
  if (!player.pay(kind.constructCostType, price)) return false;
  player.add(ResourceType::kExperience, BuildingPrices::experience(kind, price));
  return true;
}

}  // namespace server
