#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

class Texture;

// An isometric map from a TMX file with one tile set and CSV layers, all sizes in points. Tile (0, 0) is the top
// corner of the diamond. The map draws its tiles itself, so its children are all the game's.
class TileMap : public Node {
 public:
  struct TileLayer {
    std::string name;
    std::vector<int> tiles;  // row by row; 0 is no tile
    bool visible = true;
  };

  // Null when the file is missing or damaged, which is reported.
  static TileMap* create(std::string_view file);
  // Also sets the content size.
  bool loadTmx(std::string_view file);

  // In tiles.
  Size getMapSize() const { return {columns_, rows_}; }
  Size getTileSize() const { return tileSize_; }

  const TileLayer* findLayer(std::string_view name) const;
  // 0 outside the map.
  int getTileAt(const TileLayer& layer, int x, int y) const;
  // An integer property of a kind of tile; nothing when it lacks it.
  std::optional<int> getTileProperty(int tile, const std::string& name) const;

 protected:
  void draw(DrawList& list, const DrawState& state) override;

 private:
  struct TileSet {
    Ref<Texture> texture;
    int firstTile = 1;
    int columns = 1;
    Size tileSize;  // may exceed the map's, so that neighbours overlap
    Point offset;
    float margin = 0;
    float spacing = 0;
  };

  Rect sourceOf(int tile) const;

  int columns_ = 0;
  int rows_ = 0;
  Size tileSize_;
  TileSet tileSet_;
  std::vector<TileLayer> layers_;
  std::map<std::pair<int, std::string>, int> properties_;
};
