#include "engine/render/DrawRuns.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace {

// How far back a batch looks for one to join, in runs, and how many pairs of quads it compares on the way: a frame
// spends a little here to save a great deal in the driver, never the other way round.
constexpr size_t kRunsLookedBack = 32;
constexpr int kMostComparisons = 2048;
// Boxes closer than this, in points, may meet once the driver has rounded their corners.
constexpr float kMargin = 0.25F;

}  // namespace

void DrawRuns::plan(const DrawList& list) {
  list_ = &list;
  const std::vector<DrawList::Batch>& batches = list.batches();
  batchCount_ = batches.size();
  batchBoxes_.resize(batchCount_);
  next_.assign(batchCount_, kNoBatch);
  runs_.clear();
  runBoxes_.clear();

  for (size_t index = 0; index < batchCount_; ++index) {
    const DrawList::Batch& batch = batches[index];
    Box& box = batchBoxes_[index] = {1e30F, 1e30F, -1e30F, -1e30F};
    for (size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      for (const DrawList::Vertex& corner : list.quads()[quad]) {
        box = {std::min(box.minX, corner.position.x), std::min(box.minY, corner.position.y),
               std::max(box.maxX, corner.position.x), std::max(box.maxY, corner.position.y)};
      }
    }

    Run* joined = nullptr;
    int comparisons = 0;
    for (size_t looked = 0; looked < std::min(runs_.size(), kRunsLookedBack); ++looked) {
      Run& run = runs_[runs_.size() - 1 - looked];
      if (run.texture == batch.texture.get() && run.clip == batch.clip &&
          run.quadCount + batch.quadCount <= DrawList::kMaxQuadsPerBatch) {
        joined = &run;
        break;
      }
      if (!passes(index, run, comparisons)) break;
    }
    if (joined) {
      next_[joined->lastBatch] = index;
      joined->lastBatch = index;
      joined->quadCount += batch.quadCount;
      Box& around = runBoxes_[joined - runs_.data()];
      around = {std::min(around.minX, box.minX), std::min(around.minY, box.minY), std::max(around.maxX, box.maxX),
                std::max(around.maxY, box.maxY)};
    } else {
      runs_.push_back({batch.texture.get(), batch.clip, index, index, batch.quadCount, batch.firstQuad});
      runBoxes_.push_back(box);
    }
  }

  if (!regrouped()) return;
  quads_.clear();
  for (Run& run : runs_) {
    run.firstQuad = quads_.size();
    for (size_t index = run.firstBatch; index != kNoBatch; index = next_[index]) {
      const auto first = list.quads().begin() + static_cast<std::ptrdiff_t>(batches[index].firstQuad);
      quads_.insert(quads_.end(), first, first + static_cast<std::ptrdiff_t>(batches[index].quadCount));
    }
  }
}

const DrawList::Quad* DrawRuns::quads() const { return regrouped() ? quads_.data() : list_->quads().data(); }

bool DrawRuns::passes(size_t batch, const Run& run, int& comparisons) const {
  const auto meet = [](const Box& one, const Box& other) {
    return one.minX < other.maxX + kMargin && other.minX < one.maxX + kMargin && one.minY < other.maxY + kMargin &&
           other.minY < one.maxY + kMargin;
  };
  const auto boxOf = [](const DrawList::Quad& quad) {
    Box box{1e30F, 1e30F, -1e30F, -1e30F};
    for (const DrawList::Vertex& corner : quad) {
      box = {std::min(box.minX, corner.position.x), std::min(box.minY, corner.position.y),
             std::max(box.maxX, corner.position.x), std::max(box.maxY, corner.position.y)};
    }
    return box;
  };
  const Box& moving = batchBoxes_[batch];
  if (!meet(moving, runBoxes_[&run - runs_.data()])) return true;

  const std::vector<DrawList::Batch>& batches = list_->batches();
  const DrawList::Quad* quads = list_->quads().data();
  const DrawList::Batch& mover = batches[batch];
  for (size_t index = run.firstBatch; index != kNoBatch; index = next_[index]) {
    if (!meet(batchBoxes_[index], moving)) continue;
    const DrawList::Batch& passed = batches[index];
    for (const DrawList::Quad* quad = quads + passed.firstQuad; quad != quads + passed.firstQuad + passed.quadCount;
         ++quad) {
      const Box box = boxOf(*quad);
      if (!meet(box, moving)) continue;
      for (const DrawList::Quad* own = quads + mover.firstQuad; own != quads + mover.firstQuad + mover.quadCount;
           ++own) {
        if (++comparisons > kMostComparisons || meet(box, boxOf(*own))) return false;
      }
    }
  }
  return true;
}
