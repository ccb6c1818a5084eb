// The renderer's choice of one texture level for a whole run of quads, where the driver would take that level at
// every pixel of them.

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

namespace {

// The least and the most texels that one pixel of a triangle spans, from the derivatives of its texture coordinates:
// whichever length of them the driver measures, the largest along an axis and the sum of both along either axis bound
// it.
struct Stretch {
  float least = std::numeric_limits<float>::infinity();
  float most = 0;

  void add(const Stretch& other) {
    least = std::min(least, other.least);
    most = std::max(most, other.most);
  }
};

Stretch stretchOf(const DrawList::Vertex& a, const DrawList::Vertex& b, const DrawList::Vertex& c, Size texels,
                  Size pixelsPerPoint) {
  const auto inPixels = [pixelsPerPoint](Point step) {
    return Point{step.x * pixelsPerPoint.width, step.y * pixelsPerPoint.height};
  };
  const Point across = inPixels(b.position - a.position);
  const Point down = inPixels(c.position - a.position);
  const float area = across.x * down.y - across.y * down.x;
  // Drawing nothing, it leaves the choice to the others.
  if (std::abs(area) < 1e-6F) return {};
  const Point u{(b.uv.x - a.uv.x) * texels.width, (c.uv.x - a.uv.x) * texels.width};
  const Point v{(b.uv.y - a.uv.y) * texels.height, (c.uv.y - a.uv.y) * texels.height};
  // The inverse of the positions' matrix, applied to each coordinate's differences.
  const auto alongX = [&](Point t) { return std::abs((t.x * down.y - t.y * across.y) / area); };
  const auto alongY = [&](Point t) { return std::abs((t.y * across.x - t.x * down.x) / area); };
  return {std::max(std::max(alongX(u), alongX(v)), std::max(alongY(u), alongY(v))),
          std::max(alongX(u) + alongX(v), alongY(u) + alongY(v))};
}

// Whether the quad is a parallelogram in its places and in its texture coordinates alike, as a picture's quad is under
// any transform: its second triangle then has its first one's derivatives. For a quad that covers a pixel, what the
// tolerance lets through moves a span by well under the 2 % that the choice leaves around each step.
bool isParallelogram(const DrawList::Quad& quad) {
  const auto& [first, second, third, fourth] = quad;
  const auto near = [](Point a, Point b, float tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
  };
  return near(first.position + third.position, second.position + fourth.position, 1e-3F) &&
         near(first.uv + third.uv, second.uv + fourth.uv, 1e-6F);
}

// The same over both triangles of every quad.
Stretch stretchOf(const DrawList::Quad* quad, size_t quadCount, Size texels, Size pixelsPerPoint) {
  Stretch stretch;
  for (const auto* end = quad + quadCount; quad != end; ++quad) {
    const auto& [first, second, third, fourth] = *quad;
    stretch.add(stretchOf(first, second, third, texels, pixelsPerPoint));
    if (!isParallelogram(*quad)) stretch.add(stretchOf(first, third, fourth, texels, pixelsPerPoint));
  }
  return stretch;
}

// Where the driver's steps between levels lie beyond the exact ones, as a factor of the texels a pixel. Mesa's software
// driver takes an approximate logarithm, whose error depends only on where a step falls between two powers of two, and
// so on the bias alone: with the bias of -0.6 each of its steps lies 2.2 % above the exact one, and with a bias of -0.5
// each lies on it. A new bias needs it found again: the test that draws a run from one level beside the driver's own
// choice fails close to the steps until it is.
constexpr float kDriversStep = 1.022F;

// The level of a texture with levels 0 to `lastLevel` that the driver takes for every pixel that spans from `least` to
// `most` texels, or Renderer::kEveryLevel where it could take more than one. With the shader's bias and the nearest
// level, level k serves from 2 to the power of k - 0.5 - bias texels a pixel (k + 0.1) up to the next level's, and the
// last level all beyond; the driver's own steps lie a little above. Near a step, from 2 % below the exact one to 2 %
// above the driver's, the choice is left to the driver: a driver that rounds within that, a graphics card's say, takes
// the same levels.
int levelForStretch(const Stretch& stretch, int lastLevel) {
  constexpr float kBelow = 0.98F;
  constexpr float kAbove = kDriversStep * 1.02F;
  const auto step = [](int level) { return std::exp2(static_cast<float>(level) - 0.5F - Renderer::kLevelBias); };
  for (int level = 0; level <= lastLevel; ++level) {
    if (level == lastLevel || stretch.most < step(level + 1) * kBelow) {
      return level == 0 || stretch.least > step(level) * kAbove ? level : Renderer::kEveryLevel;
    }
  }
  return Renderer::kEveryLevel;
}

}  // namespace

int Renderer::levelFor(const DrawList::Quad* quads, size_t quadCount, Size texels, Size pixelsPerPoint, int lastLevel) {
  return levelForStretch(stretchOf(quads, quadCount, texels, pixelsPerPoint), lastLevel);
}
