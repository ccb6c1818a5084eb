#include <GLES2/gl2.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Changes.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/StageTest.h"

namespace {

constexpr PixelSize kFrameBuffer{960, 720};
// Between bars above and below, and in the middle of the frame buffer.
constexpr Rect kLetterbox{0, 40, 960, 640};
constexpr Rect kInset{60, 30, 840, 560};

// Noise, read afresh from `seed` at each upload; the opaque one has full alpha.
Ref<Texture> createNoise(const char* name, const int& seed, bool opaque) {
  return makeRef<Texture>(
      name, PixelSize{64, 64},
      [&seed, opaque] {
        Image image({64, 64});
        auto state = static_cast<uint32_t>(seed);
        for (size_t index = 0; index < image.pixels.size(); ++index) {
          state = state * 1103515245 + 12345;
          image.pixels[index] = opaque && index % 4 == 3 ? 255 : static_cast<uint8_t>(state >> 24);
        }
        return image;
      },
      opaque);
}

struct Pictures;

// What changes from one frame to the next, in points.
struct Frame {
  float ground = 0;
  bool groundless = false;
  float house = 0;
  float glass = 0;
  // A sign in the far corner, after the ground, which moves by `sign`.
  bool signed_ = false;
  float sign = 0;
  // Beside the sign, in its run, a copy a tenth of its size, which the driver would draw from a smaller level.
  bool smallSign = false;
  float flag = 0;
  bool added = false;
  // The picture added lies over the flag, before it.
  bool addedOnFlag = false;
  bool houseless = false;
  // The glow is drawn before the glass, which it overlaps, rather than after it.
  bool glowFirst = false;
  Rect viewport = kLetterbox;
  Size window{480, 320};
  // The flag's clip, from the left to `clip` and from `clipBottom` up to 300.
  float clip = 400;
  float clipBottom = 0;
  // Before the frame is drawn.
  std::function<void(Renderer&, Pictures&)> before;
};

// A run for each picture, in this order: the ground over the whole window, the sign if there is one, a house, a pane
// of glass of plain colour, a glow added to what lies under it, the picture that may be added, and a flag within a
// clip. All but the sign overlap, and their texels do not fall on pixels.
struct Pictures {
  int houseSeed = 2;
  int seeds = 1;
  Ref<Texture> ground = createNoise("ground", seeds, true);
  Ref<Texture> house = createNoise("house", houseSeed, false);
  Ref<Texture> glow = createNoise("glow", seeds, false);
  Ref<Texture> added = createNoise("added", houseSeed, true);
  Ref<Texture> flag = createNoise("flag", seeds, false);
  Ref<Texture> sign = createNoise("sign", houseSeed, false);

  DrawList listOf(const Frame& frame) const {
    DrawList list;
    list.reset(frame.window);
    const Tint white{Color::White, 255};
    if (!frame.groundless) list.addPicture(ground, {0, 0, 32, 32}, {-3.3F + frame.ground, -2.1F, 487, 325}, {}, white);
    if (frame.signed_) list.addPicture(sign, {0, 0, 32, 32}, {10.3F + frame.sign, 250.6F, 40, 45}, {}, white);
    if (frame.smallSign) list.addPicture(sign, {0, 0, 32, 32}, {60.3F, 250.6F, 4, 4.5F}, {}, white);
    if (!frame.houseless) {
      list.addPicture(house, {0, 0, 32, 32}, {100.2F + frame.house, 80.7F, 120, 90}, {}, white);
      list.addPicture(house, {4, 4, 20, 20}, {300, 150, 60, 60},
                      {.a = 0.955F, .b = -0.296F, .c = 0.296F, .d = 0.955F, .tx = 10, .ty = -5}, white);
    }
    const auto addGlow = [&] {
      list.addPicture(glow, {0, 0, 32, 32}, {180, 120, 90, 70}, {}, {Color::White, 200, Blend::Additive});
    };
    if (frame.glowFirst) addGlow();
    list.addRectangle({150.5F + frame.glass, 100, 200, 120}, {}, {Color::Blue, 128});
    if (!frame.glowFirst) addGlow();
    if (frame.added) list.addPicture(added, {0, 0, 32, 32}, {250, 60, 50, 50}, {}, white);
    if (frame.addedOnFlag) list.addPicture(added, {0, 0, 32, 32}, {380.2F, 170, 15, 20}, {}, white);
    list.pushClip({0, frame.clipBottom, frame.clip, 300 - frame.clipBottom});
    list.addPicture(flag, {0, 0, 16, 32}, {370.4F + frame.flag, 150, 40, 80}, {}, {Color::Red, 230});
    list.popClip();
    return list;
  }
};

// Draws the frames one after another as the window would: whole, or, past the first two, only where each differs
// from the one before, and nothing where nothing does. Gives the frame buffer after each, the runs that each took from
// the still layer and the boxes in which it drew the layer again.
std::vector<Image> drawFrames(Renderer& renderer, const std::vector<Frame>& frames, bool parts, bool keepStill,
                              std::vector<size_t>* stillRuns = nullptr, std::vector<size_t>* stillMends = nullptr) {
  renderer.forgetStill();
  Pictures pictures;
  std::vector<Image> drawn;
  DrawList shown;
  for (size_t index = 0; index < frames.size(); ++index) {
    const Frame& frame = frames[index];
    if (frame.before) frame.before(renderer, pictures);
    if (!keepStill) renderer.forgetStill();
    const DrawList list = pictures.listOf(frame);
    const bool whole = !parts || index < 2 || frame.viewport != frames[index - 1].viewport;
    std::vector<Rect> areas = whole ? std::vector<Rect>{} : changedAreas(shown, list);
    for (Rect& area : areas) area = Renderer::pixelsCovering(area, list.window(), frame.viewport);
    if (whole) {
      renderer.render(list, frame.viewport);
    } else if (!areas.empty()) {
      renderer.render(list, frame.viewport, areas);
    }
    const bool drew = whole || !areas.empty();
    if (stillRuns) stillRuns->push_back(drew ? renderer.lastFrame().stillRuns : 0);
    if (stillMends) stillMends->push_back(drew ? renderer.lastFrame().stillMends : 0);
    drawn.push_back(renderer.read(kFrameBuffer));
    EXPECT_EQ(glGetError(), GL_NO_ERROR) << "frame " << index;
    // Only the window keeps the list that it shows, and with it the pictures that the list holds.
    if (parts) shown = list;
  }
  return drawn;
}

using StillLayerTest = StageTest;

// Frames drawn from the still layer have the pixels of frames drawn whole without it, whatever changes between them.
// The layer holds the runs that drew the same in the frame before, past those that changed, as long as no run that it
// leaves out shares a pixel with one after it that it holds; a run that it holds and that changes in place it keeps,
// drawn again only where the run lay and lies. The glass overlaps the glow and not the flag.
TEST_F(StillLayerTest, FramesDrawnFromTheLayerHaveThePixelsOfFramesDrawnWhole) {
  const OffscreenRenderer driver(kFrameBuffer);
  Renderer& renderer = driver.renderer();
  const Frame same;
  // Another picture takes the house's place, and is likely to get both the place in memory and the driver's name
  // that the house had.
  const Frame replaced{.before = [](Renderer&, Pictures& pictures) {
    pictures.house = nullptr;
    pictures.houseSeed = 7;
    pictures.house = createNoise("house", pictures.houseSeed, false);
  }};
  // The same picture, discarded, comes back with other pixels. The window, which takes a picture to be the same
  // while its list holds it, draws this frame whole only.
  const Frame uploadedAgain{.before = [](Renderer& renderer, Pictures& pictures) {
    renderer.discard(*pictures.house);
    pictures.houseSeed = 7;
  }};
  const Frame otherSize{.window = {500, 320}, .clip = 400 * 500 / 480.F};
  const Frame signed_{.signed_ = true};
  // The sign's run drawn in parts of one level each, then whole, then in parts again.
  const Frame inParts{.signed_ = true, .smallSign = true};
  Frame drawnWhole = inParts;
  drawnWhole.before = [](Renderer& renderer, Pictures&) { renderer.drawLevelsApart(false); };
  Frame inPartsAgain = inParts;
  inPartsAgain.before = [](Renderer& renderer, Pictures&) { renderer.drawLevelsApart(true); };
  struct Case {
    const char* what;
    std::vector<Frame> frames;
    std::vector<size_t> stillRuns;
    // The boxes in which each frame drew the layer again, where they matter.
    std::vector<size_t> stillMends = {};
    bool inAreas = true;
  };
  const Case cases[] = {
      {"nothing changes", {same, same, same}, {0, 5, 5}},
      // The ground covers the viewport: the layer is made again whole.
      {"the first run changes", {same, same, {.ground = 1}, {.ground = 1}}, {0, 5, 0, 5}, {0, 0, 0, 0}},
      // The layer keeps the glass as it now is, drawn again where it lay and where it lies, and the glow after it
      // that overlaps it.
      {"a run in the middle changes", {same, same, {.glass = 0.5F}, {.glass = 0.5F}}, {0, 5, 5, 5}, {0, 0, 1, 0}},
      {"a run in the middle keeps changing, the flag after it held",
       {same, same, {.glass = 0.5F}, {.glass = 1}, {.glass = 1.5F}},
       {0, 5, 5, 5, 5},
       {0, 0, 1, 1, 1}},
      {"a changing run moves onto the flag held after it",
       {same, same, {.glass = 0.5F}, {.glass = 25}, {.glass = 25}},
       {0, 5, 5, 5, 5},
       {0, 0, 1, 1, 0}},
      {"a held run comes before another that it overlaps",
       {same, same, {.glowFirst = true}, {.glowFirst = true}, same},
       {0, 5, 4, 5, 4}},
      {"the last run changes", {same, same, {.flag = 1}, {.flag = 2}, {.flag = 2}}, {0, 5, 5, 5, 5}, {0, 0, 1, 1, 0}},
      // Both house pictures are one run, whose box the glass, the glow and the flag after it reach, and the ground
      // before it.
      {"the first run after the ground changes",
       {same, same, {.house = 0.5F}, {.house = 0.5F}},
       {0, 5, 5, 5},
       {0, 0, 1, 0}},
      {"two runs far apart change together",
       {signed_, signed_, {.signed_ = true, .sign = 1, .flag = 1}, {.signed_ = true, .sign = 1, .flag = 1}},
       {0, 6, 6, 6},
       {0, 0, 2, 0}},
      // The glass and the flag change in place in the same frame, the flag onto the glass before it, and then the glass
      // alone: the layer keeps both, drawn again where each lay and lies.
      {"two runs change in place, one onto the other",
       {same,
        same,
        {.glass = 0.5F},
        {.glass = 1, .flag = -30},
        {.glass = 1.5F, .flag = -30},
        {.glass = 1.5F, .flag = -30}},
       {0, 5, 5, 5, 5, 5},
       {0, 0, 1, 2, 1, 0}},
      // The house changes in place under a picture added after it, which the layer takes over it in the next frame.
      {"a run changes in place under one added after it",
       {same, same, {.house = 0.5F, .added = true}, {.house = 1, .added = true}, {.house = 1, .added = true}},
       {0, 5, 5, 6, 6},
       {0, 0, 1, 1, 0}},
      // The same quads drawn whole round a few pixels otherwise than in parts: the layer draws the run again.
      {"a run drawn in parts is drawn whole",
       {inParts, inParts, drawnWhole, drawnWhole, inPartsAgain},
       {0, 6, 6, 6, 6},
       {0, 0, 1, 0, 1}},
      // The picture added overlaps the flag after it, which the layer lets go and takes back once both are as before.
      {"a run added before a held one drops it",
       {same, same, {.addedOnFlag = true}, {.addedOnFlag = true}},
       {0, 5, 4, 6},
       {0, 0, 1, 0}},
      // Nothing opaque lies under the house: where it lay, the layer is first cleared.
      {"a run changes over nothing opaque",
       {{.groundless = true},
        {.groundless = true},
        {.groundless = true, .house = 0.5F},
        {.groundless = true, .house = 0.5F}},
       {0, 4, 4, 4},
       {0, 0, 1, 0}},
      {"a run changes in a viewport inset in the frame buffer",
       {{.viewport = kInset},
        {.viewport = kInset},
        {.house = 0.5F, .viewport = kInset},
        {.house = 0.5F, .viewport = kInset}},
       {0, 5, 5, 5},
       {0, 0, 1, 0}},
      // Drawn in areas from the layer, with the glow reaching below the flag's clip, the last scissor set: the copy
      // into each area must not keep to it.
      {"a run in the middle keeps changing",
       {{.glass = 1, .clipBottom = 150},
        {.glass = 2, .clipBottom = 150},
        {.glass = 3, .clipBottom = 150},
        {.glass = 4, .clipBottom = 150}},
       {0, 3, 3, 3}},
      {"the last run keeps changing", {{.flag = 1}, {.flag = 2}, {.flag = 3}, {.flag = 4}}, {0, 4, 4, 4}},
      {"a run is added", {same, same, {.added = true}, {.added = true}}, {0, 5, 5, 6}},
      {"a run is removed", {same, same, {.houseless = true}, {.houseless = true}}, {0, 5, 4, 4}, {0, 0, 1, 0}},
      {"a picture is replaced", {same, same, replaced, same}, {0, 5, 2, 5}},
      {"a picture is uploaded again", {same, same, uploadedAgain, same}, {0, 5, 2, 5}, {}, false},
      {"the viewport changes", {same, same, {.viewport = kInset}, {.viewport = kInset}}, {0, 5, 0, 5}},
      {"the clip changes", {same, same, {.clip = 390}, {.clip = 390}}, {0, 5, 4, 5}},
      // Of another size in points, in the same viewport, with a clip that lands on the same pixels.
      {"the list's size changes", {same, same, otherSize, otherSize}, {0, 5, 0, 5}},
  };
  for (const auto& [what, frames, stillRuns, stillMends, inAreas] : cases) {
    const std::vector<Image> whole = drawFrames(renderer, frames, false, false);
    for (const bool parts : {false, true}) {
      if (parts && !inAreas) continue;
      const char* how = parts ? "in the window's areas" : "whole";
      std::vector<size_t> held;
      std::vector<size_t> mends;
      const std::vector<Image> drawn = drawFrames(renderer, frames, parts, true, &held, &mends);
      for (size_t index = 0; index < frames.size(); ++index) {
        const std::vector<uint8_t>& pixels = drawn[index].pixels;
        const std::vector<uint8_t>& wholePixels = whole[index].pixels;
        if (pixels == wholePixels) continue;
        size_t differing = 0;
        for (size_t byte = 0; byte < pixels.size(); ++byte) differing += pixels[byte] != wholePixels[byte];
        ADD_FAILURE() << what << ", frame " << index << " drawn " << how << ": " << differing << " bytes differ";
      }
      if (!parts) {
        EXPECT_EQ(held, stillRuns) << what;
        if (!stillMends.empty()) {
          EXPECT_EQ(mends, stillMends) << what;
        }
      }
    }
  }
}

// A frame draws again only the runs that the still layer does not hold, none where nothing changed, and draws the
// layer again only where held runs changed, whole and within the window's areas alike.
TEST_F(StillLayerTest, AFrameDrawsOnlyTheRunsThatTheLayerDoesNotHold) {
  const OffscreenRenderer driver(kFrameBuffer);
  Renderer& renderer = driver.renderer();
  const Pictures pictures;
  const auto drawCalls = [&](const Frame& frame) {
    renderer.render(pictures.listOf(frame), frame.viewport);
    return std::pair(renderer.lastFrame().drawCalls, renderer.lastFrame().stillRuns);
  };
  // The second frame draws every run into the layer. Where the flag changes, the layer is drawn again within its box
  // alone: filled with the clear colour, then the ground, the house and the flag as it now is, the runs that reach the
  // box; the glass and the glow do not.
  const std::tuple<Frame, size_t, size_t> frames[] = {
      {{}, 5, 0},
      {{}, 5, 5},
      {{}, 0, 5},
      {{.flag = 1}, 4, 5},
      {{.flag = 2}, 4, 5},
      {{.flag = 2}, 0, 5},
      // The glass changes: within its box the layer draws the ground, the house, the glass and the glow over it.
      {{.glass = 1, .flag = 2}, 5, 5},
      {{.glass = 2, .flag = 2}, 5, 5},
      // Across the whole viewport the layer is made again instead, and holds nothing, as every run lies over the
      // ground that it leaves out.
      {{.ground = 1, .glass = 2, .flag = 2}, 5, 0},
  };
  for (size_t index = 0; index < std::size(frames); ++index) {
    const auto& [frame, calls, still] = frames[index];
    EXPECT_EQ(drawCalls(frame), std::pair(calls, still)) << "frame " << index;
  }

  // In the window's areas the flag too is drawn again within its box in the layer, and nothing over the copy.
  renderer.forgetStill();
  for (int frame = 0; frame < 2; ++frame) renderer.render(pictures.listOf({.flag = 2}), kLetterbox);
  const DrawList before = pictures.listOf({.flag = 3});
  renderer.render(before, kLetterbox);
  const DrawList after = pictures.listOf({.flag = 4});
  std::vector<Rect> areas = changedAreas(before, after);
  ASSERT_EQ(areas.size(), 1);
  areas.front() = Renderer::pixelsCovering(areas.front(), after.window(), kLetterbox);
  renderer.render(after, kLetterbox, areas);
  EXPECT_EQ(std::pair(renderer.lastFrame().drawCalls, renderer.lastFrame().stillRuns), std::pair(size_t{4}, size_t{5}));
}

// Drawing only the window's small areas, the layer takes the ground, which covers the viewport, only once the areas
// drawn have paid for it, pixel for pixel, and then the other runs that stay as they are, one by one as they are paid
// for; the frames keep the pixels of the frame drawn whole.
TEST_F(StillLayerTest, TheWindowsAreasPayForWhatTheLayerTakes) {
  const OffscreenRenderer driver(kFrameBuffer);
  Renderer& renderer = driver.renderer();
  const Pictures pictures;
  DrawList shown = pictures.listOf({});
  renderer.render(shown, kLetterbox);
  double areaPixels = 0;
  std::vector<double> paid;
  std::vector<size_t> stillRuns;
  for (int frame = 1; frame <= 120; ++frame) {
    const DrawList list = pictures.listOf({.flag = frame % 2 == 0 ? 0.F : 1.F});
    std::vector<Rect> areas = changedAreas(shown, list);
    for (Rect& area : areas) {
      area = Renderer::pixelsCovering(area, list.window(), kLetterbox);
      areaPixels += area.size.width * area.size.height;
    }
    renderer.render(list, kLetterbox, areas);
    paid.push_back(areaPixels);
    stillRuns.push_back(renderer.lastFrame().stillRuns);
    shown = list;
  }
  EXPECT_TRUE(std::ranges::is_sorted(stillRuns));
  EXPECT_EQ(stillRuns.back(), 4);
  const auto first = std::ranges::find_if(stillRuns, [](size_t held) { return held > 0; });
  ASSERT_NE(first, stillRuns.end());
  EXPECT_GE(paid[first - stillRuns.begin()], 960.0 * 640.0);
  EXPECT_LT(paid[first - stillRuns.begin() - 1], 960.0 * 640.0);
  const Image parts = renderer.read(kFrameBuffer);
  renderer.forgetStill();
  renderer.render(shown, kLetterbox);
  EXPECT_EQ(renderer.read(kFrameBuffer).pixels, parts.pixels);
}

// A driver without OpenGL ES 3.1 or either extension that the layer needs keeps none and draws every frame whole. The
// driver reads what it is told to leave out once a process, so each case runs this test again in a process of its own.
TEST_F(StillLayerTest, WithoutWhatTheLayerNeedsEveryFrameIsDrawnWhole) {
  const char* kLeftOut[] = {"MESA_GLES_VERSION_OVERRIDE", "MESA_EXTENSION_OVERRIDE"};
  if (std::ranges::any_of(kLeftOut, [](const char* variable) { return std::getenv(variable) != nullptr; })) {
    const OffscreenRenderer driver(kFrameBuffer);
    std::vector<size_t> held;
    const std::vector<Image> drawn = drawFrames(driver.renderer(), {{}, {}, {}}, false, true, &held);
    EXPECT_EQ(held, std::vector<size_t>(3, 0));
    EXPECT_EQ(drawn[2].pixels, drawn[0].pixels);
    return;
  }
  const char* cases[] = {"MESA_GLES_VERSION_OVERRIDE=2.0", "MESA_GLES_VERSION_OVERRIDE=3.0",
                         "MESA_EXTENSION_OVERRIDE=-GL_MESA_framebuffer_flip_y",
                         "MESA_EXTENSION_OVERRIDE=-GL_EXT_texture_format_BGRA8888"};
  for (const char* leftOut : cases) {
    // Without the shards' variables, which would have the process run another part of the tests.
    std::vector<std::string> variables{leftOut};
    for (char** variable = environ; *variable; ++variable) {
      if (!std::string_view(*variable).starts_with("GTEST_")) variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string words[] = {"/proc/self/exe",
                           "--gtest_filter=StillLayerTest.WithoutWhatTheLayerNeedsEveryFrameIsDrawnWhole"};
    char* arguments[] = {words[0].data(), words[1].data(), nullptr};

    std::array<int, 2> output{};
    ASSERT_EQ(pipe(output.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, arguments[0], &actions, nullptr, arguments, environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string said;
    std::array<char, 4096> chunk{};
    for (ssize_t got = 0; (got = read(output[0], chunk.data(), chunk.size())) > 0;) said.append(chunk.data(), got);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << leftOut << ":\n" << said;
    EXPECT_THAT(said, testing::HasSubstr("[  PASSED  ] 1 test.")) << leftOut;
  }
}

}  // namespace
