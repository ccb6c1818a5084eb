/*
 * Parses a TMX map into layers of tile numbers and a tile set, then draws them as an isometric
 * ground. Loading checks the layers first and only then takes the tile set, whose texture load is
 * handed a reader that may classify pixels on their way to the renderer. Drawing prefers large
 * planned pieces, kept until the next load, and otherwise walks the diagonal rows in view. Both
 * ways of drawing depend on the tile set's column count and first tile number, which turn a tile
 * number into a place in the picture.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace {

Size tileSizeOf(pugi::xml_node node) {
  return {node.attribute("tilewidth").as_float(), node.attribute("tileheight").as_float()};
}

// Reading stops at the first thing that is no int, or is too large for one, so a damaged list
// comes out short and fails the count check in loadTmx.
std::vector<int> readCsv(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream numbers(text);
  return {std::istream_iterator<int>(numbers), {}};
}

}  // namespace

TileMap* TileMap::create(std::string_view file) {
  auto* map = make<TileMap>();
  return map->loadTmx(file) ? map : nullptr;
}

bool TileMap::loadTmx(std::string_view file) {
  const auto xml = Assets::read(file);
  if (!xml) return false;
  pugi::xml_document document;
  // If no map element comes of this, the node is empty and its attributes read as 0, which the
  // size check turns down.
  document.load_buffer(xml->data(), xml->size());
  const pugi::xml_node map = document.child("map");
  columns_ = map.attribute("width").as_int();
  rows_ = map.attribute("height").as_int();
  tileSize_ = tileSizeOf(map);

  layers_.clear();
  bool whole = columns_ > 0 && rows_ > 0 && tileSize_.width > 0 && tileSize_.height > 0;
  for (const pugi::xml_node layer : map.children("layer")) {
    layers_.push_back({layer.attribute("name").value(), readCsv(layer.child_value("data")),
                       layer.attribute("visible").as_bool(true)});
    // The product is taken in 64 bits so that huge sizes cannot overflow. A map of 3 by 2 needs
    // exactly 6 numbers in each layer.
    whole = whole && std::ssize(layers_.back().tiles) == int64_t{columns_} * rows_;
  }
  if (!whole) {
    layers_.clear();
    reportMissing("tile map in", file);
    return false;
  }

  const pugi::xml_node set = map.child("tileset");
  tileSetFile_ = Assets::sibling(file, set.child("image").attribute("source").value());
  groundPlanned_ = false;
  ground_.clear();
  // The y offset changes sign because TMX counts y downwards and the map's points count it
  // upwards.
  tileSet_ = {
      .firstTile = set.attribute("firstgid").as_int(1),
      .tileSize = tileSizeOf(set),
      .offset = {set.child("tileoffset").attribute("x").as_float(), -set.child("tileoffset").attribute("y").as_float()},
      .margin = set.attribute("margin").as_float(),
      .spacing = set.attribute("spacing").as_float(),
  };
  // This has to follow the assignment above, since quarterReader works from the new tile size,
  // offset, margin and spacing.
  tileSet_.texture = TextureCache::getInstance()->load(tileSetFile_, quarterReader());
  if (tileSet_.texture && tileSet_.tileSize.width > 0) {
    // n tiles have n - 1 gaps, so one more spacing is added before dividing. A picture 263 wide
    // with margin 2, spacing 1 and tiles of 64 gives 260 / 65 = 4 columns.
    const float room = tileSet_.texture->getSize().width - 2 * tileSet_.margin + tileSet_.spacing;
    tileSet_.columns = std::max(static_cast<int>(room / (tileSet_.tileSize.width + tileSet_.spacing)), 1);
  }
  for (const pugi::xml_node tile : set.children("tile")) {
    for (const pugi::xml_node property : tile.child("properties").children("property")) {
      // The file numbers these tiles from 0 within the set, while layers count from firstTile:
      // with firstTile 1, id 5 is stored as 6.
      const int id = tileSet_.firstTile + tile.attribute("id").as_int();
      properties_[{id, property.attribute("name").value()}] = property.attribute("value").as_int();
    }
  }

  setContentSize({getMapSize().width * tileSize_.width, getMapSize().height * tileSize_.height});
  return true;
}

// The pointer leads into layers_, so it holds only until the next loadTmx. Of layers with the same
// name the first is found.
const TileMap::TileLayer* TileMap::findLayer(std::string_view name) const {
  const auto layer = std::find_if(layers_.begin(), layers_.end(), [name](const auto& l) { return l.name == name; });
  return layer == layers_.end() ? nullptr : &*layer;
}

int TileMap::getTileAt(const TileLayer& layer, int x, int y) const {
  return x >= 0 && x < columns_ && y >= 0 && y < rows_ ? layer.tiles[y * columns_ + x] : 0;
}

std::optional<int> TileMap::getTileProperty(int tile, const std::string& name) const {
  const auto property = properties_.find({tile, name});
  return property == properties_.end() ? std::nullopt : std::optional(property->second);
}

// Needs a tile of at least firstTile. With firstTile 1 and 4 columns, tile 7 has index 6 and lies
// in column 2 of row 1.
Rect TileMap::sourceOf(int tile) const {
  const int index = tile - tileSet_.firstTile;
  const Point cell{index % tileSet_.columns, index / tileSet_.columns};
  const Size size = tileSet_.tileSize;
  return {{tileSet_.margin + cell.x * (size.width + tileSet_.spacing),
           tileSet_.margin + cell.y * (size.height + tileSet_.spacing)},
          size};
}

bool TileMap::fillsBoxes() const {
  return tileSet_.texture->isOpaque() && tileSet_.tileSize == tileSize_ && tileSet_.offset == Point{} &&
         tileSet_.spacing == 0;
}

void TileMap::draw(DrawList& list, const DrawState& state) {
  if (!tileSet_.texture) return;
  const Tint tint(state.color, state.opacity);
  const Rect view = state.transform.inverse().apply(list.clip());
  // Planning reads the tile set's pixels, which a run without a renderer never needs, so it waits for the upload.
  if (tint.a == 255 && fillsBoxes() && (groundPlanned_ || tileSet_.texture->isUploaded())) {
    // An empty plan counts as planned too, so a ground that cannot be laid in pieces is not tried
    // again at each draw.
    if (!groundPlanned_) {
      ground_ = planGround();
      groundPlanned_ = true;
    }
    if (!ground_.empty()) {
      for (const GroundPiece& piece : ground_) {
        if (piece.target.intersects(view))
          list.addPicture(tileSet_.texture, piece.source, piece.target, state.transform, tint);
      }
      return;
    }
  }
  drawStrips(list, state, view);
}

void TileMap::drawStrips(DrawList& list, const DrawState& state, const Rect& view) const {
  const Tint tint(state.color, state.opacity);
  const Point half = tileSize_.center();
  // Clamping comes before the cast because a float beyond int's range has no defined conversion.
  // Truncation toward zero can only widen the range walked.
  const auto within = [](float value, int low, int high) {
    return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
  };

  // A tile's corner lies at (column · half.x, row · half.y). Only the rows and columns in view are walked.
  const Point low = view.origin - tileSet_.offset - Point{tileSet_.tileSize.width, tileSet_.tileSize.height};
  const Point high = Point{view.maxX(), view.maxY()} - tileSet_.offset;
  const int limit = columns_ + rows_;
  const int firstColumn = within(low.x / half.x, -limit, limit);
  const int lastColumn = within(high.x / half.x, -limit, limit);
  const int topRow = within(high.y / half.y, -limit, limit);
  const int bottomRow = within(low.y / half.y, -limit, limit);

  // Rows are drawn from the top down. Where opaque tiles fill their cell's box, each covers the lower half of the
  // row before it, so only the upper half of a tile shows, and a lower quarter where no tile follows below it.
  const bool coversRowAbove = tint.a == 255 && fillsBoxes();
  const Size tile = tileSet_.tileSize;
  const Size quarter = tile * 0.5F;
  for (const TileLayer& layer : layers_) {
    if (!layer.visible) continue;
    const auto tileOf = [&](int column, int row) {
      if (column < firstColumn || column > lastColumn || row < bottomRow || row > topRow) return 0;
      // Here sum is x + y and twiceX is 2x; an odd twiceX falls between tiles. On a 3 by 3 map,
      // column 3 of row 3 gives sum 1 and twiceX 2, hence tile (1, 0).
      const int sum = 2 * rows_ - 2 - row;
      const int twiceX = sum + column - columns_ + 1;
      const int found = twiceX % 2 == 0 ? getTileAt(layer, twiceX / 2, sum - twiceX / 2) : 0;
      return found < tileSet_.firstTile ? 0 : found;
    };
    for (int row = topRow; row >= bottomRow; --row) {
      // Neighbours in a row whose pictures lie side by side in the tile set are drawn as one quad.
      Rect run;
      Rect runSource;
      const auto flush = [&] {
        if (run.size.width > 0) list.addPicture(tileSet_.texture, runSource, run, state.transform, tint);
        run = {};
      };
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const int id = tileOf(column, row);
        if (id == 0) continue;
        const Point corner{static_cast<float>(column) * half.x, static_cast<float>(row) * half.y};
        Rect source = sourceOf(id);
        Rect target{corner + tileSet_.offset, tile};
        if (coversRowAbove) {
          // The tile one row down and one column to this side would cover this lower quarter, so
          // the quarter is drawn only where that tile is absent.
          for (const int side : {-1, 1}) {
            if (tileOf(column + side, row - 1) != 0) continue;
            const float right = side > 0 ? quarter.width : 0;
            list.addPicture(tileSet_.texture, {source.origin + Point{right, quarter.height}, quarter},
                            {corner + Point{right, 0}, quarter}, state.transform, tint);
          }
          source.size.height = quarter.height;
          // The picture's upper half starts at its origin, but on the map it lies half a tile
          // above the corner, as y grows upwards there.
          target = {corner + Point{0, quarter.height}, {tile.width, quarter.height}};
        }
        // Tiles of a row stand two columns apart, so a gap breaks the run by position alone. An
        // inexact match merely starts another quad.
        const bool continues = run.size.width > 0 && run.maxX() == target.minX() && run.minY() == target.minY() &&
                               runSource.maxX() == source.minX() && runSource.minY() == source.minY();
        if (continues) {
          run.size.width += target.size.width;
          runSource.size.width += source.size.width;
        } else {
          flush();
          run = target;
          runSource = source;
        }
      }
      // The row's last run must go out before the next row, which is drawn over it.
      flush();
    }
  }
}
