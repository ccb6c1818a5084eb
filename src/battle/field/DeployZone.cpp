/*
 * Keeps a deploy cost for each tile and draws the outline around the guarded ones. Costs start
 * from the map's own tiles; guards add a fixed amount and take it back, so overlapping areas add
 * up and a tile stays guarded until the last of them is gone. The outline follows from the costs
 * alone: a tile's open neighbours pick a frame number. Guarding does not redraw, so areas guarded
 * after showOutline appear only when something else redraws those tiles.
 */
#include "battle/field/DeployZone.h"

#include <algorithm>
#include "base/TQScrollTMXTileMap.h"
#include "engine/core/Format.h"
#include "framework/widgets/Shapes.h"

namespace {

constexpr int kGuardCost = 5;
constexpr Color kEdgeColor{200, 0, 0};

// A tile's neighbours. Up is y + 1 and right is x + 1.
enum Neighbour {
  // Each neighbour has its own bit, so a set of them fits in one number.
  kUp = 1,
  kDown = 2,
  kLeft = 4,
  kRight = 8,
  kUpLeft = 16,
  kUpRight = 32,
  kDownLeft = 64,
  kDownRight = 128
};
constexpr int kSides = kUp | kDown | kLeft | kRight;

struct Offset {
  Neighbour neighbour;
  int x;
  int y;
};

constexpr auto kOffsets = std::to_array<Offset>({
    {kUp, 0, 1},
    {kDown, 0, -1},
    {kLeft, -1, 0},
    {kRight, 1, 0},
    {kUpLeft, -1, 1},
    {kUpRight, 1, 1},
    {kDownLeft, -1, -1},
    {kDownRight, 1, -1},
});

// The open neighbours that each piece of the outline stands for, by frame number.
constexpr auto kOpenByFrame = std::to_array<int>({
    kUp | kLeft,
    kUp,
    kUp | kRight,
    kUpLeft,
    kRight,
    kDown | kLeft,
    kDownRight,
    kUpRight,
    kLeft,
    kDown,
    kDown | kRight,
    kDownLeft,
    kUpLeft | kDownRight,
    kDownLeft | kUpRight,
});

}  // namespace

DeployZone::DeployZone(const TQScrollTMXTileMap& map)
    : map_(map),
      bounds_{0, 0, static_cast<int>(map.getMapSize().width), static_cast<int>(map.getMapSize().height)},
      tiles_(indexOf(bounds_.endX, 0)) {
  // Without this layer all costs stay 0. With it, a tile that has no cost of its own counts as 1.
  const TileMap::TileLayer* ground = map.findLayer("tiled");
  if (!ground) return;
  bounds_.forEach([&](int x, int y) {
    tiles_[indexOf(x, y)].cost = map.getTileProperty(map.getTileAt(*ground, x, y), "cost").value_or(1);
  });
}

void DeployZone::guard(const TileArea& area) {
  area.within(bounds_).forEach([this](int x, int y) { tiles_[indexOf(x, y)].cost += kGuardCost; });
}

void DeployZone::unguard(const TileArea& area) {
  if (!outlined_) return;
  area.within(bounds_).forEach([this](int x, int y) { tiles_[indexOf(x, y)].cost -= kGuardCost; });
  // One tile wider, because the tiles just outside the area choose their frames by looking into
  // it.
  drawEdges(area.grown(1));
}

void DeployZone::showOutline() {
  outlined_ = true;
  drawEdges(bounds_);
}

void DeployZone::drawEdges(const TileArea& area) {
  area.within(bounds_).forEach([this](int x, int y) {
    Ref<Sprite>& edge = tiles_[indexOf(x, y)].edge;
    const std::optional<int> frame = edgeFrameAt(x, y);
    // The tag holds the frame number the piece was made with. An empty frame never equals it, so a
    // tile that has left the rim goes on to lose its piece.
    if (edge && edge->getTag() == frame) return;
    if (edge) std::exchange(edge, nullptr)->removeFromParent();
    if (!frame) return;
    edge = add(createTinted(strf("battleFront%d.png", *frame), kEdgeColor), map_.transTiledToMap({x, y}), 0, *frame);
  });
}

std::optional<int> DeployZone::edgeFrameAt(int x, int y) const {
  // Ground of cost 1 with one guard is 6 and can carry a piece. A tile at exactly 5 carries none,
  // yet does not count as open for its neighbours either.
  if (getCost(x, y) <= kGuardCost) return std::nullopt;
  // Neighbours off the map count as open, so the outline also closes along the map's edge. Open at
  // up, left and up-left gives up and left once the corner is dropped, which is frame 0; open at
  // up-left alone is frame 3.
  int open = 0;
  for (const Offset& offset : kOffsets) {
    const int atX = x + offset.x;
    const int atY = y + offset.y;
    if (!bounds_.contains(atX, atY) || getCost(atX, atY) < kGuardCost) open |= offset.neighbour;
  }
  // Corners matter only where every side is closed.
  const auto* frame = std::ranges::find(kOpenByFrame, (open & kSides) != 0 ? open & kSides : open);
  // Reached by inner tiles with nothing open, and by shapes such as open both above and below.
  if (frame == kOpenByFrame.end()) return std::nullopt;
  return static_cast<int>(frame - kOpenByFrame.begin());
}
