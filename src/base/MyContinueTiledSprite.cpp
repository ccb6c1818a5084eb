/*
 * Keeps the pictures of adjoining walls in step. Each picture notes the sides on which it is
 * joined, and joining or releasing writes both ends of the shared edge before both are redrawn.
 * Neighbours are looked up by the building's current tile, so a wall has to let go before it moves
 * and join again after it.
 */
#include "base/MyContinueTiledSprite.h"

#include "base/BaseCodes.h"
#include "base/MyMap.h"
#include "battle/BattleGround.h"
#include "battle/MyBattleBuilding.h"
#include "engine/core/Format.h"
#include "framework/util/Mathlib.h"

namespace {

// Opposite sides differ in their lowest bit.
constexpr std::array<Point, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

}  // namespace

MyContinueTiledSprite::MyContinueTiledSprite(std::string stem) : stem_(std::move(stem)) { updateSprite(); }

// Only a wall joined on both sides of one axis and on neither of the other is straight: {true,
// true, false, false} gives the lr picture, while an end, a corner or a crossing keeps the post.
void MyContinueTiledSprite::updateSprite() {
  const char* format = "%sc.png";
  if (joined_ == std::array{true, true, false, false}) format = "%slr.png";
  if (joined_ == std::array{false, false, true, true}) format = "%sud.png";
  setPicture(strf(format, stem_));
}

MyContinueTiledSprite* MyContinueTiledSprite::findNeighbour(Point step) const {
  auto* map = findAncestor<TQScrollTMXTileMap>();
  if (!map) return nullptr;
  const auto tileOf = [map](const Node* building) {
    return Mathlib::roundPoint(map->transMapToTiled(building->getPosition()));
  };
  const auto sameWall = [this](Node* picture) {
    auto* wall = as<MyContinueTiledSprite>(picture);
    return wall && wall != this && wall->stem_ == stem_ ? wall : nullptr;
  };

  const Point tile = tileOf(getParent()) + step;
  if (const auto* ground = dynamic_cast<BattleGround*>(map)) {
    const MyBattleBuilding* building = map->checkTiledBound(tile) ? ground->getBuildingAt(tile) : nullptr;
    return building ? sameWall(building->getChildByTag(BuildingNode::kBattlePicture)) : nullptr;
  }
  if (const auto* home = as<MyMap>(map)) {
    for (const MyTiledMenuItem* item : home->getItems()) {
      if (auto* wall = tileOf(item) == tile ? sameWall(item->getNormalImage()) : nullptr) return wall;
    }
  }
  return nullptr;
}

void MyContinueTiledSprite::updateLoc(bool joined) {
  if (!joined) joined_ = {};
  for (size_t side = 0; side < kSides.size(); ++side) {
    if (MyContinueTiledSprite* neighbour = findNeighbour(kSides[side])) {
      // side ^ 1 is the neighbour's side that faces back: 0 (-x) gives 1 (+x), and 3 gives 2.
      joined_[side] = neighbour->joined_[side ^ 1] = joined;
      neighbour->updateSprite();
    }
  }
  updateSprite();
}

void MyContinueBuilding::join(bool joined) {
  if (auto* picture = as<MyContinueTiledSprite>(getNormalImage())) picture->updateLoc(joined);
}

void MyContinueBuilding::selected() {
  MyBuilding::selected();
  if (isActive()) join(false);
}

void MyContinueBuilding::unselected() {
  MyBuilding::unselected();
  join(true);
}

void MyContinueBuilding::toReLoc() {
  // Released on the old tile and joined on the restored one. A join alone would leave the old
  // neighbours drawn towards a gap.
  join(false);
  MyBuilding::toReLoc();
  join(true);
}
