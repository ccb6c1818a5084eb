/*
 * Turns pictures, rectangles and lines into quads in window points and gathers consecutive ones
 * into batches. Each quad gets its place from startQuad, which extends the last batch or opens one
 * with the current clip. A frame starts with reset, which leaves the window as the only clip.
 */
#include "engine/render/DrawList.h"

#include <cstring>

#include "engine/render/Texture.h"

bool DrawList::operator==(const DrawList& other) const {
  const auto sameBatch = [](const Batch& one, const Batch& another) {
    return one.texture == another.texture && one.clip == another.clip && one.firstQuad == another.firstQuad &&
           one.quadCount == another.quadCount;
  };
  // Bytes and not values: a vertex has no padding, and a bit that differs only costs a frame.
  static_assert(sizeof(Vertex) == 2 * sizeof(Point) + sizeof(Tint));
  // The test for empty keeps memcmp from a null pointer, which an empty vector may give.
  return window() == other.window() &&
         std::equal(batches_.begin(), batches_.end(), other.batches_.begin(), other.batches_.end(), sameBatch) &&
         quads_.size() == other.quads_.size() &&
         (quads_.empty() || std::memcmp(quads_.data(), other.quads_.data(), quads_.size() * sizeof(Quad)) == 0);
}

void DrawList::reset(Size window) {
  quads_.clear();
  batches_.clear();
  // The bottom clip is also where window() reads the size, so it must stay on the stack.
  clips_.assign(1, Rect({}, window));
}

void DrawList::addPicture(Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
                          Tint tint) {
  if (!transform.apply(target).intersects(clip())) return;

  // Plain colour counts as 1 by 1, so nothing below divides by zero.
  const Size whole = texture ? texture->getSize() : Size{1, 1};
  const float left = source.minX() / whole.width;
  const float right = source.maxX() / whole.width;
  const float top = source.minY() / whole.height;
  const float bottom = source.maxY() / whole.height;
  Quad& quad = startQuad(texture);
  // The source's y runs down from the top, so the target's minY takes the source's maxY.
  quad[0] = {transform.apply(Point{target.minX(), target.minY()}), {left, bottom}, tint};
  quad[1] = {transform.apply(Point{target.maxX(), target.minY()}), {right, bottom}, tint};
  quad[2] = {transform.apply(Point{target.maxX(), target.maxY()}), {right, top}, tint};
  quad[3] = {transform.apply(Point{target.minX(), target.maxY()}), {left, top}, tint};
}

void DrawList::addRectangle(const Rect& target, const Transform& transform, Tint tint) {
  addPicture(nullptr, {}, target, transform, tint);
}

void DrawList::addLine(Point from, Point to, float width, const Transform& transform, Tint tint) {
  from = transform.apply(from);
  to = transform.apply(to);
  // Taken after the transform, so scaling leaves the width alone. From (0,0) to (10,0) with width
  // 2, across is (0,1) and the corners lie at y -1 and 1.
  const Point along = (to - from).normalized() * (width / 2);
  const Point across{-along.y, along.x};
  addQuad(nullptr,
          {{{from - across, {}, tint}, {to - across, {}, tint}, {to + across, {}, tint}, {from + across, {}, tint}}});
}

void DrawList::addQuad(Texture* texture, const Quad& quad) {
  // Copied first: the quad may be one of the list's own, which a growing list moves.
  const Quad copy = quad;
  startQuad(texture) = copy;
}

DrawList::Quad& DrawList::startQuad(Texture* texture) {
  const auto continues = [&](const Batch& batch) {
    return batch.texture == texture && batch.clip == clip() && batch.quadCount < kMaxQuadsPerBatch;
  };
  // The size is read before the quad is appended, so it is that quad's index.
  if (batches_.empty() || !continues(batches_.back())) batches_.push_back({texture, clip(), quads_.size(), 0});
  ++batches_.back().quadCount;
  // Written in place: a battle adds some 20,000 quads a frame.
  return quads_.emplace_back();
}
