#include "engine/scene/TileQuarters.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// A quarter at one level, with its ring: the image's edge repeated as the sampler repeats it. Each of its rows is the
// ring's pixel on the left, the quarter's own pixels side by side (a quarter lies within the image), and the ring's
// pixel on the right.
class QuarterPixels {
 public:
  QuarterPixels(const Image& image, PixelSize cell, int margin) : image_(image), cell_(cell), margin_(margin) {}

  struct Row {
    const uint8_t* before;
    const uint8_t* own;
    const uint8_t* after;
  };

  // From -1 to the cell's height.
  Row row(int u, int v, int y) const {
    const int left = margin_ + u * cell_.width;
    const int at = std::clamp(margin_ + v * cell_.height + y, 0, image_.size.height - 1);
    const int lastX = image_.size.width - 1;
    return {image_.at(std::clamp(left - 1, 0, lastX), at), image_.at(left, at),
            image_.at(std::clamp(left + cell_.width, 0, lastX), at)};
  }

  uint64_t hash(int u, int v) const {
    uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](const uint8_t* bytes, size_t size) {
      uint64_t word = 0;
      std::memcpy(&word, bytes, size);
      hash = (hash ^ word) * 1099511628211ULL;
    };
    const size_t bytes = ownBytes();
    for (int y = -1; y <= cell_.height; ++y) {
      const Row pixels = row(u, v, y);
      mix(pixels.before, 4);
      size_t at = 0;
      for (; at + 8 <= bytes; at += 8) mix(pixels.own + at, 8);
      if (at < bytes) mix(pixels.own + at, bytes - at);
      mix(pixels.after, 4);
    }
    return hash;
  }

  bool same(int u, int v, int otherU, int otherV) const {
    for (int y = -1; y <= cell_.height; ++y) {
      const Row one = row(u, v, y);
      const Row other = row(otherU, otherV, y);
      if (std::memcmp(one.before, other.before, 4) != 0 || std::memcmp(one.own, other.own, ownBytes()) != 0 ||
          std::memcmp(one.after, other.after, 4) != 0)
        return false;
    }
    return true;
  }

 private:
  size_t ownBytes() const { return size_t{4} * cell_.width; }

  const Image& image_;
  PixelSize cell_;
  int margin_;
};

}  // namespace

TileQuarterSorter::TileQuarterSorter(PixelSize cell, int margin) : cell_(cell), margin_(margin) {
  for (int scale = 2; cell.width % scale == 0 && cell.height % scale == 0 && margin % scale == 0; scale *= 2) ++levels_;
}

void TileQuarterSorter::add(const Image& level) {
  if (empty_ || added_ == levels_) return;
  const int scale = 1 << added_;
  if (added_++ == 0) {
    quarters_.across = (level.size.width - 2 * margin_) / cell_.width;
    quarters_.down = (level.size.height - 2 * margin_) / cell_.height;
    empty_ = quarters_.across <= 0 || quarters_.down <= 0;
    if (empty_) return;
    // Before the first level every quarter is alike.
    quarters_.classes.assign(size_t(quarters_.across) * quarters_.down, 0);
  }
  // Each level splits the classes of the levels before it: two quarters stay together where this level's pixels are
  // the same too. A class is still named after its first quarter.
  const QuarterPixels pixels(level, {cell_.width / scale, cell_.height / scale}, margin_ / scale);
  std::vector<int>& classes = quarters_.classes;
  std::vector<int> split(classes.size());
  std::unordered_map<uint64_t, std::vector<int>> byHash;  // the first quarter of each class
  for (int index = 0; index < std::ssize(classes); ++index) {
    const int u = index % quarters_.across;
    const int v = index / quarters_.across;
    const uint64_t hash = pixels.hash(u, v) ^ (uint64_t(classes[index]) * 0x9e3779b97f4a7c15ULL);
    std::vector<int>& firsts = byHash[hash];
    const auto match = std::ranges::find_if(firsts, [&](int first) {
      return classes[first] == classes[index] && pixels.same(u, v, first % quarters_.across, first / quarters_.across);
    });
    split[index] = match == firsts.end() ? index : *match;
    if (match == firsts.end()) firsts.push_back(index);
  }
  classes = std::move(split);
}

std::optional<TileQuarters> TileQuarterSorter::result() const {
  if (empty_ || added_ < levels_) return std::nullopt;
  return quarters_;
}

std::optional<TileQuarters> readTileQuarters(const std::string& path, PixelSize cell, int margin) {
  auto image = Image::load(path);
  if (!image) return std::nullopt;
  TileQuarterSorter sorter(cell, margin);
  sorter.add(*image);
  for (int level = 1; level < sorter.levels(); ++level) {
    image = image->halved();
    sorter.add(*image);
  }
  return sorter.result();
}
