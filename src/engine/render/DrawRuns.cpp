#include "engine/render/DrawRuns.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace {

// How far back a batch looks for one to join, in runs, and how many tests of a quad's box it makes on the way, each
// quad of a batch passed and each pair of quads compared counting one: a frame spends a little here to save a great
// deal in the driver, never the other way round, however its quads lie.
constexpr size_t kRunsLookedBack = 32;
constexpr int kMostTests = 4096;
// Boxes closer than this, in points, may meet once the driver has rounded their corners.
constexpr float kMargin = 0.25F;

}  // namespace

void DrawRuns::plan(const DrawList& list) {
  list_ = &list;
  const std::vector<DrawList::Batch>& batches = list.batches();
  batchCount_ = batches.size();
  batchBoxes_.resize(batchCount_);
  quadBoxes_.resize(list.quads().size());
  next_.assign(batchCount_, kNoBatch);
  runs_.clear();
  runBoxes_.clear();

  for (size_t index = 0; index < batchCount_; ++index) {
    const DrawList::Batch& batch = batches[index];
    Box& box = batchBoxes_[index] = {1e30F, 1e30F, -1e30F, -1e30F};
    for (size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      const DrawList::Quad& corners = list.quads()[quad];
      const Box around{std::min(std::min(corners[0].position.x, corners[1].position.x),
                                std::min(corners[2].position.x, corners[3].position.x)),
                       std::min(std::min(corners[0].position.y, corners[1].position.y),
                                std::min(corners[2].position.y, corners[3].position.y)),
                       std::max(std::max(corners[0].position.x, corners[1].position.x),
                                std::max(corners[2].position.x, corners[3].position.x)),
                       std::max(std::max(corners[0].position.y, corners[1].position.y),
                                std::max(corners[2].position.y, corners[3].position.y))};
      quadBoxes_[quad] = around;
      box = {std::min(box.minX, around.minX), std::min(box.minY, around.minY), std::max(box.maxX, around.maxX),
             std::max(box.maxY, around.maxY)};
    }

    Run* joined = nullptr;
    int tests = 0;
    for (size_t looked = 0; looked < std::min(runs_.size(), kRunsLookedBack); ++looked) {
      Run& run = runs_[runs_.size() - 1 - looked];
      if (run.texture == batch.texture.get() && run.clip == batch.clip &&
          run.quadCount + batch.quadCount <= DrawList::kMaxQuadsPerBatch) {
        joined = &run;
        break;
      }
      if (!passes(index, run, tests)) break;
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

bool DrawRuns::passes(size_t batch, const Run& run, int& tests) const {
  const auto meet = [](const Box& one, const Box& other) {
    return one.minX < other.maxX + kMargin && other.minX < one.maxX + kMargin && one.minY < other.maxY + kMargin &&
           other.minY < one.maxY + kMargin;
  };
  const Box& moving = batchBoxes_[batch];
  if (!meet(moving, runBoxes_[&run - runs_.data()])) return true;

  const std::vector<DrawList::Batch>& batches = list_->batches();
  const DrawList::Batch& mover = batches[batch];
  const Box* ownFirst = quadBoxes_.data() + mover.firstQuad;
  const Box* ownEnd = ownFirst + mover.quadCount;
  for (size_t index = run.firstBatch; index != kNoBatch; index = next_[index]) {
    if (!meet(batchBoxes_[index], moving)) continue;
    const DrawList::Batch& passed = batches[index];
    // Past the tests that a batch may make, it is taken to touch what it has not yet been tested against.
    if ((tests += static_cast<int>(passed.quadCount)) > kMostTests) return false;
    const Box* passedEnd = quadBoxes_.data() + passed.firstQuad + passed.quadCount;
    for (const Box* box = quadBoxes_.data() + passed.firstQuad; box != passedEnd; ++box) {
      if (!meet(*box, moving)) continue;
      for (const Box* own = ownFirst; own != ownEnd; ++own) {
        if (++tests > kMostTests || meet(*box, *own)) return false;
      }
    }
  }
  return true;
}
