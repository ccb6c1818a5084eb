#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/support/StageTest.h"

namespace {

using CreateModule = void* (*)(const char* name, void* context);

// The software driver compiles each shader through a module of its compiler. The test program exports this
// definition, which the driver's calls reach before the compiler's own: it counts them and passes them on.
std::atomic<int> compilerModules = 0;

CreateModule compilersCreateModule() {
  return reinterpret_cast<CreateModule>(dlsym(RTLD_NEXT, "LLVMModuleCreateWithNameInContext"));
}

}  // namespace

extern "C" void* LLVMModuleCreateWithNameInContext(const char* name, void* context) {
  static const CreateModule create = compilersCreateModule();
  ++compilerModules;
  return create(name, context);
}

namespace {

using ShaderTest = StageTest;

// Sides that are a power of two or not, which the driver compiles for apart, with full alpha.
Texture* createPicture(PixelSize size, bool opaque) {
  return make<Texture>(
      "picture", size,
      [size] {
        Image image(size);
        std::ranges::fill(image.pixels, 255);
        return image;
      },
      opaque);
}

TEST_F(ShaderTest, DrawingCompilesNoShaderOnceTheRendererHasWarmedUp) {
  const OffscreenRenderer driver({960, 640});
  if (!compilersCreateModule()) GTEST_SKIP() << "the driver compiles no shaders of its own";
  const int beforeWarmUp = compilerModules;
  driver.renderer().warmUp();
  const int compiledBefore = compilerModules;
  // Otherwise the driver compiles by another way, and a count of nothing would prove nothing.
  ASSERT_GT(compiledBefore, beforeWarmUp);

  // The second time into the still layer, whose pixels the driver keeps in another order. Each list starts from an
  // empty layer: one that followed another would draw the layer again where the two differ, which has the driver's
  // vertex stage make the second variant of each program that the first frames of play make, and no warm-up does.
  const auto drawTwice = [&driver](const DrawList& list) {
    driver.renderer().forgetStill();
    driver.renderer().render(list, {0, 0, 960, 640});
    driver.renderer().render(list, {0, 0, 960, 640});
    EXPECT_EQ(driver.renderer().lastFrame().stillRuns, driver.renderer().lastFrame().runs);
  };
  const Tint white{Color::White, 255};
  const Tint tints[] = {white, {Color::Red, 255}, {Color::White, 128}, {Color::White, 255, Blend::Additive}};
  // A picture drawn a texel to a pixel, from one smaller level, and beside a far smaller copy, which leaves the level
  // to the driver at each pixel.
  const Rect sizes[][2] = {{{100, 100, 32, 32}, {}}, {{100, 100, 4, 4}, {}}, {{100, 100, 32, 32}, {300, 300, 2, 2}}};
  int lists = 0;
  for (const PixelSize size : {PixelSize{64, 64}, PixelSize{60, 64}, PixelSize{64, 60}, PixelSize{60, 60}}) {
    for (const bool opaque : {false, true}) {
      Texture* picture = createPicture(size, opaque);
      for (const Tint& tint : tints) {
        for (const auto& targets : sizes) {
          DrawList list;
          list.reset({480, 320});
          for (const Rect& target : targets) {
            if (target.size.width > 0) list.addPicture(picture, {0, 0, 32, 32}, target, {}, tint);
          }
          drawTwice(list);
          ++lists;
        }
      }
    }
  }
  for (const Tint& tint : tints) {
    DrawList list;
    list.reset({480, 320});
    list.addRectangle({10, 10, 50, 50}, {}, tint);
    drawTwice(list);
    ++lists;
  }
  driver.renderer().finish();
  EXPECT_EQ(lists, 4 * 2 * 4 * 3 + 4);
  EXPECT_EQ(compilerModules - compiledBefore, 0);
}

// The warm-up draws into the frame buffer that the window shows and keeps, and into the still layer that holds the
// frame before, and changes state that drawing uses.
TEST_F(ShaderTest, WarmingUpChangesNoPixelAndTheNextFrameDrawsAsBefore) {
  Texture* noise = make<Texture>("noise", PixelSize{64, 64}, [] {
    Image image({64, 64});
    uint32_t state = 12345;
    for (uint8_t& value : image.pixels) value = static_cast<uint8_t>((state = state * 1103515245 + 12345) >> 24);
    return image;
  });
  Texture* picture = createPicture({60, 60}, true);
  DrawList list;
  list.reset({480, 320});
  // From a smaller level alone, from the driver's choice among them, blended and opaque, tinted and not.
  list.addPicture(noise, {0, 0, 32, 32}, {20, 20, 8, 8}, {}, {Color::White, 255});
  list.addPicture(picture, {0, 0, 30, 30}, {100, 100, 30, 30}, {}, {Color::White, 255});
  list.addPicture(noise, {0, 0, 32, 32}, {200, 100, 32, 32}, {}, {Color::Red, 200});
  list.addPicture(noise, {0, 0, 32, 32}, {300, 100, 2, 2}, {}, {Color::Red, 200});
  list.addRectangle({50, 200, 100, 50}, {}, {Color::White, 128});

  const OffscreenRenderer driver({960, 640});
  const Rect viewport{0, 0, 960, 640};
  driver.renderer().render(list, viewport);
  const Image drawn = driver.renderer().read({960, 640});
  // The second frame keeps its picture in the layer.
  driver.renderer().render(list, viewport);
  driver.renderer().warmUp();
  EXPECT_EQ(driver.renderer().read({960, 640}).pixels, drawn.pixels) << "warmed up";
  const Rect areas[] = {{0, 0, 960, 640}};
  driver.renderer().render(list, viewport, areas);
  EXPECT_EQ(driver.renderer().read({960, 640}).pixels, drawn.pixels) << "drawn again within an area";
  driver.renderer().render(list, viewport);
  EXPECT_EQ(driver.renderer().read({960, 640}).pixels, drawn.pixels) << "drawn again whole";
}

}  // namespace
