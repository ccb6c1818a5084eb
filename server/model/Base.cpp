/*
 * Keeps a player's buildings, tests where one may stand, and brings the producers' stores up to
 * date. Stores are not filled by a timer: currentBase works out what was made since producedUntil
 * whenever the base is asked for, then lets other features catch up. Code that reads or changes
 * stores should therefore get the base through it.
 */
#include "server/model/Base.h"

#include <algorithm>
#include <cmath>

#include "data/rules/ProducerTable.h"
#include "server/model/Catalogue.h"

namespace server {
namespace {

bool isProducing(const Building& building, const ServerBuilding* kind) {
  return kind && Producers::isProducer(building.tag) && building.sid == BuildingStateId::kWorking;
}

// Call it only after isProducing has said yes, since the lookup's result is used without a null
// check.
const ProducerGrade& gradeOf(const Building& producer) { return Producers::find(producer.tag)->grade; }

// Whole seconds, so that the client, which counts its seconds from the same start, sees what is kept.
void produce(Base& base, const BuildingCatalogue& catalogue, Millis until) {
  const Millis seconds = Producers::secondsBetween(base.producedUntil, until);
  // Moves on by the seconds counted instead of jumping to `until`, so a remainder is not lost: if
  // 2.7 seconds count as 2, the other 0.7 stay for the next call.
  base.producedUntil += seconds * kSecond;
  for (Building& building : base.buildings) {
    const ServerBuilding* kind = catalogue.find(building.tag);
    // The one clock has already moved for the whole base, so a producer that was not working gets
    // nothing later for this time.
    if (!isProducing(building, kind)) continue;
    const ProducerGrade& grade = gradeOf(building);
    building.arg0 = Producers::fill(building.arg0, grade.output(*kind, building.level),
                                    grade.capacity(*kind, building.level), seconds);
  }
}

// Along one axis.
bool onMap(float centre, int length) { return 2 * std::abs(centre - (Base::kSide - 1) / 2.f) <= Base::kSide - length; }
// Sides that merely touch do not overlap: two lengths of 3 centred on 10 and 13 give 6 < 6, which
// is false.
bool overlap(float a, int lengthA, float b, int lengthB) { return 2 * std::abs(a - b) < lengthA + lengthB; }

}  // namespace

Building* Base::find(int id) {
  const auto found = std::ranges::find(buildings, id, &Building::id);
  return found == buildings.end() ? nullptr : &*found;
}

Building* Base::findKind(int tag) {
  const auto found = std::ranges::find(buildings, tag, &Building::tag);
  return found == buildings.end() ? nullptr : &*found;
}

int Base::count(int tag) const { return static_cast<int>(std::ranges::count(buildings, tag, &Building::tag)); }

Building& Base::add(Building building) {
  if (building.id <= 0) building.id = nextId;
  // Stays above every id added, also one that came with its building: after id 7 the next is at
  // least 8.
  nextId = std::max(nextId, building.id + 1);
  return buildings.emplace_back(building);
}

void Base::remove(int id) {
  std::erase_if(buildings, [id](const Building& building) { return building.id == id; });
}

bool Base::hasRoomFor(const Building& building, const BuildingCatalogue& catalogue) const {
  const ServerBuilding* kind = catalogue.find(building.tag);
  // Tiles run from 0 to 59, so a side of 3 may have its centre from 1 to 58.
  if (!kind || !onMap(building.x, kind->width) || !onMap(building.y, kind->height)) return false;
  return std::ranges::none_of(buildings, [&](const Building& other) {
    const ServerBuilding* otherKind = catalogue.find(other.tag);
    // Its own id is passed over, so a building already placed can be tested for a move without
    // colliding with itself. Others of a kind the catalogue lacks block nothing.
    return other.id != building.id && otherKind && overlap(building.x, kind->width, other.x, otherKind->width) &&
           overlap(building.y, kind->height, other.y, otherKind->height);
  });
}

Base& currentBase(Player& player) {
  World& world = player.world();
  Base& base = player.saved<Base>();
  // Up to when the player acted, which a command that took its time to arrive gives, but never into the future.
  produce(base, catalogueOf(world), std::min(player.actedAt(), world.now()));
  // Comes after produce, so that listeners find the stores settled.
  world.announce(CatchUp{player});
  return base;
}

void fillProducers(Player& player) {
  for (Building& building : currentBase(player).buildings) {
    const ServerBuilding* kind = catalogueOf(player.world()).find(building.tag);
    if (isProducing(building, kind)) building.arg0 = gradeOf(building).capacity(*kind, building.level);
  }
}

std::string buildingStyleOf(Player& player) {
  Json records = Json::array();
  for (const Building& building : currentBase(player).buildings) {
    Json record = toJson(building);
    // Listeners write into this copy before it joins the array; the saved building does not take
    // on their keys.
    player.world().announce(BuildingShown{player, building, record});
    records.add(std::move(record));
  }
  return records.packed();
}

}  // namespace server
