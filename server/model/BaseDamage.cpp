/*
 * Carries a battle report over to the defender's saved base, trusting it only within limits:
 * stores can shrink but not grow, and tombstones draw on the troops and oil of the attackers. Each
 * record either matches a known building by id and kind, or tells of a tombstone.
 */
#include "server/model/BaseDamage.h"

#include <algorithm>

#include "server/model/Catalogue.h"

namespace server {
namespace {

constexpr int kMaxTombstones = 60;
constexpr float kMaxTombstoneStore = 1e8F;

// Takes from what is left of the fallen's oil as much as the report claims, up to `room`.
float takeOil(Fallen& left, double claimed, double room) {
  // With 500 oil left, a claim of 800 gets 500, and a negative one gets 0.
  const auto taken = static_cast<int64_t>(std::max(std::min({claimed, room, static_cast<double>(left.oil)}), 0.0));
  left.oil -= taken;
  return static_cast<float>(taken);
}

void leaveTombstone(Base& base, const Building& reported, const BuildingCatalogue& catalogue, Fallen& left) {
  Building* grave = base.find(reported.id);
  if (grave && grave->tag == BuildingTag::kTombstone) {
    // Only the increase is claimed: a grave holding 300 and reported with 450 asks for 150 more.
    // It costs no further troop.
    grave->arg0 += takeOil(left, double{reported.arg0} - grave->arg0, kMaxTombstoneStore - grave->arg0);
    return;
  }
  // The reported id is not taken over; add gives the tombstone one of the server's own.
  Building fresh{.tag = BuildingTag::kTombstone, .sid = BuildingStateId::kTombstone, .x = reported.x, .y = reported.y};
  if (left.troops <= 0 || base.count(BuildingTag::kTombstone) >= kMaxTombstones || !base.hasRoomFor(fresh, catalogue))
    return;
  --left.troops;
  fresh.arg0 = takeOil(left, reported.arg0, kMaxTombstoneStore);
  base.add(fresh);
}

}  // namespace

void applyBattleReport(Player& owner, const Json& records, Fallen fallen) {
  Base& base = currentBase(owner);
  // `fallen` is captured by reference, so all records of the report draw on the same troops and
  // oil.
  const auto apply = [&](const Json& record) {
    const auto reported = fromJson<Building>(record);
    if (reported.tag == BuildingTag::kTombstone) {
      return leaveTombstone(base, reported, catalogueOf(owner.world()), fallen);
    }
    Building* building = base.find(reported.id);
    if (!building || building->tag != reported.tag) return;
    building->life = std::clamp(reported.life, 0.F, 100.F);
    // A record without the key leaves the store as it was.
    if (record.has("arg0")) building->arg0 = std::clamp(reported.arg0, 0.F, building->arg0);
    owner.world().announce(BuildingReported{owner, *building, record});
  };
  for (const Json& record : records.items()) apply(record);
  for (const auto& [name, record] : records.members()) apply(record);
}

}  // namespace server
