#include "engine/render/LevelParts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"

namespace {

// How far back a quad looks for the part of its level, in parts, and how many tests of a quad's box it makes on the
// way, as batches do when they are gathered into runs.
constexpr size_t kPartsLookedBack = 32;
constexpr int kMostTests = 4096;
constexpr size_t kNoQuad = static_cast<size_t>(-1);
// The level of a part whose quads all draw nothing, which the next quad's level replaces.
constexpr int kAnyLevel = -2;

// The pixels of the quads of one level below which they stay with the driver's choice, as a part of their own would
// cost a draw call more than filtering them from one level saves.
constexpr float kLeastPixels = 4096;

// Twice the area that the quad covers, in points; 0 where it draws no pixel.
float doubleAreaOf(const DrawList::Quad& quad) {
  const auto area = [](Point a, Point b, Point c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  };
  const float first = area(quad[0].position, quad[1].position, quad[2].position);
  const float second = area(quad[0].position, quad[2].position, quad[3].position);
  return first < 1e-6F && second < 1e-6F ? 0 : first + second;
}

}  // namespace

void LevelParts::clear() {
  parts_.clear();
  quads_.clear();
}

size_t LevelParts::split(const DrawList::Quad* quads, size_t quadCount, Size texels, Size pixelsPerPoint, int lastLevel,
                         Size margin) {
  const auto meet = [margin](const Box& one, const Box& other) {
    return one.minX < other.maxX + margin.width && other.minX < one.maxX + margin.width &&
           one.minY < other.maxY + margin.height && other.minY < one.maxY + margin.height;
  };
  groups_.clear();
  boxes_.resize(quadCount);
  next_.assign(quadCount, kNoQuad);
  levels_.resize(quadCount);
  // Each quad's level, and the pixels of each level; those of levels too small to pay for a part are left to the
  // driver's choice, which suits any quad.
  std::array<float, kLevelsKept> pixels{};
  const float pixelsAPoint = pixelsPerPoint.width * pixelsPerPoint.height / 2;
  for (size_t index = 0; index < quadCount; ++index) {
    const float area = doubleAreaOf(quads[index]);
    int& level = levels_[index];
    level = area == 0 ? kAnyLevel : Renderer::levelFor(quads + index, 1, texels, pixelsPerPoint, lastLevel);
    if (level >= kLevelsKept) level = Renderer::kEveryLevel;
    if (level >= 0) pixels[level] += area * pixelsAPoint;
  }
  for (int& level : levels_) {
    if (level >= 0 && pixels[level] < kLeastPixels) level = Renderer::kEveryLevel;
  }
  for (size_t index = 0; index < quadCount; ++index) {
    const DrawList::Quad& quad = quads[index];
    const auto [minX, maxX] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [minY, maxY] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    const Box box = boxes_[index] = {minX, minY, maxX, maxY};

    // A quad that draws nothing can go anywhere: it joins the last part.
    Group* joined = nullptr;
    const int level = levels_[index];
    const bool anywhere = level == kAnyLevel;
    if (anywhere && !groups_.empty()) joined = &groups_.back();
    int tests = 0;
    for (size_t looked = 0; !joined && looked < std::min(groups_.size(), kPartsLookedBack); ++looked) {
      Group& group = groups_[groups_.size() - 1 - looked];
      if (group.level == level || group.level == kAnyLevel) {
        group.level = level;
        joined = &group;
        break;
      }
      if (!meet(group.box, box)) continue;
      // Past the tests that a quad may make, it is taken to touch what it has not yet been tested against.
      bool touches = false;
      for (size_t member = group.first; member != kNoQuad && !touches; member = next_[member]) {
        touches = ++tests > kMostTests || meet(boxes_[member], box);
      }
      if (touches) break;
    }
    if (joined) {
      next_[joined->last] = index;
      joined->last = index;
      ++joined->count;
      joined->box = {std::min(joined->box.minX, minX), std::min(joined->box.minY, minY),
                     std::max(joined->box.maxX, maxX), std::max(joined->box.maxY, maxY)};
    } else {
      groups_.push_back({level, index, index, 1, box});
    }
  }
  if (groups_.size() < 2) return 0;

  size_t first = 0;
  for (const Group& group : groups_) {
    parts_.push_back({group.level, first, group.count});
    for (size_t member = group.first; member != kNoQuad; member = next_[member]) quads_.push_back(quads[member]);
    first += group.count;
  }
  return groups_.size();
}
