#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

// A run of quads that the driver would draw from more than one level of their texture, split into parts that each
// draw from one level, so that each part can be filtered from that level alone: explosions of several sizes share a
// sheet and a run. A quad is drawn before earlier ones of the run only where it shares no pixel with them, so the
// parts drawn one after another give the picture of the run drawn in order.
class LevelParts {
 public:
  struct Part {
    // Renderer::kEveryLevel where the driver is left its choice at each pixel.
    int level;
    // Where the part's quads lie among the run's, reordered.
    size_t firstQuad;
    size_t quadCount;
  };

  // Forgets the parts of the runs split so far.
  void clear();
  // Splits a run of quads of a texture of this many texels with levels 0 to `lastLevel`, drawn at this many pixels a
  // point; quads whose boxes come closer than `margin` points may share a pixel. Returns how many parts it made: they
  // are the last of `parts()`, and the run's quads in their order the last of `quads()`. Returns 0 and keeps nothing
  // where the run would be one part.
  size_t split(const DrawList::Quad* quads, size_t quadCount, Size texels, Size pixelsPerPoint, int lastLevel,
               Size margin);

  const std::vector<Part>& parts() const { return parts_; }
  const std::vector<DrawList::Quad>& quads() const { return quads_; }

 private:
  // Levels up to this are drawn apart; a texture of 2 to the power of this texels a side is rare.
  static constexpr int kLevelsKept = 16;
  struct Box {
    float minX, minY, maxX, maxY;
  };
  // Quads of one level gathered so far, linked through `next_`.
  struct Group {
    int level;
    size_t first;
    size_t last;
    size_t count;
    Box box;
  };

  std::vector<Part> parts_;
  std::vector<DrawList::Quad> quads_;
  std::vector<Group> groups_;
  std::vector<Box> boxes_;
  std::vector<size_t> next_;
  std::vector<int> levels_;
};
