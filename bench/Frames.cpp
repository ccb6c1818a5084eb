// What one frame costs. Each benchmark reports the median and the 99th percentile of its frames, as a stutter hides in
// a mean, and the quads, batches and draw calls that a frame draws.
//
//   bench [--frames=N] [--troops=N,N...] [--leave-out=PATTERN] [--whole] [benchmark's own flags]
//
// `--frames` sets how many frames each benchmark times (1,200; 300 where they are drawn), `--troops` the sizes of the
// battle (300, 600, 1,200, 2,400 and 4,800). `--leave-out` has the two replays draw their frames without the batches
// whose picture's file name holds a match of the pattern (an ECMAScript regular expression): what a kind of picture
// costs to draw is then the difference. Frames drawn one after another start from the renderer's still layer, as
// the window's do; `--whole` has the renderer forget it before each timed frame, so that every run is drawn. The limit
// always draws its picture. A short run suits valgrind, which counts the instructions of the timed frames alone when
// told to collect only within `measuredFrame` (bench/instructions does so).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Fortress.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawRuns.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace {

constexpr PixelSize kWindow{960, 640};

struct Settings {
  int frames = 1200;
  int renderedFrames = 300;
  std::vector<int> troops{300, 600, 1200, 2400, 4800};
  // The battle that is also drawn: drawing is slow in software, so only one size, the first of --troops if given.
  int renderedTroops = 600;
  // The pictures that the replays leave out, if any.
  std::optional<std::regex> leftOut;
  // Whether drawn frames forget the still layer first.
  bool whole = false;
};

// FNV-1a, 32 bits, so that a counter holds it exactly.
struct Digest {
  void add(const void* data, size_t size) {
    for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) value = (value ^ byte) * 16777619U;
  }
  void add(const DrawList& list) {
    add(list.quads().data(), list.quads().size() * sizeof(DrawList::Quad));
    for (const DrawList::Batch& batch : list.batches()) {
      if (batch.texture) add(batch.texture->getName().data(), batch.texture->getName().size());
      add(&batch.clip, sizeof batch.clip);
      add(&batch.quadCount, sizeof batch.quadCount);
    }
  }
  uint32_t value = 2166136261U;
};

// `prepare` is not timed. `frame` gives the draw list that it has made or drawn, and the runs that the renderer makes
// of it are counted as well (`draws`), and, where a renderer is given, the runs that it took from its still layer and
// the draw calls that it made (`calls`: a run of several levels is drawn in parts, and a held run not at all). The
// digest of all the draw lists shows whether a change to the code has changed what the frames draw.
void timeFrames(benchmark::State& state, auto prepare, auto frame, const Renderer* renderer = nullptr) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> milliseconds;
  size_t quads = 0;
  size_t batches = 0;
  size_t draws = 0;
  size_t stillRuns = 0;
  size_t calls = 0;
  DrawRuns runs;
  Digest digest;
  for ([[maybe_unused]] auto iteration : state) {
    prepare();
    const auto start = Clock::now();
    const DrawList& list = frame();
    const std::chrono::duration<double> seconds = Clock::now() - start;
    state.SetIterationTime(seconds.count());
    milliseconds.push_back(seconds.count() * 1000);
    quads += list.quads().size();
    batches += list.batches().size();
    runs.plan(list);
    draws += runs.runs().size();
    if (renderer) {
      stillRuns += renderer->lastFrame().stillRuns;
      calls += renderer->lastFrame().drawCalls;
    }
    digest.add(list);
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["quads"] = {static_cast<double>(quads), benchmark::Counter::kAvgIterations};
  state.counters["batches"] = {static_cast<double>(batches), benchmark::Counter::kAvgIterations};
  state.counters["draws"] = {static_cast<double>(draws), benchmark::Counter::kAvgIterations};
  if (renderer) {
    state.counters["still"] = {static_cast<double>(stillRuns), benchmark::Counter::kAvgIterations};
    state.counters["calls"] = {static_cast<double>(calls), benchmark::Counter::kAvgIterations};
  }
  state.counters["list_digest"] = digest.value;
}

void timeFrames(benchmark::State& state, auto frame) {
  timeFrames(
      state, [] {}, frame);
}

// Everything that one timed frame of game and scene walk does. Not inlined, so that valgrind can be told to count
// within it alone.
[[gnu::noinline]] const DrawList& measuredFrame(Fortress& fortress) {
  fortress.step();
  return Director::getInstance()->draw();
}

// Drawing a list and waiting for the driver to finish it; not inlined either, for the same reason.
[[gnu::noinline]] const DrawList& rasterise(const OffscreenRenderer& screen, const DrawList& list) {
  screen.renderer().render(list, {0, 0, kWindow.width, kWindow.height});
  screen.renderer().finish();
  return list;
}

// The list without the batches of the pictures left out, made before the frame is timed; the list itself when none
// is.
const DrawList& withoutLeftOut(const DrawList& list, const std::optional<std::regex>& leftOut, DrawList& kept) {
  if (!leftOut) return list;
  kept.reset(list.window());
  for (const DrawList::Batch& batch : list.batches()) {
    if (batch.texture && std::regex_search(batch.texture->getName(), *leftOut)) continue;
    kept.pushClip(batch.clip);
    for (size_t quad = batch.firstQuad; quad != batch.firstQuad + batch.quadCount; ++quad) {
      kept.addQuad(batch.texture.get(), list.quads()[quad]);
    }
    kept.popClip();
  }
  return kept;
}

// Hands the frame's pictures to the driver and has it compile its shaders, which the first frame drawn would pay for,
// and those that later frames could meet, as the window has them compiled before play.
void prime(const OffscreenRenderer& screen, const DrawList& list) {
  screen.renderer().warmUp();
  screen.renderer().render(list, {0, 0, kWindow.width, kWindow.height});
  screen.renderer().finish();
}

// Logic, scene walk and batching.
void BM_BattleFrame(benchmark::State& state) {
  Fortress fortress;
  fortress.besiege(static_cast<int>(state.range(0)));
  timeFrames(
      state, [&]() -> auto& { return measuredFrame(fortress); });
}

// The same, and drawing it.
void BM_BattleRendered(benchmark::State& state) {
  const OffscreenRenderer screen(kWindow);
  screen.renderer().warmUp();
  Fortress fortress;
  fortress.besiege(static_cast<int>(state.range(0)));
  timeFrames(
      state, [&]() -> auto& { return rasterise(screen, measuredFrame(fortress)); });
}

// Only the drawing, of the same frames: what no change to the game can save.
void BM_BattleReplay(benchmark::State& state, const Settings& settings) {
  const auto& leftOut = settings.leftOut;
  const OffscreenRenderer screen(kWindow);
  Fortress fortress;
  fortress.besiege(static_cast<int>(state.range(0)));
  DrawList kept;
  prime(screen, withoutLeftOut(measuredFrame(fortress), leftOut, kept));
  const DrawList* list = nullptr;
  timeFrames(
      state,
      [&] {
        list = &withoutLeftOut(measuredFrame(fortress), leftOut, kept);
        if (settings.whole) screen.renderer().forgetStill();
      },
      [&]() -> auto& { return rasterise(screen, *list); }, &screen.renderer());
}

void BM_HomeFrame(benchmark::State& state) {
  Fortress fortress;
  fortress.showAtHome();
  timeFrames(
      state, [&]() -> auto& { return measuredFrame(fortress); });
}

// Only the drawing of the home's frames.
void BM_HomeReplay(benchmark::State& state, const Settings& settings) {
  const auto& leftOut = settings.leftOut;
  const OffscreenRenderer screen(kWindow);
  Fortress fortress;
  fortress.showAtHome();
  DrawList kept;
  prime(screen, withoutLeftOut(measuredFrame(fortress), leftOut, kept));
  const DrawList* list = nullptr;
  timeFrames(
      state,
      [&] {
        list = &withoutLeftOut(measuredFrame(fortress), leftOut, kept);
        if (settings.whole) screen.renderer().forgetStill();
      },
      [&]() -> auto& { return rasterise(screen, *list); }, &screen.renderer());
}

// The least that a frame can cost: the window covered once by one baked picture, a texel to a pixel, through the same
// renderer and shader. The frames above are judged against it.
void BM_DrawLimit(benchmark::State& state) {
  const OffscreenRenderer screen(kWindow);
  const Fortress fortress;
  Texture* picture = TextureCache::getInstance()->load("loading.jpg");
  if (!picture) return state.SkipWithError("no loading.jpg: build the assets");
  const Size window = Director::getInstance()->getWinSize();
  const Size oneTexelAPixel = Size(kWindow.width, kWindow.height) * (1 / kPixelsPerPoint);
  DrawList list;
  list.reset(window);
  list.addPicture(picture, {{}, oneTexelAPixel}, {{}, window}, {}, {Color::White, 255});
  prime(screen, list);
  // Every frame is the same, which the still layer would otherwise copy.
  timeFrames(
      state, [&] { screen.renderer().forgetStill(); }, [&]() -> auto& { return rasterise(screen, list); },
      &screen.renderer());
}

bool parseCount(std::string_view text, int& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc{} && end == text.data() + text.size() && count > 0;
}

// Takes out the flags of ours and leaves benchmark's own. False on a flag of ours that does not parse.
bool takeSettings(int& argc, char** argv, Settings& settings) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--frames=")) {
      int frames = 0;
      if (!parseCount(argument.substr(9), frames)) return false;
      settings.frames = settings.renderedFrames = frames;
    } else if (argument.starts_with("--troops=")) {
      settings.troops.clear();
      std::string_view list = argument.substr(9);
      while (true) {
        const size_t comma = list.find(',');
        if (!parseCount(list.substr(0, comma), settings.troops.emplace_back())) return false;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
      }
      settings.renderedTroops = settings.troops.front();
    } else if (argument.starts_with("--leave-out=")) {
      try {
        settings.leftOut.emplace(std::string(argument.substr(12)));
      } catch (const std::regex_error& error) {
        std::fprintf(stderr, "bench: --leave-out: %s\n", error.what());
        return false;
      }
    } else if (argument == "--whole") {
      settings.whole = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  return true;
}

void registerAll(const Settings& settings) {
  const auto frameBenchmark = [](const char* name, auto function, int frames) {
    return benchmark::RegisterBenchmark(name, function)
        ->Iterations(frames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  auto* battle = frameBenchmark("BM_BattleFrame", BM_BattleFrame, settings.frames);
  for (const int troops : settings.troops) battle->Arg(troops);
  frameBenchmark("BM_BattleRendered", BM_BattleRendered, settings.renderedFrames)->Arg(settings.renderedTroops);
  frameBenchmark(
      "BM_BattleReplay", [&settings](benchmark::State& state) { BM_BattleReplay(state, settings); },
      settings.renderedFrames)
      ->Arg(settings.renderedTroops);
  frameBenchmark("BM_HomeFrame", BM_HomeFrame, settings.frames);
  frameBenchmark(
      "BM_HomeReplay", [&settings](benchmark::State& state) { BM_HomeReplay(state, settings); },
      settings.renderedFrames);
  frameBenchmark("BM_DrawLimit", BM_DrawLimit, settings.renderedFrames);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!takeSettings(argc, argv, settings)) {
    std::fputs("usage: bench [--frames=N] [--troops=N,N...] [--leave-out=PATTERN] [--whole] [benchmark's flags]\n",
               stderr);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  registerAll(settings);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
