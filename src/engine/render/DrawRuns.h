#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

// A draw list's batches gathered into fewer draw calls that give the same picture. A batch joins an earlier one of the
// same texture and clip when none of the quads drawn between them can share a pixel with it: what is drawn first then
// no longer matters. Each change of texture has a software driver copy the whole state that its rasteriser reads.
class DrawRuns {
 public:
  struct Run {
    Texture* texture;
    Rect clip;
    // The batches of the list that the run draws, in the list's order: the first, and `next` from there on.
    size_t firstBatch;
    size_t lastBatch;
    size_t quadCount;
    // Where its quads lie in `quads()`.
    size_t firstQuad;
  };
  static constexpr size_t kNoBatch = static_cast<size_t>(-1);
  // A box around quads, in the list's points.
  struct Box {
    float minX, minY, maxX, maxY;
  };

  // Plans the runs of a list, which must outlive their use.
  void plan(const DrawList& list);

  const std::vector<Run>& runs() const { return runs_; }
  // The batch that the run draws after this one, or kNoBatch.
  size_t next(size_t batch) const { return next_[batch]; }
  // Whether some run draws more than one batch, so that its quads lie in another order than the list's.
  bool regrouped() const { return runs_.size() != batchCount_; }
  // The list's quads in the runs' order: the list's own when nothing was regrouped.
  const DrawList::Quad* quads() const;
  // The box around a run's quads.
  const Box& box(size_t run) const { return runBoxes_[run]; }
  const std::vector<Box>& boxes() const { return runBoxes_; }

 private:
  // Whether a batch may be drawn before every quad of the run.
  bool passes(size_t batch, const Run& run, int& tests) const;

  const DrawList* list_ = nullptr;
  size_t batchCount_ = 0;
  std::vector<Run> runs_;
  // The box around each run's quads.
  std::vector<Box> runBoxes_;
  std::vector<Box> batchBoxes_;
  // The box around each of the list's quads, found once a plan.
  std::vector<Box> quadBoxes_;
  std::vector<size_t> next_;
  std::vector<DrawList::Quad> quads_;
};
