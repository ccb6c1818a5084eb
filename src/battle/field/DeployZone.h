#pragma once

#include <vector>

#include "battle/TileArea.h"
#include "engine/scene/Node.h"

class Sprite;
class TQScrollTMXTileMap;

// What each tile of a battle map costs to deploy on, and the red outline around the tiles that buildings guard.
class DeployZone : public Node {
 public:
  explicit DeployZone(const TQScrollTMXTileMap& map);

  // The tile must be on the map.
  int getCost(int x, int y) const { return tiles_[indexOf(x, y)].cost; }

  void guard(const TileArea& area);
  // Does nothing before the outline is shown.
  void unguard(const TileArea& area);
  void showOutline();

 private:
  struct Tile {
    int cost = 0;
    Ref<Sprite> edge;
  };

  size_t indexOf(int x, int y) const { return static_cast<size_t>(x) * bounds_.endY + y; }
  void drawEdges(const TileArea& area);
  std::optional<int> edgeFrameAt(int x, int y) const;

  const TQScrollTMXTileMap& map_;
  TileArea bounds_;
  std::vector<Tile> tiles_;
  bool outlined_ = false;
};
