#include <gmock/gmock.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

#include "engine/core/Assets.h"
#include "engine/render/Changes.h"
#include "engine/render/DrawRuns.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

namespace {

struct Clip : Node {
  explicit Clip(const Rect& area) : rect(area) {}
  std::optional<Rect> getClipRect() const override { return rect; }
  Rect rect;
};

struct ClippedSprite : Sprite {
  explicit ClippedSprite(const Rect& area) : rect(area) {}
  std::optional<Rect> getClipRect() const override { return rect; }
  Rect rect;
};

// 40 points square: red over green on the left, blue over white on the right.
Sprite* createQuarters(bool opaque = false) {
  Texture* texture = make<Texture>(
      "quarters", PixelSize{80, 80},
      [] {
        constexpr Color kQuarters[2][2] = {{Color::Red, Color::Blue}, {Color::Green, Color::White}};
        Image image({80, 80});
        for (int i = 0; i < 80 * 80; ++i) {
          const Color color = kQuarters[i / 80 / 40][i % 80 / 40];
          std::ranges::copy(std::array<uint8_t, 4>{color.r, color.g, color.b, 255}, image.at(i % 80, i / 80));
        }
        return image;
      },
      opaque);
  return Sprite::create(SpriteFrame::create(texture, {0, 0, 40, 40}));
}

using DrawingTest = StageTest;

TEST_F(DrawingTest, PixelsLandWhereTheSceneSays) {
  scene->add(createQuarters(), {50, 50});
  scene->add(createQuarters(), {150, 50})->setFlipX(true);
  scene->add(createQuarters(), {250, 50})->setRotation(90);

  Node* faded = scene->add(Node::create(), {350, 50});
  faded->setCascadeOpacity(true);
  faded->setOpacity(128);
  faded->add(createQuarters(), {});

  scene->add(ColorLayer::create(Color::Green, 255, {40, 40}), {430, 30});
  scene->add(createQuarters(), {450, 50})->setBlend(Blend::Additive);

  Node* inner = scene->add(make<Clip>(Rect{0, 200, 100, 100}), {})->add(make<Clip>(Rect{50, 200, 100, 100}), {});
  inner->addChild(ColorLayer::create(Color::Yellow));

  scene->add(ProgressTimer::create(createQuarters()), {550, 50})->setPercentage(25);
  scene->add(Label::create("一", 100, Color::Red), {700, 300});
  scene->add(ColorLayer::create(Color::Blue, 255, {100, 100}), {650, 250}, -1);

  // A texture known to be opaque is still blended where it is faded or added, and where its pixels break the promise.
  Node* fadedOpaque = scene->add(Node::create(), {350, 450});
  fadedOpaque->setCascadeOpacity(true);
  fadedOpaque->setOpacity(128);
  fadedOpaque->add(createQuarters(true), {});
  scene->add(ColorLayer::create(Color::Green, 255, {40, 40}), {430, 430});
  scene->add(createQuarters(true), {450, 450})->setBlend(Blend::Additive);
  Texture* clear = make<Texture>(
      "clear", PixelSize{80, 80},
      [] {
        return Image({80, 80});
      },
      true);
  scene->add(ColorLayer::create(Color::Blue, 255, {40, 40}), {30, 430});
  scene->add(Sprite::create(SpriteFrame::create(clear, {0, 0, 40, 40})), {50, 450});

  const std::tuple<Point, Color, const char*> probes[] = {
      {{40, 60}, Color::Red, "top left"},
      {{60, 40}, Color::White, "bottom right"},
      {{140, 60}, Color::Blue, "flipped"},
      {{260, 60}, Color::Red, "turned clockwise"},
      {{340, 60}, {128, 0, 0}, "cascaded opacity"},
      {{440, 60}, Color::Yellow, "additive"},
      {{75, 250}, Color::Yellow, "inside both clips"},
      {{25, 250}, Color::Black, "outside the inner clip"},
      {{125, 250}, Color::Black, "outside the outer clip"},
      {{560, 60}, Color::Blue, "swept quarter"},
      {{560, 40}, Color::Black, "unswept quarter"},
      {{700, 301}, Color::Red, "ink"},
      {{700, 330}, Color::Blue, "negative z behind the text"},
      {{340, 460}, {128, 0, 0}, "opaque texture, cascaded opacity"},
      {{440, 460}, Color::Yellow, "opaque texture, additive"},
      {{50, 450}, Color::Blue, "a texture said to be opaque that is not"},
  };
  const Image image = OffscreenRenderer({960, 640}).screenshot();
  for (const auto& [place, color, what] : probes) {
    const uint8_t* pixel = image.at(static_cast<int>(place.x), 639 - static_cast<int>(place.y));
    EXPECT_THAT(std::vector(pixel, pixel + 3), testing::ElementsAre(color.r, color.g, color.b)) << what;
  }
}

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A text far longer than its texture, as a server may send, paints just what the texture holds: the same pixels as a
// text that ends within reach, down to the line and the glyph that the texture's edge cuts.
TEST_F(DrawingTest, ATextLongerThanItsTexturePaintsWhatTheTextureHolds) {
  // Glyphs of 40 pixels on a line, the 26th of which the edge cuts.
  Font* font = Font::ofSize(40);
  Image cut({1020, 50});
  font->paint(font->breakLines(repeated("长", 20'000), 0).front(), cut, 0, 0);
  Image whole({1040, 50});
  font->paint(font->breakLines(repeated("长", 26), 0).front(), whole, 0, 0);
  for (int row = 0; row < 50; ++row) {
    ASSERT_TRUE(std::equal(cut.at(0, row), cut.at(0, row) + 4 * 1020, whole.at(0, row))) << "row " << row;
  }

  // Lines of 47 pixels in a box of 270, the sixth of which it cuts: as the top of the first six lines whole.
  const auto paint = [](Label* label) {
    runningScene()->removeAllChildren();
    runningScene()->add(label, {480, 320})->setColor(Color::Red);
    Image pixels;
    Director::getInstance()->draw().batches().front().texture->readOnUpload(
        {.read = [&](Texture&, int, const Image& image) { pixels = image; }});
    OffscreenRenderer({960, 640}).screenshot();
    return pixels;
  };
  const Image boxed = paint(Label::create(repeated("长", 20'000), 20, {270, 135}, Align::Left));
  const Image sixLines = paint(Label::create(repeated("长", 13 * 6), 20, {270, 0}, Align::Left));
  ASSERT_EQ(boxed.size, (PixelSize{540, 270}));
  ASSERT_EQ(sixLines.size, (PixelSize{540, 282}));
  EXPECT_TRUE(std::equal(boxed.pixels.begin(), boxed.pixels.end(), sixLines.pixels.begin()));
}

TEST_F(DrawingTest, SpritesOfOneTextureShareABatchAndOffScreenOnesAreDropped) {
  SpriteFrame* frame = createQuarters()->getFrame();
  for (int i = 0; i < 20; ++i) {
    scene->add(Sprite::create(frame), {i * 100, 50})->setBlend(i % 2 == 0 ? Blend::Normal : Blend::Additive);
  }
  const DrawList& list = Director::getInstance()->draw();
  EXPECT_EQ(list.quads().size(), 10);
  EXPECT_EQ(list.batches().size(), 1);
}

// A node without children, the most common in a walk, still ends its clip before its siblings, drawn or not.
TEST_F(DrawingTest, AClipEndsWithTheNodeThatCutsToIt) {
  SpriteFrame* frame = createQuarters()->getFrame();
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "drawn" : "faded out");
    scene->removeAllChildren();
    auto* clipped = scene->add(make<ClippedSprite>(Rect{0, 0, 100, 100}), {50, 50});
    clipped->setFrame(frame);
    clipped->setOpacity(shown ? 255 : 0);
    scene->add(Sprite::create(frame), {300, 300});

    const DrawList& list = Director::getInstance()->draw();
    ASSERT_EQ(list.batches().size(), shown ? 2 : 1);
    EXPECT_EQ(list.batches().front().clip, (shown ? Rect{0, 0, 100, 100} : Rect{{}, list.window()}));
    EXPECT_EQ(list.batches().back().clip, (Rect{{}, list.window()}));
  }
}

TEST_F(DrawingTest, EvictionSparesPinnedFramesAndLiveSprites) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  loadCommonSheets();
  cache->pin("warn.png");
  const Sprite* spinner = scene->add(Sprite::create("wait.png"), winCenter());
  cache->removeUnused();
  EXPECT_FALSE(cache->isSheetLoaded("ui/dialog.plist"));
  EXPECT_FALSE(cache->find("girl.png"));
  EXPECT_TRUE(cache->find("warn.png"));

  TextureCache::getInstance()->remove(spinner->getTexture()->getName());
  EXPECT_EQ(Director::getInstance()->draw().quads().size(), 1);
}

TEST_F(DrawingTest, PicturesThatWaitToBeDrawnGoToTheDriverInTheirFirstFrame) {
  OffscreenRenderer driver({960, 640});
  TextureCache* cache = TextureCache::getInstance();
  cache->preloadInto(&driver.renderer(), [](std::string_view file) { return file.starts_with("soldiers/"); });
  const Texture* loaded = cache->load("logo.png");
  const Texture* waiting = cache->load("soldiers/plane.png");
  cache->preloadInto(nullptr);
  EXPECT_TRUE(loaded->isUploaded());
  EXPECT_FALSE(waiting->isUploaded());

  scene->add(Sprite::create("soldiers/plane.png"), winCenter());
  // The frame that hands the sheet over already shows it: nothing drawn before the upload would leave it blank.
  const Image first = driver.screenshot();
  EXPECT_TRUE(waiting->isUploaded());
  bool shown = false;
  for (size_t pixel = 0; pixel < first.pixels.size(); pixel += 4) {
    shown = shown || first.pixels[pixel] != 0 || first.pixels[pixel + 1] != 0 || first.pixels[pixel + 2] != 0;
  }
  EXPECT_TRUE(shown);
}

TEST_F(DrawingTest, ParticlesAreEmittedAndTheirSystemRemovesItself) {
  const Weak<ParticleSystem> system = scene->add(ParticleSystem::create("sfx/buildParticle.plist"), winCenter());
  system->setDuration(0.5F);
  system->setRemovedWhenFinished(true);
  seconds(0.3F);
  EXPECT_GT(Director::getInstance()->draw().quads().size(), 0);
  seconds(5);
  EXPECT_FALSE(system);
}

// The systems of one file share what it says, but a change to one is its own.
TEST_F(DrawingTest, AChangeToOneParticleSystemLeavesTheOthersOfItsFile) {
  const auto add = [&] {
    const Weak<ParticleSystem> system = scene->add(ParticleSystem::create("sfx/buildParticle.plist"), winCenter());
    system->setRemovedWhenFinished(true);
    return system;
  };
  const Weak<ParticleSystem> lasting = add();
  lasting->setDuration(30);
  const Weak<ParticleSystem> plain = add();
  seconds(5);
  EXPECT_TRUE(lasting);
  EXPECT_FALSE(plain);
}

// A picture shown at full size is filtered from that level alone, and shown shrunk it is drawn from its smaller levels
// again: one-pixel stripes of black and white turn grey. Shown whole once more, it is drawn from the full-size level,
// both alone and beside a far smaller copy that leaves the choice of level to the driver at each pixel.
TEST_F(DrawingTest, APictureShrunkAfterItWasShownWholeIsDrawnFromItsSmallerLevels) {
  Texture* stripes = make<Texture>("stripes", PixelSize{64, 64}, [] {
    Image image({64, 64});
    for (int i = 0; i < 64 * 64; ++i) std::fill_n(image.at(i % 64, i / 64), 4, i % 2 == 0 ? 255 : 0);
    return image;
  });
  OffscreenRenderer driver({960, 640});
  Sprite* sprite = scene->add(Sprite::create(SpriteFrame::create(stripes, {0, 0, 32, 32})), winCenter());
  const auto shownColumns = [&] {
    const Image image = driver.screenshot();
    std::set<int> values;
    for (int x = 477; x < 483; ++x) values.insert(image.at(x, 320)[0]);
    return values;
  };
  Sprite* smallCopy = scene->add(Sprite::create(SpriteFrame::create(stripes, {0, 0, 32, 32})), {50, 50});
  // At twice its size in points a texel is a pixel.
  const struct {
    float scale;
    bool besideSmallCopy;
  } steps[] = {{2, false}, {0.3F, false}, {2, false}, {0.3F, false}, {2, true}};
  for (const auto& [scale, besideSmallCopy] : steps) {
    sprite->setScale(scale);
    smallCopy->setScale(besideSmallCopy ? 0.1F : 0);
    const std::set<int> values = shownColumns();
    if (scale == 2) {
      EXPECT_EQ(values, (std::set{0, 255})) << "stripes" << (besideSmallCopy ? ", beside a small copy" : "");
    } else {
      EXPECT_GE(*values.begin(), 126) << "grey";
      EXPECT_LE(*values.rbegin(), 130) << "grey";
    }
  }
}

// A picture that every pixel would take from one level is filtered from that level alone: the same pixels as the
// driver's own choice at each pixel, which it makes when a far smaller copy of the picture shares the draw call. Close
// to where the driver's choice changes, the renderer leaves it to the driver.
TEST_F(DrawingTest, ALevelChosenForAWholeRunDrawsWhatTheDriversChoiceDraws) {
  // 256 texels square of noise, so that each level differs from the next.
  Texture* noise = make<Texture>("noise", PixelSize{256, 256}, [] {
    Image image({256, 256});
    uint32_t state = 12345;
    for (uint8_t& value : image.pixels) value = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 24);
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
  });
  const OffscreenRenderer driver({960, 640});
  const Tint white{Color::White, 255};
  const Size texels{256, 256};
  const Rect whole{0, 0, 128, 128};
  // Texels a pixel and the level that the bias of -0.6 leads to, turned by a few degrees where that gives no doubt.
  const struct {
    float stretch, rotation;
    int level;
  } cases[] = {{1, 0, 0},
               {2.05F, 0, 0},
               {2.3F, 0, 1},
               {3.5F, 0, 1},
               {4.2F, 0, 1},
               {4.5F, 0, 2},
               {7.5F, 0, 2},
               {8.2F, 0, 2},
               {9.F, 0, 3},
               {15.F, 0, 3},
               {3.F, 3, 1},
               {6.5F, -4, 2},
               // Between the exact step and the driver's.
               {2.16F, 0, Renderer::kEveryLevel},
               {4.375F, 0, Renderer::kEveryLevel},
               {8.7F, 0, Renderer::kEveryLevel},
               // Turned half a right angle, the lengths that a driver may measure run from 2.1 to 4.2 texels a pixel.
               {3.F, 45, Renderer::kEveryLevel}};
  for (const auto& [stretch, rotation, level] : cases) {
    const float side = 256 / stretch;
    const float turn = rotation * std::numbers::pi_v<float> / 180;
    const Point centre{300 + side / 2, 200 + side / 2};
    const Transform turned{std::cos(turn),
                           std::sin(turn),
                           -std::sin(turn),
                           std::cos(turn),
                           centre.x - std::cos(turn) * centre.x + std::sin(turn) * centre.y,
                           centre.y - std::sin(turn) * centre.x - std::cos(turn) * centre.y};
    DrawList alone;
    alone.reset({960, 640});
    alone.addPicture(noise, whole, {300, 200, side, side}, turned, white);
    EXPECT_EQ(Renderer::levelFor(alone.quads().data(), 1, texels, {1, 1}, 8), level) << stretch;
    DrawList withSmallCopy = alone;
    withSmallCopy.addPicture(noise, whole, {900, 10, 4, 4}, {}, white);
    ASSERT_EQ(withSmallCopy.batches().size(), 1);
    EXPECT_EQ(Renderer::levelFor(withSmallCopy.quads().data(), 2, texels, {1, 1}, 8), Renderer::kEveryLevel);

    const Image chosen = driver.renderer().capture(alone, {960, 640});
    // Drawn whole, as it would otherwise be drawn in parts of one level each.
    driver.renderer().drawLevelsApart(false);
    const Image reference = driver.renderer().capture(withSmallCopy, {960, 640});
    driver.renderer().drawLevelsApart(true);
    size_t differing = 0, shown = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        differing += !std::equal(chosen.at(x, y), chosen.at(x, y) + 4, reference.at(x, y));
        shown += chosen.at(x, y)[0] != 0;
      }
    }
    EXPECT_GT(shown, side * side / 2) << stretch;
    EXPECT_EQ(differing, 0) << stretch;
  }

  // A quad that is no parallelogram: its first triangle shows a texel a pixel, its second eight along its short side.
  const DrawList::Quad trapezoid = {{{{300, 200}, {0, 1}, white},
                                     {{556, 200}, {1, 1}, white},
                                     {{556, 456}, {1, 0}, white},
                                     {{524, 456}, {0, 0}, white}}};
  EXPECT_EQ(Renderer::levelFor(&trapezoid, 1, texels, {1, 1}, 8), Renderer::kEveryLevel);
}

// A run whose pictures the driver would draw from different levels is drawn in parts of one level each, a picture
// moving before earlier ones only past those that it cannot touch: the pixels of the run drawn whole with the
// driver's choice at each pixel.
TEST_F(DrawingTest, ARunOfSeveralLevelsDrawnInPartsDrawsWhatTheDriversChoiceDraws) {
  // 512 texels square of translucent noise, so that each level differs from the next and the order of two pictures
  // shows where they overlap.
  Texture* noise = make<Texture>("noise", PixelSize{512, 512}, [] {
    Image image({512, 512});
    uint32_t state = 54321;
    for (uint8_t& value : image.pixels) value = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 24);
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
      image.pixels[alpha] = std::max({image.pixels[alpha - 3], image.pixels[alpha - 2], image.pixels[alpha - 1]});
    }
    return image;
  });
  const OffscreenRenderer driver({960, 640});
  const Tint white{Color::White, 255};
  // Texels a pixel (1 and 3 take levels 0 and 1, 6 level 2, 4.375 the driver's choice, 24 and 48 levels 4 and 5 at
  // under 4,096 pixels each) and the lower-left corner of each picture, in the list's order.
  struct Picture {
    float stretch;
    Point corner;
    // Drawn as the triangle of its first three corners, its last corner repeated, as a progress timer draws.
    bool triangle = false;
  };
  // More pictures of one level than one draw call takes, each a little past the one before, between two of another.
  const auto longPart = [] {
    std::vector<Picture> pictures{{3, {20, 20}}};
    const size_t count = Renderer::kQuadsPerCall + 6;
    for (size_t index = 0; index < count; ++index) {
      pictures.push_back({6, {300 + float(index % 10) * 8, 100 + float(index / 10) * 8}});
    }
    pictures.push_back({3, {20, 300}});
    return pictures;
  }();
  // The draw calls of the run drawn in parts, and whole: a picture past the window's edge takes a call apart from the
  // others.
  const struct {
    const char* what;
    std::vector<Picture> pictures;
    size_t drawCalls;
    size_t wholeCalls = 1;
  } cases[] = {
      {"two sizes apart", {{3, {20, 20}}, {6, {400, 20}}}, 2},
      {"each over the one before", {{3, {20, 20}}, {6, {100, 100}}, {3, {150, 150}}}, 3},
      {"a later one before one that it does not touch", {{3, {20, 20}}, {6, {150, 20}}, {3, {20, 250}}}, 2},
      {"three levels over each other, twice",
       {{1, {0, 0}}, {3, {200, 100}}, {6, {300, 150}}, {1, {320, 160}}, {3, {330, 170}}, {6, {340, 180}}},
       6,
       3},
      {"one that straddles a step keeps the driver's choice", {{3, {20, 20}}, {4.375F, {400, 20}}, {6, {20, 300}}}, 3},
      {"one that draws nothing goes anywhere", {{0, {300, 300}}, {3, {20, 20}}, {0, {300, 300}}, {6, {400, 20}}}, 2},
      {"small ones stay with the driver's choice", {{24, {20, 20}}, {48, {400, 20}}, {24, {100, 20}}}, 1},
      {"a small level goes with the driver's choice", {{3, {20, 20}}, {24, {400, 20}}, {4.375F, {400, 300}}}, 2},
      // The last one shares a column of pixels, or a row, with the one before, and none with the first.
      {"one that shares a column with the one before", {{3, {20, 20}}, {6, {190, 20}}, {3, {274.4F, 20}}}, 3},
      {"one that shares a row with the one before", {{3, {20, 20}}, {6, {20, 190}}, {3, {20, 274.4F}}}, 3},
      {"a triangle over the one before", {{3, {20, 20}}, {6, {400, 20}}, {3, {420, 40}, true}}, 3},
      {"a part longer than a draw call", longPart, 3, 2},
      {"one past the window's edge between two of another level",
       {{6, {20, 20}}, {3, {800, 20}}, {6, {100, 20}}},
       2,
       3},
  };
  for (const auto& [what, pictures, drawCalls, wholeCalls] : cases) {
    DrawList list;
    list.reset({960, 640});
    for (const auto& [stretch, corner, triangle] : pictures) {
      const float side = stretch == 0 ? 0 : 512 / stretch;
      DrawList one;
      one.reset({960, 640});
      one.addPicture(noise, {0, 0, 256, 256}, {corner, {side, side}}, {}, white);
      DrawList::Quad quad = one.quads().front();
      if (triangle) quad[3] = quad[2];
      list.addQuad(noise, quad);
    }
    ASSERT_EQ(list.batches().size(), 1) << what;
    ASSERT_EQ(list.quads().size(), pictures.size()) << what;
    driver.renderer().drawLevelsApart(false);
    const Image whole = driver.renderer().capture(list, {960, 640});
    EXPECT_EQ(driver.renderer().lastFrame().drawCalls, wholeCalls) << what;
    driver.renderer().drawLevelsApart(true);
    const Image apart = driver.renderer().capture(list, {960, 640});
    EXPECT_EQ(driver.renderer().lastFrame().drawCalls, drawCalls) << what;
    size_t differing = 0, shown = 0;
    for (int y = 0; y < 640; ++y) {
      for (int x = 0; x < 960; ++x) {
        differing += !std::equal(apart.at(x, y), apart.at(x, y) + 4, whole.at(x, y));
        shown += apart.at(x, y)[0] != 0 || apart.at(x, y)[1] != 0 || apart.at(x, y)[2] != 0;
      }
    }
    EXPECT_GT(shown, 1000) << what;
    EXPECT_EQ(differing, 0) << what;
  }
}

// A frame cut to what shows of its picture, as the bake keeps the world's pictures, lands on the same pixels as the
// whole picture: moved, mirrored, turned and at the map's zooms, from the full-size level and the smaller ones; with
// its texture rectangle cropped; stretched as a nine-patch, swept by a progress timer and read as an atlas of digits.
// Around each part the sheet holds 4 pixels of its repeated edge, 8 of transparency and then other pictures, so that
// a texel read from beyond the cut shows.
TEST_F(DrawingTest, ACutFrameDrawsTheSamePixelsAsItsWholePicture) {
  // 96 x 80 pixels, a soft disc in the middle; the cut keeps 8 pixels of transparency around it, its left and top on
  // a grid of 4.
  const auto disc = [](int x, int y) {
    const float distance = std::hypot(x + 0.5F - 50, y + 0.5F - 40);
    const auto alpha = static_cast<uint8_t>(std::clamp(20 - distance, 0.F, 1.F) * (155 + x));
    return std::array<uint8_t, 4>{static_cast<uint8_t>(alpha * x / 100), static_cast<uint8_t>(alpha * y / 100),
                                  static_cast<uint8_t>(alpha / 2), alpha};
  };
  Image sheet({256, 128});
  std::ranges::fill(sheet.pixels, 255);
  const auto put = [&](int atX, int atY, int left, int top, int width, int height) {
    for (int y = -12; y < height + 12; ++y) {
      for (int x = -12; x < width + 12; ++x) {
        const bool edge = x >= -4 && x < width + 4 && y >= -4 && y < height + 4;
        std::ranges::copy(edge ? disc(left + std::clamp(x, 0, width - 1), top + std::clamp(y, 0, height - 1))
                               : std::array<uint8_t, 4>{},
                          sheet.at(atX + x, atY + y));
      }
    }
  };
  put(16, 16, 0, 0, 96, 80);
  put(144, 16, 20, 12, 60, 60);
  const std::string folder = scratchDir() + "/cut";
  std::filesystem::create_directories(folder);
  sheet.savePng(folder + "/parts.png");
  std::ofstream(folder + "/parts.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>whole.png</key><dict><key>frame</key><string>{{16,16},{96,80}}</string></dict>
<key>cut.png</key><dict><key>frame</key><string>{{144,16},{60,60}}</string>
<key>whole</key><string>{{124,4},{96,80}}</string></dict>
</dict><key>metadata</key><dict><key>textureFileName</key><string>parts.png</string></dict></dict></plist>)";
  Assets::setRoot(folder);
  ASSERT_TRUE(SpriteFrameCache::getInstance()->addSheet("parts.plist"));
  ASSERT_TRUE(SpriteFrame::named("cut.png")->isCut());

  scene->addChild(ColorLayer::create({90, 120, 60}));
  const auto drawn = [&](const char* picture) {
    Node* layer = scene->add(Node::create(), {});
    const struct {
      Point place;
      float scale, rotation;
      bool flipX, flipY;
      Rect crop;  // from the picture's top-left corner, if any
    } sprites[] = {{{60.25F, 60}, 1, 0, false, false},
                   {{200, 80.5F}, 2, 0, true, false},
                   {{330, 70}, 0.6F, 0, false, true},
                   {{420, 70.3F}, 0.27F, 0, false, false},
                   {{520, 90}, 0.45F, 33, true, false},
                   {{700, 200}, 3.1F, -70, false, false},
                   {{60, 200}, 1.5F, 0, false, false, {9, 8.5F, 26, 20}},
                   {{180, 200}, 1.5F, 0, true, false, {0, 0, 22, 40}},
                   {{280, 200}, 1, 20, false, true, {30, 0, 18, 40}},
                   {{360, 200}, 1, 0, false, false, {0, 0, 6, 6}}};
    for (const auto& each : sprites) {
      Sprite* sprite = layer->add(Sprite::create(picture), each.place);
      EXPECT_EQ(sprite->getContentSize(), Size(48, 40));
      if (each.crop.size.width > 0) {
        sprite->setTextureRect({sprite->getTextureRect().origin + each.crop.origin, each.crop.size});
      }
      sprite->setScale(each.scale);
      sprite->setRotation(each.rotation);
      sprite->setFlipX(each.flipX);
      sprite->setFlipY(each.flipY);
    }
    for (const auto& [place, size, rotation] : {std::tuple(Point{100, 400}, Size{48, 40}, 0.F),
                                                {{250, 400}, {130, 70}, 0},
                                                {{400, 400}, {20, 20}, 0},
                                                {{600, 420}, {170, 150}, 15},
                                                {{820, 400}, {60, 200}, 0}}) {
      layer->add(NinePatch::create(picture, size), place)->setRotation(rotation);
    }
    for (const auto& [x, percentage, reversed] : {std::tuple(480, 70.F, false), {560, 30, true}, {640, 100, false}}) {
      auto* timer = layer->add(ProgressTimer::create(Sprite::create(picture)), {static_cast<float>(x), 560});
      timer->setPercentage(percentage);
      timer->setReversed(reversed);
    }
    // Cells of 12 by 40 points, digits from '0'.
    layer->add(AtlasLabel::create("0213", picture, {12, 40}, '0'), {700, 540})->setScale(1.5F);
    Image image = OffscreenRenderer({960, 640}).screenshot();
    layer->removeFromParent();
    return image;
  };
  const Image fromWhole = drawn("whole.png");
  const Image fromCut = drawn("cut.png");
  size_t differing = 0, far = 0, shown = 0;
  for (size_t i = 0; i < fromWhole.pixels.size(); ++i) {
    differing += fromCut.pixels[i] != fromWhole.pixels[i];
    far += std::abs(fromCut.pixels[i] - fromWhole.pixels[i]) > 1;
    shown += i % 4 == 0 && fromWhole.pixels[i] != 90;
  }
  EXPECT_GT(shown, 20000);
  // The smaller quads interpolate the same coordinates, rounded otherwise now and then by one step.
  EXPECT_EQ(far, 0);
  EXPECT_LT(differing, fromWhole.pixels.size() / 10000);
  SpriteFrameCache::getInstance()->removeSheet("parts.plist");
}

// A sprite works out the part of its frame that it draws when its frame, rectangle or flips change, not as it draws:
// after any run of changes it draws what a sprite made afresh in that state draws, and nothing while the rectangle
// lies wholly in the cut-away margin.
TEST_F(DrawingTest, ASpriteDrawsWhatItsLatestFrameRectangleAndFlipsGive) {
  Texture* texture = make<Texture>("sheet", PixelSize{400, 200}, [] { return Image({400, 200}); });
  // Where the whole picture lies, and the part of it that the sheet keeps.
  const Ref<SpriteFrame> wide = make<SpriteFrame>("wide", texture, Rect{10, 10, 80, 60}, Rect{20, 16, 50, 40});
  const Ref<SpriteFrame> tall = make<SpriteFrame>("tall", texture, Rect{100, 0, 40, 90}, Rect{104, 30, 30, 50});
  struct State {
    SpriteFrame* frame;
    std::optional<Rect> crop;  // from the frame's top-left corner
    bool flipX, flipY;
  };
  const auto drawing = [](Sprite& sprite) {
    DrawList list;
    list.reset({960, 640});
    sprite.visit(list, {});
    return list;
  };
  const auto madeIn = [](const State& state) {
    Sprite* sprite = Sprite::create(state.frame);
    if (state.crop) sprite->setTextureRect({state.frame->getRect().origin + state.crop->origin, state.crop->size});
    sprite->setFlipX(state.flipX);
    sprite->setFlipY(state.flipY);
    sprite->setPosition({300, 200});
    return sprite;
  };
  Sprite* changing = scene->add(Sprite::create(wide.get()), {300, 200});
  const auto reach = [&](const State& state) {
    changing->setFlipX(state.flipX);
    changing->setFrame(state.frame);
    if (state.crop) changing->setTextureRect({state.frame->getRect().origin + state.crop->origin, state.crop->size});
    changing->setFlipY(state.flipY);
  };
  const std::pair<const char*, State> steps[] = {
      {"mirrored", {wide, {}, true, false}},
      {"another frame, still mirrored", {tall, {}, true, false}},
      {"cropped and upside down", {tall, Rect{2, 20, 30, 40}, true, true}},
      {"cropped to the cut-away margin", {tall, Rect{0, 0, 40, 25}, false, true}},
      {"back to the first frame", {wide, {}, false, false}},
      {"a crop that the cut narrows", {wide, Rect{0, 0, 30, 30}, false, true}},
  };
  for (const auto& [name, state] : steps) {
    reach(state);
    const DrawList expected = drawing(*madeIn(state));
    const DrawList drawn = drawing(*changing);
    EXPECT_TRUE(drawn == expected) << name;
    EXPECT_EQ(drawn.quads().size(), std::string_view(name) == "cropped to the cut-away margin" ? 0 : 1) << name;
  }
}

Texture* createPlain(Color color, bool opaque = false) {
  return make<Texture>(
      "plain", PixelSize{2, 2},
      [color] {
        Image image({2, 2});
        for (int i = 0; i < 4; ++i)
          std::ranges::copy(std::array<uint8_t, 4>{color.r, color.g, color.b, 255}, image.at(i % 2, i / 2));
        return image;
      },
      opaque);
}

// A batch joins an earlier one of its texture and clip only past quads that it cannot touch, never past the one it
// lies on, and not past one whose edge it touches; it joins even where it overlaps the run that it joins.
TEST_F(DrawingTest, BatchesJoinOnlyPastQuadsThatTheyCannotTouch) {
  Texture* red = createPlain(Color::Red);
  Texture* blue = createPlain(Color::Blue);
  struct Picture {
    Texture* texture;
    Rect place;
    bool clipped = false;
  };
  const Rect near{40, 0, 20, 20};
  const Rect far{300, 300, 20, 20};
  const std::tuple<const char*, std::vector<Picture>, std::vector<size_t>> cases[] = {
      {"apart", {{red, {0, 0, 50, 50}}, {blue, near}, {red, far}}, {2, 1}},
      {"on the one between", {{red, {0, 0, 50, 50}}, {blue, near}, {red, {50, 0, 20, 20}}}, {1, 1, 1}},
      {"on the one joined", {{red, {0, 0, 50, 50}}, {blue, far}, {red, near}}, {2, 1}},
      {"edge to edge", {{red, {0, 0, 50, 50}}, {blue, {0, 50, 50, 50}}, {red, {0, 100, 50, 50}}}, {1, 1, 1}},
      {"another clip", {{red, {0, 0, 50, 50}}, {blue, near}, {red, far, true}}, {1, 1, 1}},
      {"past two",
       {{red, {0, 0, 50, 50}}, {blue, near}, {createPlain(Color::Green), far}, {red, {500, 0, 9, 9}}},
       {2, 1, 1}},
  };
  for (const auto& [what, pictures, quadsOfRuns] : cases) {
    DrawList list;
    list.reset({960, 640});
    for (const auto& [texture, place, clipped] : pictures) {
      if (clipped) list.pushClip({0, 0, 800, 600});
      list.addPicture(texture, {0, 0, 1, 1}, place, {}, {Color::White, 255});
      if (clipped) list.popClip();
    }
    DrawRuns runs;
    runs.plan(list);
    std::vector<size_t> quads;
    for (const DrawRuns::Run& run : runs.runs()) quads.push_back(run.quadCount);
    EXPECT_EQ(quads, quadsOfRuns) << what;
  }
}

// A batch joins past a ring of quads around the window that none of its own touches, but only while the ring is short
// enough to look through: past a longer one it is drawn where the list has it.
TEST_F(DrawingTest, BatchesJoinPastOnlySoManyQuads) {
  Texture* red = createPlain(Color::Red);
  Texture* blue = createPlain(Color::Blue);
  const std::pair<int, std::vector<size_t>> cases[] = {{400, {2, 400}}, {8000, {1, 8000, 1}}};
  for (const auto& [ring, quadsOfRuns] : cases) {
    DrawList list;
    list.reset({960, 640});
    const Tint white{Color::White, 255};
    list.addPicture(red, {0, 0, 1, 1}, {500, 400, 5, 5}, {}, white);
    for (int quad = 0; quad < ring; ++quad) {
      const float along = static_cast<float>(quad % (ring / 4)) / static_cast<float>(ring / 4);
      const Point places[] = {{along * 950, 0}, {950, along * 630}, {along * 950, 630}, {0, along * 630}};
      list.addPicture(blue, {0, 0, 1, 1}, {places[quad / (ring / 4)], {1, 1}}, {}, white);
    }
    list.addPicture(red, {0, 0, 1, 1}, {300, 300, 5, 5}, {}, white);
    DrawRuns runs;
    runs.plan(list);
    std::vector<size_t> quads;
    for (const DrawRuns::Run& run : runs.runs()) quads.push_back(run.quadCount);
    EXPECT_EQ(quads, quadsOfRuns) << ring;
  }
}

// A quad handed to the list from the list itself is added whole, though the list grows under it.
TEST_F(DrawingTest, AQuadTakenFromTheListIsAddedWhole) {
  DrawList list;
  list.reset({960, 640});
  list.addRectangle({10, 20, 30, 40}, {}, {Color::Red, 255});
  for (int copy = 0; copy < 100; ++copy) list.addQuad(nullptr, list.quads().back());
  ASSERT_EQ(list.quads().size(), 101);
  for (const DrawList::Quad& quad : list.quads()) {
    EXPECT_EQ(std::memcmp(&quad, &list.quads().front(), sizeof(quad)), 0) << &quad - list.quads().data();
  }
}

// Drawn in runs, the pictures still lie as the list orders them, and a white tint and any other give their colours.
// A run tints, blends and draws from smaller levels wherever any of its batches needs it, not only its first: a
// picture of another texture between two of one texture keeps them two batches of the run.
TEST_F(DrawingTest, PicturesDrawnInRunsKeepTheirOrder) {
  const OffscreenRenderer driver({960, 640});
  Texture* red = createPlain(Color::Red);
  Texture* blue = createPlain(Color::Blue);
  Texture* opaqueRed = createPlain(Color::Red, true);
  Texture* stripes = make<Texture>("stripes", PixelSize{64, 64}, [] {
    Image image({64, 64});
    for (int i = 0; i < 64 * 64; ++i) std::fill_n(image.at(i % 64, i / 64), 4, i % 2 == 0 ? 255 : 0);
    return image;
  });
  DrawList list;
  list.reset({960, 640});
  const Tint white{Color::White, 255};
  const Rect whole{0, 0, 1, 1};
  list.addPicture(red, whole, {0, 0, 100, 100}, {}, white);
  list.addPicture(blue, whole, {50, 0, 100, 100}, {}, white);
  list.addPicture(red, whole, {120, 0, 100, 100}, {}, white);
  list.addPicture(blue, whole, {250, 0, 100, 100}, {}, white);
  list.addPicture(red, whole, {400, 0, 100, 100}, {}, {Color{100, 255, 255}, 255});
  list.addPicture(blue, whole, {600, 0, 100, 100}, {}, white);
  list.addPicture(red, whole, {800, 0, 100, 100}, {}, {Color::White, 128});
  // A faded picture of an opaque texture, over blue, in a run that it joins after one at full opacity.
  list.addPicture(blue, whole, {300, 200, 100, 100}, {}, white);
  list.addPicture(opaqueRed, whole, {0, 200, 100, 100}, {}, white);
  list.addPicture(red, whole, {150, 200, 50, 50}, {}, white);
  list.addPicture(opaqueRed, whole, {300, 200, 100, 100}, {}, {Color::White, 128});
  // One-pixel stripes shrunk to a sixth turn grey, in a run that they join after the stripes at a texel a pixel.
  list.addPicture(stripes, {0, 0, 32, 32}, {0, 400, 64, 64}, {}, white);
  list.addPicture(red, whole, {100, 400, 20, 20}, {}, white);
  list.addPicture(stripes, {0, 0, 32, 32}, {200, 400, 10, 10}, {}, white);
  DrawRuns runs;
  runs.plan(list);
  ASSERT_EQ(runs.runs().size(), 5);

  const Image image = driver.renderer().capture(list, {960, 640});
  // Points from the bottom left, as the list's.
  const auto at = [&](int x, int y) { return image.at(x, 639 - y); };
  const std::tuple<int, int, std::array<uint8_t, 3>, const char*> probes[] = {
      {25, 39, {255, 0, 0}, "first red"},          {75, 39, {0, 0, 255}, "blue over it"},
      {130, 39, {255, 0, 0}, "red over the blue"}, {450, 39, {100, 0, 0}, "tinted red"},
      {650, 39, {0, 0, 255}, "far blue"},          {850, 39, {128, 0, 0}, "faded red"},
      {50, 250, {255, 0, 0}, "opaque red"},        {350, 250, {128, 0, 127}, "faded opaque red over blue"},
  };
  for (const auto& [x, y, rgb, what] : probes) {
    const uint8_t* pixel = at(x, y);
    EXPECT_THAT(std::vector(pixel, pixel + 3), testing::ElementsAreArray(rgb)) << what;
  }
  std::set<int> wholeStripes;
  std::set<int> shrunkStripes;
  for (int x = 10; x < 20; ++x) wholeStripes.insert(at(x, 430)[0]);
  for (int x = 202; x < 208; ++x) shrunkStripes.insert(at(x, 405)[0]);
  EXPECT_EQ(wholeStripes, (std::set{0, 255}));
  EXPECT_GE(*shrunkStripes.begin(), 126);
  EXPECT_LE(*shrunkStripes.rbegin(), 130);
}

// A run longer than the driver draws cheaply in one call goes in several, each from its own quads, in order.
TEST_F(DrawingTest, ALongRunIsDrawnInCallsThatKeepItsQuadsAndTheirOrder) {
  const OffscreenRenderer driver({960, 640});
  Texture* white = createPlain(Color::White);
  for (const size_t count :
       {Renderer::kQuadsPerCall, 2 * Renderer::kQuadsPerCall + 1, 5 * Renderer::kQuadsPerCall - 7}) {
    DrawList list;
    list.reset({960, 640});
    // Each quad a colour of its own in a grid of 20 points; the last one also over the first's corner.
    const auto colourOf = [](size_t quad) { return Color{uint8_t(quad + 1), uint8_t(255 - quad), uint8_t(quad * 7)}; };
    const auto cornerOf = [](size_t quad) { return Point{quad % 40 * 20.0F + 5, quad / 40 * 20.0F + 5}; };
    for (size_t quad = 0; quad < count; ++quad) {
      list.addPicture(white, {0, 0, 1, 1}, {cornerOf(quad), {10, 10}}, {}, {colourOf(quad), 255});
    }
    list.addPicture(white, {0, 0, 1, 1}, {cornerOf(0), {5, 5}}, {}, {colourOf(count), 255});
    ASSERT_EQ(list.batches().size(), 1);

    const Image image = driver.renderer().capture(list, {960, 640});
    EXPECT_EQ(driver.renderer().lastFrame().drawCalls, (count + Renderer::kQuadsPerCall) / Renderer::kQuadsPerCall);
    size_t wrong = 0;
    for (size_t quad = 0; quad <= count; ++quad) {
      const Point at = cornerOf(quad == count ? 0 : quad) + Point{2, quad == 0 ? 8.0F : 2};
      const uint8_t* pixel = image.at(int(at.x), 639 - int(at.y));
      const Color colour = colourOf(quad);
      wrong += pixel[0] != colour.r || pixel[1] != colour.g || pixel[2] != colour.b;
    }
    EXPECT_EQ(wrong, 0) << count << " quads";
  }
}

// The driver draws every triangle of a call the dearer way once one of its quads reaches past the window's edge, so
// such quads are drawn in calls apart from the others; the quads and their order stay as they were.
TEST_F(DrawingTest, ARunIsCutIntoCallsWhereItsQuadsReachPastTheWindow) {
  const OffscreenRenderer driver({960, 640});
  Texture* white = createPlain(Color::White);
  // A quad a letter: within the window (.), past its right edge (e), its left (l) or its bottom (b), past its top by a
  // rounding (r), turned within it (t), with corners on the window's edges (w), or wholly past its right edge (o, which
  // shows nothing).
  const struct {
    std::string kinds;
    size_t drawCalls;
  } cases[] = {
      {"..........", 1},
      {"....e.....", 3},
      {"....r.....", 3},
      {"....t.....", 1},
      {"....et....", 3},
      {"e........t", 2},
      {"l........b", 3},
      {"....w.....", 1},
      {std::string(Renderer::kQuadsPerCall + 1, '.'), 2},
      {std::string(Renderer::kQuadsPerCall + 1, 'o'), 2},
  };
  for (const auto& [kinds, drawCalls] : cases) {
    DrawList list;
    list.reset({960, 640});
    const auto colourOf = [](size_t quad) { return Color{uint8_t(quad + 1), uint8_t(255 - quad), uint8_t(quad * 7)}; };
    // Where each quad that shows is seen, and its colour.
    std::vector<std::pair<Point, Color>> probes;
    for (size_t quad = 0; quad < kinds.size(); ++quad) {
      Point corner{quad % 20 * 45.0F + 10, quad / 20 * 45.0F + 20};
      Size side{30, 30};
      if (kinds[quad] == 'e') corner.x = 945;
      if (kinds[quad] == 'l') corner.x = -15;
      if (kinds[quad] == 'b') corner.y = -15;
      if (kinds[quad] == 'r') side.height = std::nextafter(640.0F, 700.0F) - (corner.y = 610);
      if (kinds[quad] == 'w') corner = {930, 610};
      const Tint tint{colourOf(quad), 255};
      DrawList one;
      one.reset({960, 640});
      one.addPicture(white, {0, 0, 1, 1}, {corner, side}, {}, tint);
      DrawList::Quad corners = one.quads().front();
      const Point middle = corner + Point{side.width / 2, side.height / 2};
      // Moved past the edge here: the list leaves out a picture that it would not show.
      if (kinds[quad] == 'o') {
        for (DrawList::Vertex& vertex : corners) vertex.position.x += 1000;
      }
      if (kinds[quad] == 't') {
        for (DrawList::Vertex& vertex : corners) {
          const Point away = vertex.position - middle;
          vertex.position = middle + Point{away.x * 0.98F - away.y * 0.17F, away.x * 0.17F + away.y * 0.98F};
        }
      }
      list.addQuad(white, corners);
      // A quad that is turned, or whose corner is past the window, is seen at its middle.
      const bool atMiddle = kinds[quad] == 't' || kinds[quad] == 'l' || kinds[quad] == 'b';
      if (kinds[quad] != 'o') probes.emplace_back(atMiddle ? middle : corner + Point{2, 2}, colourOf(quad));
    }
    ASSERT_EQ(list.batches().size(), 1) << kinds;

    const Image image = driver.renderer().capture(list, {960, 640});
    EXPECT_EQ(driver.renderer().lastFrame().drawCalls, drawCalls) << kinds;
    size_t wrong = 0;
    for (const auto& [at, colour] : probes) {
      const uint8_t* pixel = image.at(int(at.x), 639 - int(at.y));
      wrong += pixel[0] != colour.r || pixel[1] != colour.g || pixel[2] != colour.b;
    }
    EXPECT_EQ(wrong, 0) << kinds;
  }
}

namespace {

// The picture of every tile of a map's layer "tiled" drawn whole, row after row from the top.
struct WholeTiles : Node {
  WholeTiles(TileMap* tiles, Texture* set, int across) : map(tiles), texture(set), columns(across) {}
  void draw(DrawList& list, const DrawState& state) override {
    const TileMap::TileLayer& layer = *map->findLayer("tiled");
    const auto [width, height] = map->getMapSize();
    const Size tile = map->getTileSize();
    for (int sum = 0; sum <= width + height - 2; ++sum) {
      for (int x = 0; x <= sum; ++x) {
        const int id = map->getTileAt(layer, x, sum - x) - 1;
        if (id < 0) continue;
        const Point corner{(2 * x - sum + width - 1) * tile.width / 2, (2 * height - 2 - sum) * tile.height / 2};
        const Rect source{{id % columns * tile.width, id / columns * tile.height}, tile};
        list.addPicture(texture, source, {corner, tile}, state.transform, {state.color, state.opacity});
      }
    }
  }
  Ref<TileMap> map;
  Texture* texture;
  int columns;
};

}  // namespace

// The map draws only what shows of each of its opaque tiles, in runs of neighbours: the picture of every tile drawn
// whole, row after row from the top, with the tile set's boxes overlapping.
TEST_F(DrawingTest, TheMapDrawsTheSamePixelsAsEveryTileWhole) {
  const Ref<TileMap> map = TileMap::create("map/ditu002.tmx");
  ASSERT_TRUE(map);
  // The home's zooms, from all the way out to all the way in, at the densities of the window's sizes: a seam between
  // the cut quads would show what lies behind the map.
  const std::tuple<float, PixelSize, Point> cases[] = {
      {0.27F, {960, 640}, {-300, -200}},          {1.F, {960, 640}, {-300, -200}},
      {0.61F, {1280, 720}, {-310.3F, -207.7F}},   {1.7F, {2340, 1080}, {-1201.6F, -803.1F}},
      {1.13F, {1024, 768}, {-517.45F, -333.35F}},
  };
  for (const auto& [scale, pixels, position] : cases) {
    const OffscreenRenderer driver(pixels);
    // Once its tile set is with a renderer, the map lays the ground in large pieces from then on.
    driver.renderer().upload(*TextureCache::getInstance()->load("map/meadow.png"));
    map->setScale(scale);
    map->setPosition(position);
    scene->addChild(map);
    const size_t quads = Director::getInstance()->draw().quads().size();
    const Image cut = driver.screenshot();
    map->removeFromParent();
    Node* whole =
        scene->add(make<WholeTiles>(map, TextureCache::getInstance()->load("map/meadow.png"), 15), map->getPosition());
    whole->setContentSize(map->getContentSize());
    whole->setAnchorPoint(map->getAnchorPoint());
    whole->setScale(scale);
    const size_t wholeQuads = Director::getInstance()->draw().quads().size();
    const Image reference = driver.screenshot();
    whole->removeFromParent();
    EXPECT_LT(quads * 2, wholeQuads) << "at " << scale;
    // The shorter quads interpolate the same coordinates, rounded a little otherwise now and then.
    size_t differing = 0;
    size_t far = 0;
    for (size_t i = 0; i < cut.pixels.size(); ++i) {
      differing += cut.pixels[i] != reference.pixels[i];
      far += std::abs(cut.pixels[i] - reference.pixels[i]) > 1;
    }
    EXPECT_EQ(far, 0) << "at " << scale;
    EXPECT_LT(differing, cut.pixels.size() / 10000) << "at " << scale;
  }
}

namespace {

// An opaque picture as a PNG file of colour without alpha, as the game's ground is stored.
void saveOpaquePng(const Image& image, const std::string& path) {
  std::vector<uint8_t> rows;
  for (int y = 0; y < image.size.height; ++y) {
    rows.push_back(0);
    for (int x = 0; x < image.size.width; ++x) rows.insert(rows.end(), image.at(x, y), image.at(x, y) + 3);
  }
  uLongf packedSize = compressBound(rows.size());
  std::vector<uint8_t> packed(packedSize);
  ASSERT_EQ(compress(packed.data(), &packedSize, rows.data(), rows.size()), Z_OK);
  packed.resize(packedSize);
  std::ofstream file(path, std::ios::binary);
  file.write("\x89PNG\r\n\x1a\n", 8);
  const auto word = [](uint32_t value) {
    return std::vector<uint8_t>{uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  };
  const auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    const auto put = [&](const std::vector<uint8_t>& bytes) {
      file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    put(word(uint32_t(data.size())));
    put(body);
    put(word(uint32_t(crc32(0, body.data(), uInt(body.size())))));
  };
  std::vector<uint8_t> header = word(image.size.width);
  const auto height = word(image.size.height);
  header.insert(header.end(), height.begin(), height.end());
  header.insert(header.end(), {8, 2, 0, 0, 0});
  chunk("IHDR", header);
  chunk("IDAT", packed);
  chunk("IEND", {});
}

// Two tiles of 8 points of one green, but for a red column in the second when `red`, two pixels right of the first
// tile's lower right quarter; and a map of 40 by 40 of the first, written as "pair.tmx" and "pair.png" in `folder`.
void writePairMap(const std::string& folder, bool red) {
  Image sheet({32, 16});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) std::ranges::copy(std::array<uint8_t, 4>{60, 140, 50, 255}, sheet.at(x, y));
  }
  for (int y = 8; red && y < 16; ++y) std::ranges::copy(std::array<uint8_t, 4>{250, 10, 10, 255}, sheet.at(17, y));
  std::filesystem::create_directories(folder);
  saveOpaquePng(sheet, folder + "/pair.png");
  std::string tiles = "1";
  for (int more = 1; more < 40 * 40; ++more) tiles += ",1";
  std::ofstream(folder + "/pair.tmx") << R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="isometric" width="40" height="40" tilewidth="8" tileheight="8">
 <tileset firstgid="1" name="pair" tilewidth="8" tileheight="8" tilecount="2" columns="2">
  <image source="pair.png" width="16" height="8"/>
 </tileset>
 <layer name="tiled" width="40" height="40"><data encoding="csv">
)" << tiles << "\n</data></layer>\n</map>\n";
}

// The pixels where the map and its tiles drawn whole differ by more than a step, at the full size and the first and
// the second smaller level, the cells' edges just beyond the pixels' centres so that the last pixels inside read the
// texels past them.
std::vector<size_t> farFromWholeTiles(Scene* scene, const OffscreenRenderer& driver, TileMap* map, Texture* set) {
  std::vector<size_t> differing;
  for (const float scale : {1.F, 0.5F, 0.25F}) {
    map->setScale(scale);
    map->setPosition({10.55F, 20.55F});
    scene->addChild(map);
    const Image cut = driver.screenshot();
    map->removeFromParent();
    Node* whole = scene->add(make<WholeTiles>(map, set, 2), map->getPosition());
    whole->setContentSize(map->getContentSize());
    whole->setAnchorPoint(map->getAnchorPoint());
    whole->setScale(scale);
    const Image reference = driver.screenshot();
    whole->removeFromParent();
    size_t far = 0;
    for (size_t i = 0; i < cut.pixels.size(); ++i) far += std::abs(cut.pixels[i] - reference.pixels[i]) > 1;
    differing.push_back(far);
  }
  return differing;
}

}  // namespace

// Zoomed out, the driver filters the ground from the tile set's smaller levels, where a pixel beyond a quarter's ring
// at the full size falls within it: a piece that borrows such a quarter for another must still draw what the tiles
// draw.
TEST_F(DrawingTest, TheMapsLargePiecesDrawWhatItsTilesDrawFromEveryLevel) {
  // With the ring of one pixel around it, the first tile's lower right quarter matches every quarter that the map
  // shows, so pieces borrow it.
  const std::string folder = scratchDir() + "/ground";
  writePairMap(folder, true);
  Assets::setRoot(folder);
  const Ref<TileMap> map = TileMap::create("pair.tmx");
  ASSERT_TRUE(map);
  const OffscreenRenderer driver({960, 640});
  Texture* pair = TextureCache::getInstance()->load("pair.png");
  driver.renderer().upload(*pair);
  ASSERT_TRUE(pair->isOpaque());
  scene->addChild(ColorLayer::create({0, 0, 255}));
  EXPECT_THAT(farFromWholeTiles(scene, driver, map, pair), testing::Each(0));
}

// The classes of the tile set's quarters come from the pixels as they went to the driver or, where the tile set was
// with the driver before the map, from its file. Both lay the same ground; and a tile set loaded anew after its file
// has changed lays its own, not the one of the classes of the old pixels.
TEST_F(DrawingTest, TheMapsPiecesFollowThePixelsOfItsTileSet) {
  const OffscreenRenderer driver({960, 640});
  const auto load = [&](const char* tmx, const char* tileSet, bool tileSetFirst) {
    TextureCache::getInstance()->remove(tileSet);
    if (tileSetFirst) driver.renderer().upload(*TextureCache::getInstance()->load(tileSet));
    const Ref<TileMap> map = TileMap::create(tmx);
    Texture* texture = TextureCache::getInstance()->load(tileSet);
    EXPECT_EQ(texture->isUploaded(), tileSetFirst);
    driver.renderer().upload(*texture);
    return map;
  };

  const auto homeGround = [&](bool tileSetFirst) {
    const Ref<TileMap> map = load("map/ditu002.tmx", "map/meadow.png", tileSetFirst);
    map->setScale(0.27F);
    scene->addChild(map);
    const std::vector<DrawList::Quad> quads = Director::getInstance()->draw().quads();
    map->removeFromParent();
    return quads;
  };
  const std::vector<DrawList::Quad> fromUpload = homeGround(false);
  const std::vector<DrawList::Quad> fromFile = homeGround(true);
  // Laid in pieces, where whole tiles would take thousands of quads.
  EXPECT_LT(fromUpload.size(), 1000);
  ASSERT_EQ(fromUpload.size(), fromFile.size());
  EXPECT_EQ(std::memcmp(fromUpload.data(), fromFile.data(), fromUpload.size() * sizeof(DrawList::Quad)), 0);

  const std::string folder = scratchDir() + "/changing";
  Assets::setRoot(folder);
  scene->addChild(ColorLayer::create({0, 0, 255}));
  for (const bool tileSetFirst : {false, true}) {
    // All one green, every quarter is of one class, and the first piece would take all of the tile set.
    writePairMap(folder, false);
    const Ref<TileMap> before = load("pair.tmx", "pair.png", tileSetFirst);
    EXPECT_THAT(farFromWholeTiles(scene, driver, before, TextureCache::getInstance()->find("pair.png")),
                testing::Each(0));
    writePairMap(folder, true);
    const Ref<TileMap> after = load("pair.tmx", "pair.png", tileSetFirst);
    EXPECT_THAT(farFromWholeTiles(scene, driver, after, TextureCache::getInstance()->find("pair.png")),
                testing::Each(0))
        << (tileSetFirst ? "from the file" : "from the upload");
  }

  // Where the map was there first, its pieces come from the pixels that went to the driver and the file is not read
  // again: a file that changes after the upload leaves the ground as those pixels lay it.
  const auto quadsOf = [&](TileMap* map) {
    scene->addChild(map);
    const size_t quads = Director::getInstance()->draw().quads().size();
    map->removeFromParent();
    return quads;
  };
  writePairMap(folder, true);
  const size_t red = quadsOf(load("pair.tmx", "pair.png", false));
  writePairMap(folder, false);
  const size_t green = quadsOf(load("pair.tmx", "pair.png", false));
  ASSERT_NE(red, green);
  const Ref<TileMap> changed = load("pair.tmx", "pair.png", false);
  writePairMap(folder, true);
  EXPECT_EQ(quadsOf(changed), green);
}

// A frame drawn only within the areas where its list differs from the one before, over the picture of that one, has
// the pixels of the frame drawn whole: over the ground, in the game's own shape, and letterboxed in a wider and denser
// window.
TEST_F(DrawingTest, AFrameDrawnOnlyWhereItChangedHasThePixelsOfTheWholeFrame) {
  const std::pair<PixelSize, Rect> windows[] = {{{960, 640}, {0, 0, 960, 640}}, {{1280, 720}, {100, 0, 1080, 720}}};
  for (const auto& [pixels, viewport] : windows) {
    const OffscreenRenderer driver(pixels);
    Renderer& renderer = driver.renderer();
    scene->removeAllChildren();
    // The ground at the home's zoom: long runs of upright rectangles whose texels do not fall on pixels.
    const Ref<TileMap> ground = TileMap::create("map/ditu002.tmx");
    ASSERT_TRUE(ground);
    ground->setScale(0.61F);
    ground->setPosition({-310.3F, -207.7F});
    scene->addChild(ground, -10);
    Sprite* moving = scene->add(createQuarters(), {200, 200});
    Sprite* glow = scene->add(createQuarters(), {215, 215});
    glow->setBlend(Blend::Additive);
    Sprite* turning = scene->add(createQuarters(), {600, 400});
    scene->add(createQuarters(true), {620, 380});
    Sprite* clipped = scene->add(make<Clip>(Rect{300, 300, 100, 100}), {})->add(createQuarters(), {310, 310});
    auto* text = scene->add(Label::create("桥头堡", 30, Color::Yellow), {480, 100});
    Node* crowd = scene->add(Node::create(), {});
    std::vector<Node*> scattered;
    for (int i = 0; i < 300; ++i) {
      Sprite* one = crowd->add(createQuarters(), {40 + i % 20 * 45, 500 + i / 20 * 8});
      one->setScale(0.2F);
      if (i % 29 == 0) scattered.push_back(one);
    }

    // The first frame hands the tile set to the renderer, and the map lays its ground in large pieces from then on.
    renderer.render(Director::getInstance()->draw(), viewport);

    // Each change follows the ones before, with how much of the window it may redraw at most.
    const std::tuple<const char*, std::function<void()>, float> changes[] = {
        {"nothing", [] {}, 0},
        {"moved under a glow",
         [&] {
           moving->setPosition({230, 190});
         },
         0.03F},
        {"turned over an opaque picture", [&] { turning->setRotation(30); }, 0.03F},
        {"faded", [&] { glow->setOpacity(100); }, 0.03F},
        {"put behind",
         [&] {
           scene->add(ColorLayer::create(Color::Blue, 255, {80, 80}), {590, 370}, -1);
         },
         0.03F},
        {"removed", [&] { moving->removeFromParent(); }, 0.03F},
        {"moved within a clip",
         [&] {
           clipped->setPosition({360, 380});
         },
         0.03F},
        {"rewritten", [&] { text->setString("堡"); }, 0.03F},
        {"scattered", [&] { std::ranges::for_each(scattered, [](Node* one) { one->setRotation(45); }); }, 0.5F},
        {"all moved",
         [&] {
           crowd->setPosition({3, -2});
         },
         1},
    };
    for (const auto& [what, change, most] : changes) {
      const DrawList before = Director::getInstance()->draw();
      renderer.render(before, viewport);
      change();
      const DrawList& after = Director::getInstance()->draw();
      std::vector<Rect> areas = changedAreas(before, after);
      float drawn = 0;
      for (Rect& area : areas) {
        area = Renderer::pixelsCovering(area, after.window(), viewport);
        drawn += area.size.width * area.size.height;
      }
      EXPECT_LE(drawn, most * viewport.size.width * viewport.size.height) << what;
      renderer.render(after, viewport, areas);
      const Image parts = renderer.read(pixels);
      renderer.render(after, viewport);
      const Image whole = renderer.read(pixels);
      size_t differing = 0;
      for (size_t i = 0; i < whole.pixels.size(); ++i) differing += parts.pixels[i] != whole.pixels[i];
      EXPECT_EQ(differing, 0) << what << " at " << pixels.width << " x " << pixels.height;
    }
  }
}

// Each level of a mipmap is the mean of the one above it, and a side of one pixel stays one.
TEST(ImageTest, HalvingAveragesEachTwoByTwo) {
  const auto grey = [](PixelSize size, std::vector<int> values) {
    Image image(size);
    for (size_t pixel = 0; pixel < values.size(); ++pixel) std::fill_n(&image.pixels[4 * pixel], 4, values[pixel]);
    return image;
  };
  const std::tuple<Image, PixelSize, std::vector<int>> cases[] = {
      {grey({4, 2}, {0, 255, 10, 20, 255, 0, 30, 41}), {2, 1}, {128, 25}},
      {grey({3, 3}, {4, 8, 99, 12, 16, 99, 99, 99, 99}), {1, 1}, {10}},
      {grey({1, 4}, {0, 101, 200, 255}), {1, 2}, {51, 228}},
      {grey({2, 1}, {7, 8}), {1, 1}, {8}},
      {grey({1, 1}, {77}), {1, 1}, {77}},
  };
  for (const auto& [image, size, values] : cases) {
    const Image half = image.halved();
    EXPECT_EQ(std::pair(half.size.width, half.size.height), std::pair(size.width, size.height));
    EXPECT_EQ(half.pixels, grey(size, values).pixels) << image.size.width << " x " << image.size.height;
  }
}

// Only a file without an alpha channel, and without a colour made transparent, is known to be opaque.
TEST(ImageTest, AFileIsOpaqueWhenItHasNoAlpha) {
  const auto chunk = [](std::string_view type, std::string data) {
    const auto length = static_cast<uint32_t>(data.size());
    std::string bytes{static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                      static_cast<char>(length)};
    return bytes + std::string(type) + data + std::string(4, '\0');
  };
  const auto png = [&](char colourType, std::string_view before) {
    const std::string header{0, 0, 0, 8, 0, 0, 0, 4, 8, colourType, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + std::string(before) + chunk("IDAT", "pixels");
  };
  const std::string transparentColour = chunk("tRNS", std::string(6, '\0'));
  const std::string gamma = chunk("gAMA", std::string(4, '\1'));
  const std::tuple<const char*, std::string, bool> cases[] = {
      {"colour.png", png(2, ""), true},
      {"grey.png", png(0, gamma), true},
      {"alpha.png", png(6, ""), false},
      {"grey-alpha.png", png(4, ""), false},
      {"keyed.png", png(2, gamma + transparentColour), false},
      {"cut.png", png(2, "").substr(0, 33), false},
  };
  const std::string folder = testing::TempDir();
  for (const auto& [name, bytes, opaque] : cases) {
    const std::string path = folder + name;
    std::ofstream(path, std::ios::binary) << bytes;
    const auto header = Image::measure(path);
    ASSERT_TRUE(header) << name;
    EXPECT_EQ(header->size.width, 8) << name;
    EXPECT_EQ(header->opaque, opaque) << name;
  }
}

// A picture reaches the disk whole, or the write fails saying where and why.
TEST(ImageTest, APngIsWrittenWholeOrFailsSaying) {
  Image image({3, 2});
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 10);
  const std::string whole = testing::TempDir() + "whole.png";
  image.savePng(whole);
  const auto read = Image::load(whole);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->pixels, image.pixels);

  const std::pair<std::string, std::string> failures[] = {
      {"/dev/full", "No space left on device"},
      {testing::TempDir() + "no-such-folder/shot.png", "No such file or directory"},
  };
  for (const auto& [path, reason] : failures) {
    try {
      image.savePng(path);
      ADD_FAILURE() << path << " was written";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(reason)));
    }
  }
}

// A write that stops part way, as on a full disk, leaves no picture cut short under the name; a link under the name is
// not the file written, and stays.
TEST(ImageTest, APngCutShortIsRemovedButALinkStays) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(testing::TempDir()) / "cut-short";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path plain = folder / "plain.png";
  std::ofstream(plain) << "an older picture";
  const fs::path target = folder / "target.png";
  std::ofstream(target) << "an older picture";
  const fs::path link = folder / "link.png";
  fs::create_symlink(target, link);

  // Files may grow to 16 bytes, less than any picture, and a write past that fails instead of ending the process.
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit before = limit;
  limit.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> failures;
  for (const fs::path& path : {plain, link}) {
    try {
      Image({3, 2}).savePng(path);
    } catch (const std::runtime_error& error) {
      failures.emplace_back(error.what());
    }
  }
  std::signal(SIGXFSZ, handler);
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_THAT(failures, testing::ElementsAre(testing::HasSubstr("plain.png: File too large"),
                                             testing::HasSubstr("link.png: File too large")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(plain)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  fs::remove_all(folder);
}

}  // namespace
