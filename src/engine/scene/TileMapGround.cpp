// How a map lays its ground as few large pieces of its tile set.
#include "engine/scene/TileMap.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/TileQuarters.h"

namespace {

// The classes of tile sets' quarters, each worked out from the pixels of one texture: a texture made anew, from a file
// that may have changed, has classes of its own.
struct KnownQuarters {
  Weak<Texture> texture;
  PixelSize cell;
  int margin = 0;
  std::optional<TileQuarters> quarters;
  int serial = 0;  // told apart from every entry before it, whose texture may have lived at the same address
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
  static int made = 0;
  return knownQuarters().emplace_back(&texture, cell, margin, std::move(quarters), ++made);
}

}  // namespace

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
  // And so does the ground of a map, for as long as those classes stand: the home and the battles lay the same one
  // again and again, and a tile set loaded anew has classes, and so pieces, of its own.
  static std::map<std::pair<int, std::vector<int>>, std::vector<GroundPiece>> laidOut;
  std::pair<int, std::vector<int>> laying{
      known->serial,
      {columns_, rows_, tileSet_.firstTile, tileSet_.columns, static_cast<int>(std::lround(cell.x * 64)),
       static_cast<int>(std::lround(cell.y * 64)), static_cast<int>(std::lround(tileSet_.margin * 64))}};
  for (const TileLayer& layer : layers_) {
    if (layer.visible) laying.second.insert(laying.second.end(), layer.tiles.begin(), layer.tiles.end());
  }
  if (const auto laid = laidOut.find(laying); laid != laidOut.end()) return laid->second;
  // Pieces laid from the classes of a texture that has gone are never asked for again.
  std::erase_if(laidOut, [](const auto& entry) {
    return std::ranges::none_of(knownQuarters(), [&](const KnownQuarters& other) {
      return other.texture && other.serial == entry.first.first;
    });
  });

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

  // The ground is laid as rectangles of cells whose quarters a rectangle of the tile set holds. A rectangle keeps
  // one shift from the map's cells to the tile set's quarters, and a cell fits a shift when no piece holds it yet and
  // the quarter that the shift gives it has the class of the one that it shows.
  std::vector<bool> done(shown.size());
  struct Shift {
    int du = 0;  // the quarter's column less the cell's i
    int dv = 0;  // the quarter's row plus the cell's j
  };
  const auto fits = [&](int i, int j, const Shift& shift) {
    const int u = i + shift.du;
    const int v = shift.dv - j;
    if (u < 0 || v < 0 || u >= quarters.across || v >= quarters.down) return false;
    const size_t at = size_t(j - firstJ) * across + (i - firstI);
    return !done[at] && shown[at] >= 0 &&
           quarters.classes[size_t(v) * quarters.across + u] == quarters.classes[shown[at]];
  };

  // The shifts that the cells' own quarters give, each with the box of the cells that it may reach.
  struct Box {
    int lowI, highI, lowJ, highJ;  // inclusive
  };
  std::map<std::pair<int, int>, Box> reached;
  for (int j = firstJ; j < firstJ + across; ++j) {
    for (int i = firstI; i < firstI + across; ++i) {
      const int quarter = cellAt(i, j);
      if (quarter < 0) continue;
      const Shift shift{quarter % quarters.across - i, quarter / quarters.across + j};
      // The cells that give a shift's quarters within the tile set, on the map's square of cells.
      const Box box{std::max(firstI, -shift.du), std::min(firstI + across, quarters.across - shift.du) - 1,
                    std::max(firstJ, shift.dv - quarters.down + 1), std::min(firstJ + across - 1, shift.dv)};
      reached.try_emplace({shift.du, shift.dv}, box);
    }
  }

  // The largest rectangle of the cells that fit a shift, found row by row from the top with the height of fitting
  // cells above each.
  struct Candidate {
    int area = 0;
    int i = 0, j = 0, width = 0, height = 0;  // (i, j) the lower left cell
    Shift shift;
    Box box{};
  };
  std::vector<int> heights;
  std::vector<int> stack;
  const auto largest = [&](Candidate candidate) {
    const Box& box = candidate.box;
    candidate.area = 0;
    heights.assign(size_t(box.highI - box.lowI + 2), 0);  // a last column of height 0 closes every run
    for (int j = box.highJ; j >= box.lowJ; --j) {
      for (int i = box.lowI; i <= box.highI; ++i) {
        int& height = heights[size_t(i - box.lowI)];
        height = fits(i, j, candidate.shift) ? height + 1 : 0;
      }
      stack.clear();
      for (int k = 0; k < std::ssize(heights); ++k) {
        while (!stack.empty() && heights[size_t(stack.back())] >= heights[size_t(k)]) {
          const int height = heights[size_t(stack.back())];
          stack.pop_back();
          const int left = stack.empty() ? 0 : stack.back() + 1;
          if (height * (k - left) > candidate.area) {
            candidate.area = height * (k - left);
            candidate.i = box.lowI + left;
            candidate.j = j;
            candidate.width = k - left;
            candidate.height = height;
          }
        }
        stack.push_back(k);
      }
    }
    return candidate;
  };

  // The largest rectangle of all is laid first, then the largest of what is left, and so on. A shift's largest only
  // shrinks as cells are taken, so one found before stands until a piece takes one of its cells.
  const auto smaller = [](const Candidate& one, const Candidate& other) {
    return std::tie(one.area, other.shift.du, other.shift.dv) < std::tie(other.area, one.shift.du, one.shift.dv);
  };
  std::vector<Candidate> queue;
  for (const auto& [shift, box] : reached) {
    const Candidate found = largest({.shift = {shift.first, shift.second}, .box = box});
    if (found.area > 0) queue.push_back(found);
  }
  std::ranges::make_heap(queue, smaller);
  struct Laid {
    int i, j, width, height;
    Shift shift;
  };
  std::vector<Laid> laid;
  while (!queue.empty()) {
    std::ranges::pop_heap(queue, smaller);
    Candidate best = queue.back();
    queue.pop_back();
    bool standing = true;
    for (int y = 0; y < best.height && standing; ++y) {
      for (int x = 0; x < best.width && standing; ++x) standing = fits(best.i + x, best.j + y, best.shift);
    }
    if (!standing) {
      best = largest(best);
      if (best.area > 0) {
        queue.push_back(best);
        std::ranges::push_heap(queue, smaller);
      }
      continue;
    }
    for (int y = 0; y < best.height; ++y) {
      for (int x = 0; x < best.width; ++x) done[size_t(best.j + y - firstJ) * across + (best.i + x - firstI)] = true;
    }
    laid.push_back({best.i, best.j, best.width, best.height, best.shift});
    queue.push_back(best);  // what is left of its shift
    std::ranges::push_heap(queue, smaller);
  }

  // Where the tile set's picture wraps, the cells of alternate rows come from its two edges, so that no rectangle
  // holds them and each row is pieces of its own. The pieces are drawn from the largest down, each over the ones
  // before, and a piece may reach over cells of the map that it draws otherwise than they show where a piece drawn
  // after it covers them; a piece whose every cell the others then draw as it shows is left out. Each cell keeps the
  // pieces over it in drawing order.
  std::vector<std::vector<int>> over(shown.size());
  const auto indexOf = [&](int i, int j) { return size_t(j - firstJ) * across + (i - firstI); };
  const auto onMap = [&](int i, int j) {
    return i >= firstI && i < firstI + across && j >= firstJ && j < firstJ + across && cellAt(i, j) >= 0;
  };
  const auto inSet = [&](int i, int j, const Shift& shift) {
    const int u = i + shift.du;
    const int v = shift.dv - j;
    return u >= 0 && v >= 0 && u < quarters.across && v < quarters.down;
  };
  const auto showsAt = [&](int i, int j, const Shift& shift) {
    return quarters.classes[size_t(shift.dv - j) * quarters.across + i + shift.du] ==
           quarters.classes[size_t(cellAt(i, j))];
  };
  for (int k = 0; k < std::ssize(laid); ++k) {
    const Laid& piece = laid[size_t(k)];
    for (int y = 0; y < piece.height; ++y) {
      for (int x = 0; x < piece.width; ++x) over[indexOf(piece.i + x, piece.j + y)].push_back(k);
    }
  }
  // Only over such slivers, so that the pieces draw little more than the map's area.
  const auto isSliver = [](const Laid& piece) { return piece.width * piece.height <= 2; };
  for (int k = 0; k < std::ssize(laid); ++k) {
    Laid& piece = laid[size_t(k)];
    if (isSliver(piece)) continue;
    // A side moves out by a row or column of cells while each of them lies on the map and in the tile set, and shows
    // what the piece draws there or is covered by a piece drawn after it.
    for (bool grown = true; grown;) {
      grown = false;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        for (;;) {
          const int i = dx > 0 ? piece.i + piece.width : dx < 0 ? piece.i - 1 : piece.i;
          const int j = dy > 0 ? piece.j + piece.height : dy < 0 ? piece.j - 1 : piece.j;
          const int length = dx != 0 ? piece.height : piece.width;
          bool open = true;
          for (int step = 0; step < length && open; ++step) {
            const int ci = i + (dx != 0 ? 0 : step);
            const int cj = j + (dx != 0 ? step : 0);
            const int last = onMap(ci, cj) ? over[indexOf(ci, cj)].back() : k;
            open = last != k && inSet(ci, cj, piece.shift) && isSliver(laid[size_t(last)]) &&
                   (showsAt(ci, cj, piece.shift) || last > k);
          }
          if (!open) break;
          for (int step = 0; step < length; ++step) {
            std::vector<int>& pieces = over[indexOf(i + (dx != 0 ? 0 : step), j + (dx != 0 ? step : 0))];
            pieces.insert(std::ranges::upper_bound(pieces, k), k);
          }
          if (dx < 0) --piece.i;
          if (dy < 0) --piece.j;
          piece.width += dx != 0;
          piece.height += dy != 0;
          grown = true;
        }
      }
    }
  }
  std::vector<bool> left(laid.size());
  for (int k = std::ssize(laid) - 1; k >= 0; --k) {
    const Laid& piece = laid[size_t(k)];
    bool needless = true;
    for (int y = 0; y < piece.height && needless; ++y) {
      for (int x = 0; x < piece.width && needless; ++x) {
        const std::vector<int>& pieces = over[indexOf(piece.i + x, piece.j + y)];
        if (pieces.back() != k) continue;  // a later piece draws this cell
        needless = pieces.size() > 1 && showsAt(piece.i + x, piece.j + y, laid[size_t(pieces.end()[-2])].shift);
      }
    }
    if (!needless) continue;
    left[size_t(k)] = true;
    for (int y = 0; y < piece.height; ++y) {
      for (int x = 0; x < piece.width; ++x) std::erase(over[indexOf(piece.i + x, piece.j + y)], k);
    }
  }

  std::vector<GroundPiece> pieces;
  for (int k = 0; k < std::ssize(laid); ++k) {
    if (left[size_t(k)]) continue;
    const Laid& piece = laid[size_t(k)];
    const int u = piece.i + piece.shift.du;
    const int v = piece.shift.dv - (piece.j + piece.height - 1);
    const Size size{piece.width * cell.x, piece.height * cell.y};
    pieces.push_back({{{piece.i * cell.x, piece.j * cell.y}, size},
                      {{tileSet_.margin + u * cell.x, tileSet_.margin + v * cell.y}, size}});
  }
  laidOut.emplace(std::move(laying), pieces);
  return pieces;
}
