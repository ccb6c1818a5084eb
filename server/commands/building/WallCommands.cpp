// Five walls in a line become one, and back. The commands name a single wall: the others, and the ids of the pieces,
// are worked out as the client does.

#include <algorithm>

#include "server/commands/building/Site.h"

namespace server {
namespace {

using namespace BuildingTag;

constexpr int kRunLength = 5;
constexpr int kCombineLevel = 15;

// A copy of the building so many tiles further along the x or the y axis.
Building shifted(Building building, bool alongX, int tiles) {
  (alongX ? building.x : building.y) += static_cast<float>(tiles);
  return building;
}

const Building* wallAt(const Base& base, const Building& spot) {
  const auto found = std::ranges::find_if(base.buildings, [&](const Building& other) {
    return other.tag == kWall && other.x == spot.x && other.y == spot.y;
  });
  return found == base.buildings.end() ? nullptr : &*found;
}

// The offset of the first of the five walls that lie most evenly around this one.
std::optional<int> findRun(const Base& base, const Building& wall, bool alongX) {
  for (const int first : {-2, -3, -1, -4, 0}) {
    int length = 0;
    while (length < kRunLength && wallAt(base, shifted(wall, alongX, first + length))) ++length;
    if (length == kRunLength) return first;
  }
  return std::nullopt;
}

void combine(Request& request, const Site& site) {
  if (request.player.profile().level() < kCombineLevel) return request.refuse("等级不足");
  const Building wall = site.building;
  const bool alongX = request["direction"].asInt() == 0;
  const std::optional<int> first = findRun(site.base, wall, alongX);
  if (!first || buildingIdOf(request, "combineId") != site.base.nextId) return request.refuse(kNotPossible);

  int levels = 0;
  for (int offset = *first; offset < *first + kRunLength; ++offset) {
    const Building* piece = wallAt(site.base, shifted(wall, alongX, offset));
    levels += piece->level;
    site.base.remove(piece->id);
  }
  const Building whole{
      .tag = alongX ? kCombinedWall5x1 : kCombinedWall1x5, .level = levels / kRunLength, .x = wall.x, .y = wall.y};
  site.base.add(shifted(whole, alongX, *first + kRunLength / 2));
}

void split(Request& request, const Site& site) {
  const Building whole = site.building;
  if (whole.tag != kCombinedWall5x1 && whole.tag != kCombinedWall1x5) return request.refuse(kNotPossible);
  site.base.remove(whole.id);
  const Building middle{.tag = kWall, .level = whole.level, .x = whole.x, .y = whole.y};
  for (int piece = 0; piece < kRunLength; ++piece) {
    site.base.add(shifted(middle, whole.tag == kCombinedWall5x1, piece - kRunLength / 2));
  }
}

}  // namespace

void addWallCommands(Routes& routes) {
  routes.on("building.wallCombine", atSite(combine));
  routes.on("building.wallSplit", atSite(split));
}

}  // namespace server
