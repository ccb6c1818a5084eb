#include "bake/Sheets.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <climits>

#include "bake/Image.h"
#include "bake/PropertyList.h"

namespace bake {
namespace {

// Edge pixels are repeated this far around each frame, so that filtering and the first mipmaps do not mix frames.
constexpr int kMargin = 4;
constexpr int kGrid = 4;
constexpr int kLongestSide = 8192;

struct Spot {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Layout {
  int width = kGrid, height = kGrid;
  std::map<std::string, Spot> spots;  // by cache entry, so that equal pictures share one
};

// Tries a range of widths and keeps the smallest layout.
Layout pack(const std::vector<const Picture*>& frames) {
  Layout layout;
  for (const Picture* frame : frames) layout.spots[frame->entry] = {0, 0, frame->width, frame->height};
  if (frames.empty()) return layout;

  const auto cells = [](int pixels) { return (pixels + 2 * kMargin + kGrid - 1) / kGrid; };
  std::vector<stbrp_rect> rects;
  for (const auto& [entry, spot] : layout.spots) {
    stbrp_rect& rect = rects.emplace_back();
    rect.w = cells(spot.width);
    rect.h = cells(spot.height);
  }
  long bestCost = LONG_MAX;
  for (const int limit : {128, 256, 384, 512, 768, 1024, 1536, 2048, 2560, 3072, 4096, 6144, kLongestSide}) {
    std::vector<stbrp_node> nodes(limit / kGrid);
    stbrp_context context;
    stbrp_init_target(&context, limit / kGrid, kLongestSide / kGrid, nodes.data(), int(nodes.size()));
    if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) continue;
    int width = 0, height = 0;
    for (const stbrp_rect& rect : rects) {
      width = std::max(width, (rect.x + rect.w) * kGrid);
      height = std::max(height, (rect.y + rect.h) * kGrid);
    }
    // The second term prefers a square to a strip of much the same area.
    const long longer = std::max(width, height), cost = long(width) * height + longer * longer / 8;
    if (cost >= bestCost) continue;
    bestCost = cost;
    layout.width = width;
    layout.height = height;
    auto rect = rects.begin();
    for (auto& [entry, spot] : layout.spots) {
      spot.x = rect->x * kGrid + kMargin;
      spot.y = (rect++)->y * kGrid + kMargin;
    }
  }
  if (bestCost == LONG_MAX) throw Error("the frames do not fit in {0} x {0} pixels", kLongestSide);
  return layout;
}

Image compose(const Layout& layout, const Cache& cache) {
  Image sheet(layout.width, layout.height);
  for (const auto& [entry, spot] : layout.spots) {
    const Image frame = Image::readPng(cache.path(entry));
    for (int y = -kMargin; y < spot.height + kMargin; ++y) {
      for (int x = -kMargin; x < spot.width + kMargin; ++x) {
        sheet.at(spot.x + x, spot.y + y) =
            frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
      }
    }
  }
  return sheet;
}

std::string listOf(const Sheet& sheet, const std::vector<const Picture*>& frames, const Layout& layout) {
  PropertyList list;
  for (const auto& [key, value] : sheet.keys) list.addNumberOrText(key, value);
  if (!sheet.hasFrames) return list.finish();
  list.open("frames");
  for (const Picture* frame : frames) {
    const Spot& spot = layout.spots.at(frame->entry);
    list.open(frame->name);
    list.addText("frame", fmt::format("{{{{{},{}}},{{{},{}}}}}", spot.x, spot.y, spot.width, spot.height));
    list.close();
  }
  list.close();
  list.open("metadata");
  list.addText("textureFileName", fs::path(*sheet.textures.begin()).filename().string());
  list.close();
  return list.finish();
}

}  // namespace

std::vector<Product> pictureProducts(const Manifest& manifest, const Cache& cache) {
  std::vector<Product> products;
  std::map<std::string, std::vector<const Picture*>> framesBySheet;
  for (const Picture& picture : manifest.pictures) {
    if (picture.use == Picture::Use::Frame) framesBySheet[picture.sheet].push_back(&picture);
    if (picture.use != Picture::Use::File) continue;
    const std::string format = fs::path(picture.name).extension();
    products.push_back(
        {picture.name, picture.place, format == ".png" ? picture.entry : Cache::entryFor(picture.entry, format),
         [&](const Workbench&, const fs::path& file) { Image::readPng(cache.path(picture.entry)).write(file); }});
  }
  for (const auto& [path, sheet] : manifest.sheets) {
    const auto& frames = framesBySheet[path];
    const Layout layout = at(sheet.place, [&] { return pack(frames); });
    products.push_back(productOfBytes(path, sheet.place, listOf(sheet, frames, layout)));
    std::string recipe = "sheet";
    for (const auto& [entry, spot] : layout.spots) recipe += fmt::format(" {} {} {}", entry, spot.x, spot.y);
    for (const std::string& texture : sheet.textures) {
      products.push_back(
          {texture, sheet.place, Cache::entryFor(recipe, fs::path(texture).extension().string()),
           [layout, &cache](const Workbench&, const fs::path& file) { compose(layout, cache).write(file); }});
    }
  }
  return products;
}

}  // namespace bake
