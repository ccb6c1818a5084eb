// What one frame costs. Each benchmark reports the median and the 99th percentile of its frames, as a stutter hides in
// a mean.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/Fortress.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kFrames = 1200;
constexpr int kRenderedFrames = 300;
constexpr PixelSize kWindow{960, 640};

// `prepare` is not timed. `frame` gives the draw list that it has made or drawn.
void timeFrames(benchmark::State& state, auto prepare, auto frame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> milliseconds;
  size_t quads = 0;
  size_t batches = 0;
  for ([[maybe_unused]] auto iteration : state) {
    prepare();
    const auto start = Clock::now();
    const DrawList& list = frame();
    const std::chrono::duration<double> seconds = Clock::now() - start;
    state.SetIterationTime(seconds.count());
    milliseconds.push_back(seconds.count() * 1000);
    quads += list.quads().size();
    batches += list.batches().size();
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["quads"] = {static_cast<double>(quads), benchmark::Counter::kAvgIterations};
  state.counters["batches"] = {static_cast<double>(batches), benchmark::Counter::kAvgIterations};
}

void timeFrames(benchmark::State& state, auto frame) {
  timeFrames(
      state, [] {}, frame);
}

const DrawList& play(Fortress& fortress) {
  fortress.step();
  return Director::getInstance()->draw();
}

const DrawList& rasterise(const OffscreenRenderer& screen, const DrawList& list) {
  screen.renderer().render(list, {0, 0, kWindow.width, kWindow.height});
  screen.renderer().finish();
  return list;
}

// Logic, scene walk and batching.
void BM_BattleFrame(benchmark::State& state) {
  Fortress fortress;
  fortress.besiege(static_cast<int>(state.range(0)));
  timeFrames(
      state, [&]() -> auto& { return play(fortress); });
}

// The same, and drawing it.
void BM_BattleRendered(benchmark::State& state) {
  const OffscreenRenderer screen(kWindow);
  Fortress fortress;
  fortress.besiege(static_cast<int>(state.range(0)));
  timeFrames(
      state, [&]() -> auto& { return rasterise(screen, play(fortress)); });
}

// Only the drawing, of the same frames: what no change to the game can save.
void BM_BattleReplay(benchmark::State& state) {
  const OffscreenRenderer screen(kWindow);
  Fortress fortress;
  fortress.besiege(static_cast<int>(state.range(0)));
  const DrawList* list = nullptr;
  timeFrames(
      state, [&] { list = &play(fortress); }, [&]() -> auto& { return rasterise(screen, *list); });
}

void BM_HomeFrame(benchmark::State& state) {
  Fortress fortress;
  fortress.showAtHome();
  timeFrames(
      state, [&]() -> auto& { return play(fortress); });
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Arg(600)->Arg(2400)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleRendered)->Arg(600)->Iterations(kRenderedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleReplay)->Arg(600)->Iterations(kRenderedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
