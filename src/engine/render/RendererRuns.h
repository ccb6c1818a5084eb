#pragma once

// What the renderer's files share: whole pixels, the map from a list's points to them, and how a run is drawn.

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace rendering {

// A rectangle of whole pixels, from the lower-left corner.
struct PixelBox {
  GLint left = 0, bottom = 0, right = 0, top = 0;

  bool isEmpty() const { return right <= left || top <= bottom; }
  PixelBox meet(const PixelBox& other) const {
    const PixelBox both{std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                        std::min(top, other.top)};
    return both.isEmpty() ? PixelBox{} : both;
  }
  // The box around both.
  PixelBox join(const PixelBox& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
  }
  double area() const { return isEmpty() ? 0 : static_cast<double>(right - left) * (top - bottom); }
  bool operator==(const PixelBox&) const = default;
  // Calls glViewport or glScissor with it.
  void apply(void (*set)(GLint, GLint, GLsizei, GLsizei)) const { set(left, bottom, right - left, top - bottom); }
};

inline PixelBox pixelBoxOf(const Rect& rect) {
  const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
  return {round(rect.minX()), round(rect.minY()), round(rect.maxX()), round(rect.maxY())};
}

// From the list's points to the frame buffer's pixels.
inline Transform toPixelsOf(Size window, const Rect& viewport) {
  return {viewport.size.width / window.width,
          0,
          0,
          viewport.size.height / window.height,
          viewport.origin.x,
          viewport.origin.y};
}

// The size of the window's frame buffer, when it is the one bound.
inline std::optional<PixelSize> windowFrameBuffer() {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (bound != 0 || !window) return std::nullopt;
  PixelSize size;
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}

}  // namespace rendering

// How a run of batches is drawn: its picture and filter, whether it blends or is tinted, its clip in pixels, and
// where its quads lie.
struct Renderer::Prepared {
  Texture* picture;
  // Which upload of the picture, or 0 for plain colour.
  uint64_t upload;
  unsigned texture;
  int level;
  bool blend;
  bool tint;
  rendering::PixelBox scissor;
  size_t firstQuad;
  size_t quadCount;
  // The parts of one level each that it is drawn in, among `levelParts_`, if it is split, and where its quads start
  // among the parts' quads.
  size_t firstPart;
  size_t partCount;
  size_t firstPartQuad;
};
