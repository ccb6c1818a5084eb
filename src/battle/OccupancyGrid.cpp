/*
 * Holds the map's cells and, for each mask of kinds asked for, a bit index that is built on the
 * first request and dropped when a covered cell or a living building is involved in a change.
 */
#include "battle/OccupancyGrid.h"

#include <algorithm>
#include "battle/MyBattleBuilding.h"

void OccupancyGrid::occupy(const TileArea& area, MyBattleBuilding* building) {
  area.within(kTiles).forEach([&](int x, int y) {
    MyBattleBuilding*& cell = cells_[x + 1][y + 1];
    if (cell || building->isAlive()) indexes_.clear();
    cell = building;
  });
}

const OccupancyGrid::Index& OccupancyGrid::indexOf(int kinds) const {
  const auto known = std::ranges::find(indexes_, kinds, &Index::kinds);
  if (known != indexes_.end()) return *known;

  Index& index = indexes_.emplace_back(Index{kinds, {}, {}});
  kTiles.forEach([&](int x, int y) {
    const MyBattleBuilding* building = at(x, y);
    if (!building || !building->isAlive() || (building->getTargetKind() & kinds) == 0) return;
    // Tile (-1, 4) sets bit 0 of row 5 and bit 5 of column 0.
    index.rows[y + 1] |= uint64_t{1} << (x + 1);
    index.columns[x + 1] |= uint64_t{1} << (y + 1);
  });
  return index;
}

bool OccupancyGrid::stands(const MyBattleBuilding& building) { return building.isAlive(); }
