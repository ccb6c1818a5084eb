#pragma once

#include <optional>

#include "base/TQScrollTMXTileMap.h"

// Anything that stands on a map by the tile coordinate of its centre.
class MyTiledInfo {
 public:
  virtual Point getPositionByTiled() { return tile_.value_or(Point{}); }
  virtual void setPositionByTiled(Point tile) { tile_ = tile; }
  // False until it is placed by tile, and after a move in points.
  bool hasTile() const { return tile_.has_value(); }

  void setMap(TQScrollTMXTileMap* map) { map_ = map; }
  // Null until a map adopts it.
  TQScrollTMXTileMap* getMap() const { return map_; }

 protected:
  ~MyTiledInfo() = default;

  // For the node that this is: moves it to the tile's place when it is on a map, and keeps the tile after the move.
  void placeOnTile(Node& self, Point tile) {
    if (map_) self.setPosition(map_->transTiledToMap(tile));
    tile_ = tile;
  }

  std::optional<Point> tile_;

 private:
  Weak<TQScrollTMXTileMap> map_;
};

namespace MapZ {
inline constexpr int kTips = 999999;
inline constexpr int kLifted = 1000000;
inline constexpr int kFloatingText = 1000001;

// What stands lower on the screen covers what stands higher.
constexpr int at(Point position) { return static_cast<int>(kTips - position.y); }
}  // namespace MapZ
