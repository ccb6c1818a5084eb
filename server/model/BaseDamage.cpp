#include "server/model/BaseDamage.h"

#include <algorithm>

#include "server/model/Catalogue.h"

namespace server {
namespace {

constexpr int kMaxTombstones = 60;
constexpr float kMaxTombstoneStore = 1e8F;

void leaveTombstone(Base& base, const Building& reported, const BuildingCatalogue& catalogue) {
  const float store = std::clamp(reported.arg0, 0.F, kMaxTombstoneStore);
  Building* grave = base.find(reported.id);
  if (grave && grave->tag == BuildingTag::kTombstone) {
    grave->arg0 = std::max(grave->arg0, store);
    return;
  }
  const Building fresh{.tag = BuildingTag::kTombstone,
                       .sid = BuildingStateId::kTombstone,
                       .x = reported.x,
                       .y = reported.y,
                       .arg0 = store};
  if (base.count(BuildingTag::kTombstone) < kMaxTombstones && base.hasRoomFor(fresh, catalogue)) base.add(fresh);
}

}  // namespace

void applyBattleReport(Player& owner, const Json& records) {
  Base& base = currentBase(owner);
  const auto apply = [&](const Json& record) {
    const auto reported = fromJson<Building>(record);
    if (reported.tag == BuildingTag::kTombstone) return leaveTombstone(base, reported, catalogueOf(owner.world()));
    Building* building = base.find(reported.id);
    if (!building || building->tag != reported.tag) return;
    building->life = std::clamp(reported.life, 0.F, 100.F);
    if (record.has("arg0")) building->arg0 = std::clamp(reported.arg0, 0.F, building->arg0);
    owner.world().announce(BuildingReported{owner, *building, record});
  };
  for (const Json& record : records.items()) apply(record);
  for (const auto& [name, record] : records.members()) apply(record);
}

}  // namespace server
