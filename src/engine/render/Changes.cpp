#include "engine/render/Changes.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

#include "engine/render/Texture.h"

namespace {

// A few areas keep the drawing of scattered changes small; each costs a pass over the list.
constexpr size_t kMostAreas = 8;
// Past this many changed quads the frame is better drawn within the box around them all.
constexpr size_t kMostSortedQuads = 256;

// A quad with what it is drawn with.
struct Drawn {
  const DrawList::Quad* quad;
  const Texture* texture;
  const Rect* clip;
};

std::vector<Drawn> drawnQuads(const DrawList& list) {
  std::vector<Drawn> drawn;
  drawn.reserve(list.quads().size());
  for (const DrawList::Batch& batch : list.batches()) {
    for (size_t index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index) {
      drawn.push_back({&list.quads()[index], batch.texture.get(), &batch.clip});
    }
  }
  return drawn;
}

bool same(const Drawn& one, const Drawn& other) {
  return one.texture == other.texture && *one.clip == *other.clip &&
         std::memcmp(one.quad, other.quad, sizeof(DrawList::Quad)) == 0;
}

// Of zero size when the quad covers nothing within its clip.
Rect boundsOf(const Drawn& drawn) {
  const auto& corners = *drawn.quad;
  const auto [left, right] = std::ranges::minmax(corners, {}, [](const DrawList::Vertex& v) { return v.position.x; });
  const auto [bottom, top] = std::ranges::minmax(corners, {}, [](const DrawList::Vertex& v) { return v.position.y; });
  const Rect box{left.position.x, bottom.position.y, right.position.x - left.position.x,
                 top.position.y - bottom.position.y};
  return box.intersection(*drawn.clip);
}

bool isEmpty(const Rect& rect) { return rect.size.width <= 0 || rect.size.height <= 0; }

Rect unite(const Rect& one, const Rect& other) {
  const float left = std::min(one.minX(), other.minX());
  const float bottom = std::min(one.minY(), other.minY());
  return {left, bottom, std::max(one.maxX(), other.maxX()) - left, std::max(one.maxY(), other.maxY()) - bottom};
}

float areaOf(const Rect& rect) { return rect.size.width * rect.size.height; }

// Adds the box to the areas, joining it with those that it meets; past the most areas, the two whose joining adds
// the least are joined.
void addBox(std::vector<Rect>& areas, Rect box) {
  for (size_t index = 0; index < areas.size();) {
    if (areas[index].intersects(box)) {
      box = unite(box, areas[index]);
      areas[index] = areas.back();
      areas.pop_back();
      index = 0;
    } else {
      ++index;
    }
  }
  if (areas.size() < kMostAreas) {
    areas.push_back(box);
    return;
  }
  areas.push_back(box);
  size_t first = 0;
  size_t second = 1;
  float leastAdded = std::numeric_limits<float>::infinity();
  for (size_t one = 0; one < areas.size(); ++one) {
    for (size_t other = one + 1; other < areas.size(); ++other) {
      const float added = areaOf(unite(areas[one], areas[other])) - areaOf(areas[one]) - areaOf(areas[other]);
      if (added < leastAdded) {
        leastAdded = added;
        first = one;
        second = other;
      }
    }
  }
  const Rect joined = unite(areas[first], areas[second]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
  addBox(areas, joined);
}

}  // namespace

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after) {
  if (before.window() != after.window()) return {Rect({}, after.window())};
  const std::vector<Drawn> old = drawnQuads(before);
  const std::vector<Drawn> now = drawnQuads(after);

  // What the two share at their start and at their end is drawn the same. In between, quads at the same place in
  // both are compared one by one; where one list has more, all that lies between is taken.
  const size_t shorter = std::min(old.size(), now.size());
  size_t start = 0;
  while (start < shorter && same(old[start], now[start])) ++start;
  size_t end = 0;
  while (end < shorter - start && same(old[old.size() - 1 - end], now[now.size() - 1 - end])) ++end;
  const std::span oldMiddle(old.begin() + static_cast<std::ptrdiff_t>(start), old.size() - start - end);
  const std::span nowMiddle(now.begin() + static_cast<std::ptrdiff_t>(start), now.size() - start - end);

  std::vector<Rect> boxes;
  const auto take = [&boxes](const Drawn& drawn) {
    if (const Rect box = boundsOf(drawn); !isEmpty(box)) boxes.push_back(box);
  };
  if (oldMiddle.size() == nowMiddle.size()) {
    for (size_t index = 0; index < oldMiddle.size(); ++index) {
      if (same(oldMiddle[index], nowMiddle[index])) continue;
      take(oldMiddle[index]);
      take(nowMiddle[index]);
    }
  } else {
    std::ranges::for_each(oldMiddle, take);
    std::ranges::for_each(nowMiddle, take);
  }

  std::vector<Rect> areas;
  if (boxes.size() > kMostSortedQuads) {
    areas.push_back(boxes.front());
    for (const Rect& box : boxes) areas.front() = unite(areas.front(), box);
  } else {
    for (const Rect& box : boxes) addBox(areas, box);
  }
  return areas;
}
