// Emptying producers and recycling tombstones.

#include <utility>

#include "data/rules/BuildingPrices.h"
#include "data/rules/ProducerTable.h"
#include "server/commands/building/Site.h"
#include "server/model/Catalogue.h"
#include "server/model/PremiumAccess.h"

namespace server {
namespace {

using namespace BuildingTag;

// Collecting everything at once leaves smaller stores alone.
constexpr float kWorthCollecting = 20;

bool isProducer(const Building& building) { return Producers::isProducer(building.tag); }

// The amount is added twice, as the resource and as experience: collecting 50 oil also brings 50
// experience.
void gain(Player& player, int resourceType, int64_t amount) {
  player.add(resourceType, amount);
  player.add(ResourceType::kExperience, amount);
}

// The store is read and zeroed in one step, and the cast drops the fraction: 37.8 pays 37 and
// leaves 0.
void empty(Player& player, Building& producer) {
  gain(player, Producers::resourceOf(producer.tag), static_cast<int64_t>(std::exchange(producer.arg0, 0.F)));
}

void collect(Request& request, const Site& site) {
  if (!isProducer(site.building)) return request.refuse(kNotPossible);
  empty(request.player, site.building);
}

void collectAll(Request& request) {
  if (!usePremiumTool(request.player, PremiumTool::CollectAll)) return request.refuse(kNeedsPremium);
  for (Building& building : currentBase(request.player).buildings) {
    // The comparison is strict, so a store of exactly 20 stays. Collecting from a single building
    // has no such threshold.
    if (isProducer(building) && building.arg0 > kWorthCollecting) empty(request.player, building);
  }
}

// Without a recycling centre the rate is 0: tombstones then give no oil, but are still removed and
// still bring their glory.
float recyclingRateOf(Base& base, const World& world) {
  const Building* centre = base.findKind(kRecyclingCentre);
  if (!centre) return 0;
  const int refineries = Producers::weightedCount(ResourceType::kOil, [&](int tag) { return base.count(tag); });
  return BuildingPrices::recyclingRate(*catalogueOf(world).find(kRecyclingCentre), centre->level, refineries);
}

void recycleTombstones(Request& request) {
  Base& base = currentBase(request.player);
  const float rate = recyclingRateOf(base, request.world);
  // Shared by the payment and the removal, so that both pick the same tombstones. An `id` that
  // could not be read is empty and equals no building's id, so it matches nothing unless the
  // action is "all".
  const auto isMeant = [all = request["action"].asString() == "all", id = buildingIdOf(request)](const Building& each) {
    return each.tag == kTombstone && (all || each.id == id);
  };
  for (const Building& building : base.buildings) {
    if (!isMeant(building)) continue;
    // The fraction goes before the rate is applied: a store of 99.9 at a rate of 0.5 counts as 99
    // and gives 49 oil.
    const auto store = static_cast<int>(building.arg0);
    gain(request.player, ResourceType::kOil, static_cast<int64_t>(static_cast<float>(store) * rate));
    request.player.add(ResourceType::kGlory, BuildingPrices::tombstoneGlory(store));
  }
  // Removal waits until the loop is over, since erasing inside it would invalidate the iteration.
  std::erase_if(base.buildings, isMeant);
}

}  // namespace

void addCollectionCommands(Routes& routes) {
  routes.on("building.resourceCollect", atSite(collect));
  routes.on("building.oneKeyCollect", collectAll);
  routes.on("building.tombCollect", recycleTombstones);
}

}  // namespace server
