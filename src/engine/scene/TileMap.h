#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

class Texture;
struct PixelReader;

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

  // A piece of the ground drawn as one quad: a rectangle of the map and the part of the tile set that shows there.
  struct GroundPiece {
    Rect target;
    Rect source;
  };

  Rect sourceOf(int tile) const;
  // Works out the classes of the tile set's quarters from its pixels as they go to a renderer, so that the ground's
  // planning need not decode them again; nothing where the ground could not be laid in pieces.
  PixelReader quarterReader() const;
  // The tile set's pictures are opaque and fill the map's cells, so each tile covers the lower half of the row above.
  bool fillsBoxes() const;
  // Where opaque tiles fill their boxes, what shows of them laid as few large quads; nothing when the tile set's
  // pixels cannot be read or its quarters are no whole number of pixels.
  std::vector<GroundPiece> planGround() const;
  void drawStrips(DrawList& list, const DrawState& state, const Rect& view) const;

  int columns_ = 0;
  int rows_ = 0;
  Size tileSize_;
  TileSet tileSet_;
  std::string tileSetFile_;
  // Planned when first drawn after the tile set has gone to a renderer; empty where the ground is drawn in strips.
  bool groundPlanned_ = false;
  std::vector<GroundPiece> ground_;
  std::vector<TileLayer> layers_;
  std::map<std::pair<int, std::string>, int> properties_;
};
