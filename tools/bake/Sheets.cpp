#include "bake/Sheets.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

#include "bake/Image.h"
#include "bake/PropertyList.h"

namespace bake {
namespace {

// Edge pixels are repeated this far around each frame, so that filtering and the first mipmaps do not mix frames.
constexpr int kMargin = 4;
constexpr int kGrid = 4;
constexpr int kLongestSide = 8192;

// A cut keeps this much transparency around what shows. Filtering reaches at most two texels of the level in use, and
// up to the second smaller level (a quarter of the size) that is 8 pixels: so every pixel outside the cut was drawn
// from transparent texels alone, and leaving it out changes nothing.
constexpr int kCutMargin = 8;

// The part of a picture that a frame keeps, in the picture's pixels from its top-left corner.
struct Cut {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Spot {
  int x = 0, y = 0;  // of the cut in the texture
  Cut cut;
  int wholeWidth = 0, wholeHeight = 0;

  bool isCut() const { return cut.width != wholeWidth || cut.height != wholeHeight; }
};

struct Layout {
  int width = kGrid, height = kGrid;
  std::map<std::string, Spot> spots;  // by cache entry, so that equal pictures share one
};

// What shows of a picture, with the margin. Its edges stay on the grid of the first two smaller levels, so that those
// levels hold the same texels as the whole picture's would, and what lies next to the cut in them is its repeated edge.
Cut visiblePart(const Image& picture) {
  int left = picture.width, top = picture.height, right = 0, bottom = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y)[3] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  // Nothing shows: a corner, which is as transparent as the rest.
  if (right == 0) return {0, 0, std::min(picture.width, kGrid), std::min(picture.height, kGrid)};
  left = std::max(0, (left - kCutMargin) / kGrid * kGrid);
  top = std::max(0, (top - kCutMargin) / kGrid * kGrid);
  right = std::min(picture.width, (right + kCutMargin + kGrid - 1) / kGrid * kGrid);
  bottom = std::min(picture.height, (bottom + kCutMargin + kGrid - 1) / kGrid * kGrid);
  return {left, top, right - left, bottom - top};
}

// Tries a range of widths and keeps the smallest layout.
Layout pack(const std::vector<const Picture*>& frames, const std::map<std::string, Cut>& cuts) {
  Layout layout;
  for (const Picture* frame : frames) {
    const auto cut = cuts.find(frame->entry);
    layout.spots[frame->entry] = {0, 0, cut == cuts.end() ? Cut{0, 0, frame->width, frame->height} : cut->second,
                                  frame->width, frame->height};
  }
  if (frames.empty()) return layout;

  const auto cells = [](int pixels) { return (pixels + 2 * kMargin + kGrid - 1) / kGrid; };
  std::vector<stbrp_rect> rects;
  for (const auto& [entry, spot] : layout.spots) {
    stbrp_rect& rect = rects.emplace_back();
    rect.w = cells(spot.cut.width);
    rect.h = cells(spot.cut.height);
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
    const Cut& cut = spot.cut;
    for (int y = -kMargin; y < cut.height + kMargin; ++y) {
      for (int x = -kMargin; x < cut.width + kMargin; ++x) {
        sheet.at(spot.x + x, spot.y + y) =
            frame.at(cut.left + std::clamp(x, 0, cut.width - 1), cut.top + std::clamp(y, 0, cut.height - 1));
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
    list.addText("frame", fmt::format("{{{{{},{}}},{{{},{}}}}}", spot.x, spot.y, spot.cut.width, spot.cut.height));
    // Where the whole picture would lie in the texture: it may reach past the texture's edges.
    if (spot.isCut()) {
      list.addText("whole", fmt::format("{{{{{},{}}},{{{},{}}}}}", spot.x - spot.cut.left, spot.y - spot.cut.top,
                                        spot.wholeWidth, spot.wholeHeight));
    }
    list.close();
  }
  list.close();
  list.open("metadata");
  list.addText("textureFileName", fs::path(*sheet.textures.begin()).filename().string());
  list.close();
  return list.finish();
}

// The layout of a sheet whose frames are cut can only be made once they are rendered. The list and the textures share
// it, made by whichever of them comes first.
class CutLayout {
 public:
  CutLayout(std::vector<const Picture*> frames, const Cache& cache) : frames_(std::move(frames)), cache_(cache) {}

  const Layout& get() {
    std::call_once(made_, [this] {
      std::map<std::string, Cut> cuts;
      for (const Picture* frame : frames_) {
        if (!cuts.contains(frame->entry)) cuts[frame->entry] = visiblePart(Image::readPng(cache_.path(frame->entry)));
      }
      layout_ = pack(frames_, cuts);
    });
    return layout_;
  }

 private:
  std::vector<const Picture*> frames_;
  const Cache& cache_;
  std::once_flag made_;
  Layout layout_;
};

// Raise this when the way that frames are cut changes.
constexpr int kCutEdition = 1;

void addCutSheet(std::vector<Product>& products, const std::string& path, const Sheet& sheet,
                 const std::vector<const Picture*>& frames, const Cache& cache) {
  auto layout = std::make_shared<CutLayout>(frames, cache);
  std::string recipe = fmt::format("cut sheet {} {} {}", kCutEdition, kCutMargin, kMargin);
  for (const Picture* frame : frames) recipe += fmt::format(" {}", frame->entry);
  std::string listRecipe = recipe + " " + listOf(sheet, {}, Layout{});
  for (const Picture* frame : frames) listRecipe += fmt::format("\n{}", frame->name);
  listRecipe += "\n" + *sheet.textures.begin();
  products.push_back({path, sheet.place, Cache::entryFor(listRecipe, ".plist"),
                      [layout, &sheet, frames](const Workbench&, const fs::path& file) {
                        writeFile(file, listOf(sheet, frames, layout->get()));
                      }});
  for (const std::string& texture : sheet.textures) {
    products.push_back(
        {texture, sheet.place, Cache::entryFor(recipe, fs::path(texture).extension().string()),
         [layout, &cache](const Workbench&, const fs::path& file) { compose(layout->get(), cache).write(file); }});
  }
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
    if (sheet.cut && !frames.empty()) {
      addCutSheet(products, path, sheet, frames, cache);
      continue;
    }
    const Layout layout = at(sheet.place, [&] { return pack(frames, {}); });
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
