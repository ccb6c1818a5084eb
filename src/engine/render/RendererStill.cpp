// The renderer's still layer brought up to date: which runs of a frame it holds, where it is drawn again when some
// of them change, and which runs it gains.

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRuns.h"

using rendering::PixelBox;

namespace {

// Whether two runs draw the same pixels: the same upload of a picture, level, blend, tint and clip, drawn whole or in
// as many parts of one level each, and every quad the same to the byte. The same quads of the same upload split into
// the same parts, and a run split rounds a few pixels otherwise than the same run drawn whole.
bool drawsTheSame(const auto& one, const DrawList::Quad* oneQuads, const auto& other,
                  const DrawList::Quad* otherQuads) {
  return one.upload == other.upload && one.level == other.level && one.partCount == other.partCount &&
         one.blend == other.blend && one.tint == other.tint && one.scissor.left == other.scissor.left &&
         one.scissor.bottom == other.scissor.bottom && one.scissor.right == other.scissor.right &&
         one.scissor.top == other.scissor.top && one.quadCount == other.quadCount &&
         std::memcmp(oneQuads + one.firstQuad, otherQuads + other.firstQuad, one.quadCount * sizeof(DrawList::Quad)) ==
             0;
}

// How far past the last run matched a run of the frame before is looked for among its runs.
constexpr size_t kRunsLookedAhead = 16;

// The tests of one quad's box against another's that telling whether two runs meet may take.
constexpr int kMostQuadTests = 1024;

DrawRuns::Box boxOf(const DrawList::Quad& quad) {
  DrawRuns::Box box{quad[0].position.x, quad[0].position.y, quad[0].position.x, quad[0].position.y};
  for (const DrawList::Vertex& corner : quad) {
    box = {std::min(box.minX, corner.position.x), std::min(box.minY, corner.position.y),
           std::max(box.maxX, corner.position.x), std::max(box.maxY, corner.position.y)};
  }
  return box;
}

// Where the runs that the layer lets go cover more than this share of the viewport, or lie in more boxes than this,
// drawing the layer again within them costs about what making it again does, and it is made again.
constexpr double kMostMendedShare = 0.5;
constexpr size_t kMostMendedBoxes = 32;

// Joins each two boxes whose box around both holds no more pixels than the two: fewer boxes to draw the layer again
// in, for no more pixels.
void joinBoxes(std::vector<PixelBox>& boxes) {
  for (size_t one = 0; one < boxes.size();) {
    bool joined = false;
    for (size_t other = one + 1; other < boxes.size() && !joined; ++other) {
      const PixelBox both = boxes[one].join(boxes[other]);
      if (both.area() <= boxes[one].area() + boxes[other].area()) {
        boxes[one] = both;
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
        joined = true;
      }
    }
    // A box that grew may now join one that it passed.
    one = joined ? 0 : one + 1;
  }
}

}  // namespace

size_t Renderer::holdStill(const std::vector<Prepared>& runs, Size points, const Rect& viewport,
                           std::span<const Rect> runPixels, double pixelBudget) {
  lastFrame_.runs = runs.size();
  inStill_.assign(runs.size(), 0);
  // Only the window's frame buffer keeps its picture from one frame to the next, and the layer takes its size. The
  // same quads land elsewhere in another viewport or in a list of another size in points.
  const std::optional<PixelSize> window = rendering::windowFrameBuffer();
  if (!window || !still_.isAvailable()) return 0;
  const PixelSize size = *window;
  if (size != beforeSize_ || viewport != beforeViewport_ || points != beforePoints_) forgetStill();

  // Two runs may share a pixel when their boxes come closer than a pixel, or than the allowance with which runs are
  // gathered, once the driver has rounded their corners to its grid; and then only where a quad of one comes as close
  // to a quad of the other. A row of buildings spans the base and a flag among them meets its box, not its quads.
  const float marginX = std::max(0.25F, points.width / viewport.size.width);
  const float marginY = std::max(0.25F, points.height / viewport.size.height);
  const auto boxesMeet = [&](const DrawRuns::Box& a, const DrawRuns::Box& b) {
    return a.minX < b.maxX + marginX && b.minX < a.maxX + marginX && a.minY < b.maxY + marginY &&
           b.minY < a.maxY + marginY;
  };
  const DrawList::Quad* quads = runs_.quads();
  const auto meet = [&](size_t one, size_t other) {
    if (!boxesMeet(runs_.box(one), runs_.box(other))) return false;
    if (runs[one].quadCount > runs[other].quadCount) std::swap(one, other);
    const DrawRuns::Box& otherBox = runs_.box(other);
    const DrawList::Quad* few = quads + runs[one].firstQuad;
    const DrawList::Quad* many = quads + runs[other].firstQuad;
    int tests = 0;
    for (const DrawList::Quad* quad = few; quad != few + runs[one].quadCount; ++quad) {
      const DrawRuns::Box box = boxOf(*quad);
      if (!boxesMeet(box, otherBox)) continue;
      for (const DrawList::Quad* near = many; near != many + runs[other].quadCount; ++near) {
        // Past so many tests the two are taken to meet.
        if (++tests > kMostQuadTests || boxesMeet(box, boxOf(*near))) return true;
      }
    }
    return false;
  };
  // The whole pixels that quads within a box can reach, with the same allowance, in the viewport; those of a run lie
  // within its clip as well.
  const Transform toPixels = rendering::toPixelsOf(points, viewport);
  const PixelBox inView = rendering::pixelBoxOf(viewport);
  const auto reach = [&](const DrawRuns::Box& box) {
    const Point low = toPixels.apply(Point{box.minX - marginX, box.minY - marginY});
    const Point high = toPixels.apply(Point{box.maxX + marginX, box.maxY + marginY});
    const auto within = [](float value, GLint least, GLint most) {
      return static_cast<GLint>(std::clamp(value, static_cast<float>(least), static_cast<float>(most)));
    };
    return PixelBox{
        within(std::floor(low.x), inView.left, inView.right), within(std::floor(low.y), inView.bottom, inView.top),
        within(std::ceil(high.x), inView.left, inView.right), within(std::ceil(high.y), inView.bottom, inView.top)};
  };

  // The runs that the layer holds, found again in order, each among the few runs past the last one found. One that is
  // not found has changed or gone. Where the next run of this frame draws its picture in its clip, and is not the next
  // held run found again, it has changed in place: the layer keeps it as it now is, drawn again where it lay and where
  // it lies, in its place in the order, which leaves the runs after it that it overlaps in the layer. Otherwise the
  // layer lets it go, and the pixels that it reached are drawn again without it.
  mended_.clear();
  heldBefore_.assign(runs.size(), 0);
  size_t at = 0;
  size_t lastHeld = 0;
  const auto hold = [&](size_t index, size_t before) {
    inStill_[index] = 1;
    heldBefore_[index] = before;
    lastHeld = index;
    at = index + 1;
  };
  for (size_t held = 0; held < stillBefore_.size(); ++held) {
    const size_t before = stillBefore_[held];
    const Prepared& was = before_[before];
    const size_t end = std::min(runs.size(), at + kRunsLookedAhead);
    size_t index = at;
    while (index < end && !drawsTheSame(runs[index], quads, was, beforeQuads_.data())) ++index;
    if (index < end) {
      hold(index, before);
      continue;
    }
    mended_.push_back(reach(beforeBoxes_[before]).meet(was.scissor));
    if (at == runs.size()) continue;
    const Prepared& now = runs[at];
    const bool nextFound = held + 1 < stillBefore_.size() &&
                           drawsTheSame(now, quads, before_[stillBefore_[held + 1]], beforeQuads_.data());
    if (!nextFound && now.upload == was.upload && now.scissor == was.scissor) {
      mended_.push_back(reach(runs_.box(at)).meet(now.scissor));
      hold(at, before);
    }
  }
  // Drawing the held runs first and the others after the copy gives the picture of drawing them all in order as long
  // as no other run shares a pixel with a held one that comes after it. A held run that one left out before it may
  // reach, itself perhaps just let go, is let go as well.
  leftOut_.clear();
  for (size_t index = 0; index <= lastHeld && index < runs.size(); ++index) {
    if (inStill_[index] && std::ranges::any_of(leftOut_, [&](size_t other) { return meet(other, index); })) {
      inStill_[index] = 0;
      mended_.push_back(reach(runs_.box(index)).meet(runs[index].scissor));
    }
    if (!inStill_[index]) leftOut_.push_back(index);
  }
  std::erase_if(mended_, [](const PixelBox& box) { return box.isEmpty(); });

  // What the window's areas have drawn is saved up, to at most a frame buffer's worth, for drawing into the layer.
  if (!runPixels.empty())
    stillCredit_ = std::min(stillCredit_ + pixelBudget, static_cast<double>(size.width) * size.height);
  // Within the boxes where runs were let go, the layer is to be cleared and the runs that it keeps drawn again, unless
  // that costs about as much as making it again, or, in the window's areas, more than they have paid for.
  size_t wasHeld = 0;
  for (size_t index = 0; index < runs.size(); ++index) {
    if (inStill_[index]) heldBefore_[wasHeld++] = heldBefore_[index];
  }
  heldBefore_.resize(wasHeld);
  double mendedPixels = 0;
  if (!mended_.empty() && wasHeld > 0 && mended_.size() <= 2 * kMostMendedBoxes) {
    joinBoxes(mended_);
    for (const PixelBox& box : mended_) mendedPixels += box.area();
  }
  if (!mended_.empty() &&
      (wasHeld == 0 || mended_.size() > kMostMendedBoxes || mendedPixels > kMostMendedShare * inView.area() ||
       (!runPixels.empty() && mendedPixels > stillCredit_))) {
    // It is made again from nothing.
    std::ranges::fill(inStill_, 0);
    heldBefore_.clear();
    mended_.clear();
    wasHeld = 0;
  } else if (!runPixels.empty()) {
    stillCredit_ -= mendedPixels;
  }
  lastFrame_.stillMends = mended_.size();

  // The layer takes, in order, the runs that drew the same in the frame before and share no pixel with a run before
  // them that it does not hold. A run that it did not hold shares none with a held one after it, as found above, so
  // that a run taken can be drawn over what the layer holds.
  added_.clear();
  leftOut_.clear();
  double cost = 0;
  size_t next = 0;
  size_t from = 0;
  for (size_t index = 0; index < runs.size(); ++index) {
    if (inStill_[index]) {
      from = heldBefore_[next++] + 1;
      continue;
    }
    const size_t end =
        std::min({before_.size(), next < wasHeld ? heldBefore_[next] : before_.size(), from + kRunsLookedAhead});
    bool take = false;
    for (size_t before = from; before < end; ++before) {
      if (drawsTheSame(runs[index], quads, before_[before], beforeQuads_.data())) {
        from = before + 1;
        take = true;
        break;
      }
    }
    take = take && std::ranges::none_of(leftOut_, [&](size_t other) { return meet(other, index); });
    if (take && !runPixels.empty()) {
      const Rect box = runPixels[index].intersection(viewport);
      cost += static_cast<double>(box.size.width) * box.size.height;
      if (cost > stillCredit_) break;
    }
    if (take) {
      added_.push_back(index);
    } else {
      leftOut_.push_back(index);
    }
  }
  if (!added_.empty() || !mended_.empty()) {
    if (wasHeld > 0) {
      still_.continueDrawing();
    } else if (!still_.startDrawing(size)) {
      added_.clear();
    }
    // Each box is cleared and drawn again whole, in order, by every run that it keeps and that reaches it, so that
    // boxes that overlap never blend a pixel twice.
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& box : mended_) {
      blank(box);
      for (size_t index = 0; index < runs.size(); ++index) {
        if (!inStill_[index] || reach(runs_.box(index)).meet(box).isEmpty()) continue;
        const PixelBox scissor = runs[index].scissor.meet(box);
        if (scissor.isEmpty()) continue;
        scissor.apply(glScissor);
        draw(runs[index]);
      }
    }
    for (const size_t index : added_) {
      inStill_[index] = 1;
      runs[index].scissor.apply(glScissor);
      draw(runs[index]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!runPixels.empty()) {
      for (const size_t index : added_) {
        const Rect box = runPixels[index].intersection(viewport);
        stillCredit_ -= static_cast<double>(box.size.width) * box.size.height;
      }
    }
  }

  stillBefore_.clear();
  for (size_t index = 0; index < runs.size(); ++index) {
    if (inStill_[index]) stillBefore_.push_back(index);
  }
  before_ = runs;
  beforeQuads_.assign(quads, quads + (runs.empty() ? 0 : runs.back().firstQuad + runs.back().quadCount));
  beforeBoxes_ = runs_.boxes();
  beforeSize_ = size;
  beforeViewport_ = viewport;
  beforePoints_ = points;
  lastFrame_.stillRuns = stillBefore_.size();
  return stillBefore_.size();
}

void Renderer::forgetStill() {
  before_.clear();
  beforeQuads_.clear();
  beforeBoxes_.clear();
  stillBefore_.clear();
  stillCredit_ = 0;
}
