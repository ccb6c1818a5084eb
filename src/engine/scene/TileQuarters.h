#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

// A tile set cut into quarters of its boxes, each quarter given a class: two quarters share one when their pixels,
// and the ring of one pixel around them that filtering reads, are the same, at the full size and at each smaller level
// that the driver picks when the map is drawn shrunk, as far as a quarter is a whole number of that level's pixels. A
// quarter drawn from another of its class lands on the same pixels.
struct TileQuarters {
  int across = 0;
  int down = 0;
  std::vector<int> classes;  // row by row from the top; each quarter's class is the first quarter in it
};

// Works out the classes from a tile set's levels as they come, the full size first, each level the one before it
// halved, so that the pixels that go to a renderer serve and no level is kept.
class TileQuarterSorter {
 public:
  // Quarters of `cell` pixels at the full size, within a margin of `margin` pixels.
  TileQuarterSorter(PixelSize cell, int margin);

  // The levels that tell the classes apart: those where a quarter is still a whole number of pixels.
  int levels() const { return levels_; }
  // The next level.
  void add(const Image& level);
  // Once every level is in; nothing when the pixels hold no whole quarter.
  std::optional<TileQuarters> result() const;

 private:
  PixelSize cell_;
  int margin_;
  int levels_ = 1;
  int added_ = 0;
  bool empty_ = false;
  TileQuarters quarters_;
};

// The classes of a tile set's file, decoded and halved here; nothing when it cannot be read.
std::optional<TileQuarters> readTileQuarters(const std::string& path, PixelSize cell, int margin);
