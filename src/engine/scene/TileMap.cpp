#include "engine/scene/TileMap.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/TileQuarters.h"

namespace {

Size tileSizeOf(pugi::xml_node node) {
  return {node.attribute("tilewidth").as_float(), node.attribute("tileheight").as_float()};
}

std::vector<int> readCsv(std::string text) {
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream numbers(text);
  return {std::istream_iterator<int>(numbers), {}};
}

// The classes of tile sets' quarters, each worked out from the pixels of one texture: a texture made anew, from a file
// that may have changed, has classes of its own.
struct KnownQuarters {
  Weak<Texture> texture;
  PixelSize cell;
  int margin = 0;
  std::optional<TileQuarters> quarters;
};

std::vector<KnownQuarters>& knownQuarters() {
  static std::vector<KnownQuarters> known;
  return known;
}

const KnownQuarters* findQuarters(const Texture& texture, PixelSize cell, int margin) {
  const auto found = std::ranges::find_if(knownQuarters(), [&](const KnownQuarters& known) {
    return known.texture.get() == &texture && known.cell.width == cell.width && known.cell.height == cell.height &&
           known.margin == margin;
  });
  return found == knownQuarters().end() ? nullptr : &*found;
}

const KnownQuarters& rememberQuarters(Texture& texture, PixelSize cell, int margin,
                                      std::optional<TileQuarters> quarters) {
  std::erase_if(knownQuarters(), [](const KnownQuarters& known) { return !known.texture; });
  return knownQuarters().emplace_back(&texture, cell, margin, std::move(quarters));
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
  tileSet_ = {
      .firstTile = set.attribute("firstgid").as_int(1),
      .tileSize = tileSizeOf(set),
      .offset = {set.child("tileoffset").attribute("x").as_float(), -set.child("tileoffset").attribute("y").as_float()},
      .margin = set.attribute("margin").as_float(),
      .spacing = set.attribute("spacing").as_float(),
  };
  tileSet_.texture = TextureCache::getInstance()->load(tileSetFile_, quarterReader());
  if (tileSet_.texture && tileSet_.tileSize.width > 0) {
    const float room = tileSet_.texture->getSize().width - 2 * tileSet_.margin + tileSet_.spacing;
    tileSet_.columns = std::max(static_cast<int>(room / (tileSet_.tileSize.width + tileSet_.spacing)), 1);
  }
  for (const pugi::xml_node tile : set.children("tile")) {
    for (const pugi::xml_node property : tile.child("properties").children("property")) {
      const int id = tileSet_.firstTile + tile.attribute("id").as_int();
      properties_[{id, property.attribute("name").value()}] = property.attribute("value").as_int();
    }
  }

  setContentSize({getMapSize().width * tileSize_.width, getMapSize().height * tileSize_.height});
  return true;
}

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

Rect TileMap::sourceOf(int tile) const {
  const int index = tile - tileSet_.firstTile;
  const Point cell{index % tileSet_.columns, index / tileSet_.columns};
  const Size size = tileSet_.tileSize;
  return {{tileSet_.margin + cell.x * (size.width + tileSet_.spacing),
           tileSet_.margin + cell.y * (size.height + tileSet_.spacing)},
          size};
}

PixelReader TileMap::quarterReader() const {
  // What the ground's planning will ask for, if the tile set's pixels fill the boxes at the density that the assets
  // are made at.
  const Point cell = tileSize_.center() * kPixelsPerPoint;
  const float margin = tileSet_.margin * kPixelsPerPoint;
  const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3F && value >= 0; };
  if (tileSet_.tileSize != tileSize_ || tileSet_.offset != Point{} || tileSet_.spacing != 0 || !whole(cell.x) ||
      !whole(cell.y) || !whole(margin) || cell.x < 1 || cell.y < 1)
    return {};
  const PixelSize texels{static_cast<int>(std::round(cell.x)), static_cast<int>(std::round(cell.y))};
  const int texelMargin = static_cast<int>(std::lround(margin));
  auto sorter = std::make_shared<TileQuarterSorter>(texels, texelMargin);
  return {sorter->levels(), [sorter, texels, texelMargin](Texture& texture, int level, const Image& pixels) {
            sorter->add(pixels);
            if (level + 1 == sorter->levels()) rememberQuarters(texture, texels, texelMargin, sorter->result());
          }};
}

bool TileMap::fillsBoxes() const {
  return tileSet_.texture->isOpaque() && tileSet_.tileSize == tileSize_ && tileSet_.offset == Point{} &&
         tileSet_.spacing == 0;
}

std::vector<TileMap::GroundPiece> TileMap::planGround() const {
  const Point cell = tileSize_.center();
  const Size points = tileSet_.texture->getSize();
  const auto header = Assets::find(tileSetFile_) ? Image::measure(*Assets::find(tileSetFile_)) : std::nullopt;
  if (!header || points.width <= 0 || points.height <= 0) return {};
  const float density = header->size.width / points.width;
  const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3F && value >= 0; };
  if (!whole(cell.x * density) || !whole(cell.y * density) || !whole(tileSet_.margin * density) ||
      std::abs(header->size.height / points.height - density) > 1e-3F || cell.x * density < 1 || cell.y * density < 1)
    return {};

  // The classes come from the pixels that went to the renderer, as they went; where the tile set was there before the
  // map, they are worked out from its file.
  const PixelSize texels{static_cast<int>(std::round(cell.x * density)),
                         static_cast<int>(std::round(cell.y * density))};
  const int margin = static_cast<int>(std::lround(tileSet_.margin * density));
  const KnownQuarters* known = findQuarters(*tileSet_.texture, texels, margin);
  if (!known) {
    known = &rememberQuarters(*tileSet_.texture, texels, margin,
                              readTileQuarters(*Assets::find(tileSetFile_), texels, margin));
  }
  if (!known->quarters) return {};
  const TileQuarters& quarters = *known->quarters;

  // The map's cells of a quarter tile, the top corner's tile at the middle; (i, j) from the left and the bottom. Each
  // holds the quarter of the tile set that shows there, as the rows drawn from the top down leave it.
  const int across = columns_ + rows_;
  const int firstI = columns_ - rows_;
  const int firstJ = rows_ - columns_;
  std::vector<int> shown(size_t(across) * across, -1);
  const auto cellAt = [&](int i, int j) -> int& { return shown[size_t(j - firstJ) * across + (i - firstI)]; };
  for (const TileLayer& layer : layers_) {
    if (!layer.visible) continue;
    const auto tileOf = [&](int column, int row) {
      const int sum = 2 * rows_ - 2 - row;
      const int twiceX = sum + column - columns_ + 1;
      if (twiceX % 2 != 0) return 0;
      const int found = getTileAt(layer, twiceX / 2, sum - twiceX / 2);
      return found < tileSet_.firstTile ? 0 : found;
    };
    for (int row = 2 * rows_ - 2; row >= rows_ - columns_; --row) {
      for (int column = columns_ - rows_; column <= 2 * columns_ - 2; ++column) {
        const int id = tileOf(column, row);
        if (id == 0) continue;
        const int index = id - tileSet_.firstTile;
        const int u = 2 * (index % tileSet_.columns);
        const int v = 2 * (index / tileSet_.columns);
        if (u + 1 >= quarters.across || v + 1 >= quarters.down) return {};
        for (const int side : {0, 1}) {
          if (tileOf(column + 2 * side - 1, row - 1) == 0)
            cellAt(column + side, row) = (v + 1) * quarters.across + u + side;
        }
        for (const int side : {0, 1}) cellAt(column + side, row + 1) = v * quarters.across + u + side;
      }
    }
  }

  // The ground is laid as rectangles of cells whose quarters a rectangle of the tile set holds: a cell fits a quarter
  // of the tile set when no piece holds it yet and it shows that quarter's class.
  std::vector<bool> done(shown.size());
  const auto fits = [&](int i, int j, int u, int v) {
    if (i >= firstI + across || j < firstJ || u >= quarters.across || v >= quarters.down) return false;
    const size_t at = size_t(j - firstJ) * across + (i - firstI);
    return !done[at] && shown[at] >= 0 &&
           quarters.classes[size_t(v) * quarters.across + u] == quarters.classes[shown[at]];
  };
  std::map<int, std::vector<int>> sameClass;  // the quarters of each class
  for (int quarter = 0; quarter < std::ssize(quarters.classes); ++quarter)
    sameClass[quarters.classes[quarter]].push_back(quarter);

  // Each piece starts at the top left cell that no piece holds yet, from whichever quarter of that cell's class
  // gives the largest. First only pieces more than a cell high, each as high as its first column reaches and going on
  // rightwards over the columns that reach as far, so that a column that reaches further is left whole to a piece of
  // its own; then what is left, each piece as wide as it goes with as many rows as all its columns reach.
  std::vector<GroundPiece> pieces;
  for (const bool tall : {true, false}) {
    for (int j = firstJ + across - 1; j >= firstJ; --j) {
      for (int i = firstI; i < firstI + across; ++i) {
        const int shownThere = cellAt(i, j);
        if (shownThere < 0 || done[size_t(j - firstJ) * across + (i - firstI)]) continue;
        int width = 0;
        int height = 0;
        int from = shownThere;
        for (const int quarter : sameClass[quarters.classes[shownThere]]) {
          const int u = quarter % quarters.across;
          const int v = quarter / quarters.across;
          const auto reach = [&](int k, int most) {
            int rows = 0;
            while (rows < most && fits(i + k, j - rows, u + k, v + rows)) ++rows;
            return rows;
          };
          int wide = 1;
          int high = reach(0, across);
          if (tall) {
            while (reach(wide, high + 1) == high) ++wide;
          } else {
            high = 1;
            while (reach(wide, 1) == 1) ++wide;
          }
          if (wide * high > width * height) {
            width = wide;
            height = high;
            from = quarter;
          }
        }
        if (tall && height < 2) continue;
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) done[size_t(j - y - firstJ) * across + (i + x - firstI)] = true;
        }
        const Size size{width * cell.x, height * cell.y};
        pieces.push_back(
            {{{i * cell.x, (j - height + 1) * cell.y}, size},
             {{tileSet_.margin + from % quarters.across * cell.x, tileSet_.margin + from / quarters.across * cell.y},
              size}});
      }
    }
  }
  return pieces;
}

void TileMap::draw(DrawList& list, const DrawState& state) {
  if (!tileSet_.texture) return;
  const Tint tint(state.color, state.opacity);
  const Rect view = state.transform.inverse().apply(list.clip());
  // Planning reads the tile set's pixels, which a run without a renderer never needs, so it waits for the upload.
  if (tint.a == 255 && fillsBoxes() && (groundPlanned_ || tileSet_.texture->isUploaded())) {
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
          for (const int side : {-1, 1}) {
            if (tileOf(column + side, row - 1) != 0) continue;
            const float right = side > 0 ? quarter.width : 0;
            list.addPicture(tileSet_.texture, {source.origin + Point{right, quarter.height}, quarter},
                            {corner + Point{right, 0}, quarter}, state.transform, tint);
          }
          source.size.height = quarter.height;
          target = {corner + Point{0, quarter.height}, {tile.width, quarter.height}};
        }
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
      flush();
    }
  }
}
