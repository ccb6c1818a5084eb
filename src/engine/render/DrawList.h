#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class Texture;

enum class Blend : uint8_t { Normal, Additive };

// A premultiplied vertex colour. Additive blending is simply alpha 0, so it never breaks a batch.
struct Tint {
  Tint() = default;
  Tint(Color color, uint8_t opacity, Blend blend = Blend::Normal)
      : r(color.r * opacity / 255),
        g(color.g * opacity / 255),
        b(color.b * opacity / 255),
        a(blend == Blend::Additive ? 0 : opacity) {}

  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// One frame's picture as quads in window points, in drawing order, grouped into as few batches as that order allows.
// Building it needs no graphics context; a Renderer draws it.
class DrawList {
 public:
  struct Vertex {
    Point position;
    Point uv;
    Tint tint;
  };
  // Corners in order around the edge. Repeat one to get a triangle.
  using Quad = std::array<Vertex, 4>;

  struct Batch {
    Ref<Texture> texture;  // null for plain colour
    Rect clip;
    size_t firstQuad;
    size_t quadCount;
  };

  // What 16-bit indices can reach.
  static constexpr size_t kMaxQuadsPerBatch = 16384;

  void reset(Size window);

  // Draws `source` of the texture (in points, from its top-left corner) over `target` in the transform's space. A
  // negative source width or height mirrors it. What lies outside the clip is dropped.
  void addPicture(Texture* texture, const Rect& source, const Rect& target, const Transform& transform, Tint tint);
  void addRectangle(const Rect& target, const Transform& transform, Tint tint);
  // The width is in window points.
  void addLine(Point from, Point to, float width, const Transform& transform, Tint tint);
  void addQuad(Texture* texture, const Quad& quad);

  // Clips nest: each is cut to the one before.
  void pushClip(const Rect& windowRect) { clips_.push_back(clips_.back().intersection(windowRect)); }
  void popClip() { clips_.pop_back(); }
  const Rect& clip() const { return clips_.back(); }

  Size window() const { return clips_.front().size; }
  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Batch>& batches() const { return batches_; }

  // The same quads in the same batches: drawn, the two give the same picture. A list that holds its textures keeps
  // them alive, so an equal pointer is the same picture.
  bool operator==(const DrawList& other) const;

 private:
  // The next quad, in a batch of this texture: the last one, or a new one if that has another texture or clip.
  Quad& startQuad(Texture* texture);

  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_{Rect{}};
};
