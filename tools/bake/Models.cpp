/*
 * Turns model pictures into cached PNGs by way of POV-Ray. Planning names each cache entry after a
 * hash of what shapes the picture: sources, size, flags, effects and the generated scene.
 * Rendering then groups similar pictures into batches, writes a numbered scene row per frame, runs
 * POV-Ray once for a batch, and works glow, outline and shadow into the results. The option
 * readers and sceneOf serve both stages, so key and pixels follow the same values. Planning has to
 * come first, since rendering files each result under the entry it set.
 */
#include "bake/Models.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "bake/Image.h"

namespace bake {
namespace {

// POV-Ray idles for a quarter of a second around every frame, so more runs than cores are kept going.
constexpr unsigned kRunsPerCore = 3;
constexpr size_t kMostPicturesPerRun = 12;
constexpr long kPixelsPerThread = 150'000;

using Batch = std::vector<const Picture*>;

// Adds a source and those that it includes. Names that are not ours are POV-Ray's own files.
void collectIncludes(const std::string& name, const Sources& sources, std::set<std::string>& names) {
  // A name already in the set ends the recursion, so sources that include each other cannot loop.
  // The search below is plain text: an #include inside a scene comment counts too.
  if (!names.insert(name).second) return;
  const std::string& text = sources.text(name);
  for (size_t start = text.find("#include"); start != text.npos; start = text.find("#include", start + 1)) {
    const size_t open = text.find('"', start) + 1;
    const std::string included = text.substr(open, text.find('"', open) - open);
    if (sources.has(included)) collectIncludes(included, sources, names);
  }
}

double shadowOf(const Picture& picture) { return toNumber(picture.option("shadow", "0")); }
double outlineOf(const Picture& picture) { return toNumber(picture.option("outline", "0")); }
std::string flagsOf(const Picture& picture) { return picture.option("flags", "+A0.1 +AM2 +R2 -J"); }
bool isLight(const Picture& picture) { return isTrue(picture.option("light", "0")); }

// Scene language wants double quotes, which a manifest uses for grouping words.
std::string withDoubleQuotes(std::string text) {
  std::ranges::replace(text, '\'', '"');
  return text;
}

std::string sceneOf(const Picture& picture, bool shadowPass) {
  static const std::set<std::string_view> kOptions = {"draw", "model", "shadow", "outline", "light", "flags"};
  // Capitalised names become #declare lines for the scene; other names must be known options, so a
  // misspelt one throws, already during planning.
  for (const auto& [name, value] : picture.parameters) {
    if (!std::isupper(name[0]) && !kOptions.contains(name)) throw Error("a model has no option '{}'", name);
  }
  Values values = picture.parameters;
  // Inserting leaves existing keys alone, so a row's own parameter wins over its default, as in
  // Row::option.
  values.insert(picture.defaults.begin(), picture.defaults.end());
  std::string scene = fmt::format("#declare ShadowPass = {:d};\n", shadowPass);
  for (const auto& [name, value] : values) {
    if (std::isupper(name[0])) scene += fmt::format("#declare {} = {};\n", name, withDoubleQuotes(value));
  }
  scene += fmt::format("#include \"{}\"\n{}\n", picture.source, withDoubleQuotes(picture.option("draw", "")));
  const std::string model = withDoubleQuotes(picture.option("model", ""));
  return model.empty() ? scene : scene + fmt::format("Stage(union {{ {} }})\n", model);
}

// Black adds no colour, so the picture's own colour shrinks to its share of the joint opacity.
// With alpha 51 (0.2) and opacity 0.5, `both` is 0.2 + 0.5 * 0.8 = 0.6: a channel of 240 becomes
// 80, and alpha 153.
void layBlackUnder(Image::Pixel& pixel, double opacity) {
  const double own = pixel[3] / 255.0, both = own + std::min(1.0, opacity) * (1 - own);
  if (both == 0) return;
  for (int channel = 0; channel < 3; ++channel) pixel[channel] = uint8_t(std::lround(pixel[channel] * own / both));
  pixel[3] = uint8_t(std::lround(both * 255));
}

// A dark line one pixel wide around what is solid sets a sprite off from the grass; smoke and flame get next to none.
void addOutline(Image& image, double strength) {
  // Neighbours are read from an untouched copy; otherwise pixels just darkened would count as
  // solid and the line would spread.
  const Image plain = image;
  for (int y = 1; y + 1 < image.height; ++y) {
    for (int x = 1; x + 1 < image.width; ++x) {
      double cover = 0;
      for (int near = 0; near < 9; ++near)
        cover += std::pow(plain.at(x + near % 3 - 1, y + near / 3 - 1)[3] / 255.0, 4);
      // Two solid pixels among the nine give full strength, while nine at half alpha give only 9 *
      // 0.0625 / 2 = 0.28 of it.
      layBlackUnder(image.at(x, y), std::min(1.0, cover / 2) * strength);
    }
  }
}

// Lays black under the picture wherever the ground is darker than at its brightest.
void addShadow(Image& image, const Image& ground, double strength) {
  const double lit = std::max<int>(1, std::ranges::max(ground.pixels, {}, [](auto& pixel) { return pixel[1]; })[1]);
  constexpr double kNoise = 0.02;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // If the brightest green is 200, an opaque ground pixel with green 100 gives 1 - 0.5 - 0.02 =
    // 0.48. Transparent ground casts nothing.
    const double darkness = std::max(0.0, 1 - ground.pixels[i][1] / lit - kNoise) * ground.pixels[i][3] / 255;
    layBlackUnder(image.pixels[i], darkness * strength);
  }
}

// For glows rendered on black: a pixel is as opaque as it is bright.
void takeAlphaFromLight(Image& image) {
  for (Image::Pixel& pixel : image.pixels) {
    pixel[3] = std::max({pixel[0], pixel[1], pixel[2]});
    // (100, 50, 0) becomes (255, 127, 0) with alpha 100, which looks the same over black. Black
    // pixels skip the division by zero.
    for (int channel = 0; channel < 3 && pixel[3] > 0; ++channel) pixel[channel] = pixel[channel] * 255 / pixel[3];
  }
}

// The pictures of a batch are the frames of one animation; a shadow is a frame of its own.
void renderBatch(const Batch& batch, const Sources& sources, const Cache& cache) {
  const Picture& first = *batch.front();
  const Workbench bench(cache);
  // POV-Ray may only read its working folder.
  std::set<std::string> names;
  collectIncludes(first.source, sources, names);
  for (const std::string& name : names) writeFile(bench / name, sources.text(name));

  int frames = 0;
  for (const Picture* picture : batch) {
    // A picture with a shadow takes two numbers in a row: if only the second of three has one, the
    // rows are 1, 2 and 3, 4. The loop that reads the PNGs must keep this order and condition.
    writeFile(bench / fmt::format("row{}.inc", ++frames), sceneOf(*picture, false));
    if (shadowOf(*picture) > 0) writeFile(bench / fmt::format("row{}.inc", ++frames), sceneOf(*picture, true));
  }
  writeFile(bench / "frame.pov",
            "#version 3.7;\n#include concat(\"row\", str(max(frame_number, 1), 0, 0), \".inc\")\n");
  const long threads = std::clamp<long>(long(first.width) * first.height / kPixelsPerThread, 1, 8);
  const std::string arguments =
      fmt::format("povray +Iframe.pov +W{} +H{} +KFI1 +KFF{} +WT{} {}UA +FN -D -V -GR -GS {}", first.width,
                  first.height, frames, threads, isLight(first) ? '-' : '+', flagsOf(first));
  run(split(trim(arguments), ' '), bench.folder());

  std::vector<fs::path> rendered = filesBelow(bench.folder());
  std::erase_if(rendered, [](const fs::path& file) { return file.extension() != ".png"; });
  if (std::ssize(rendered) != frames) throw Error("povray wrote {} of {} frames", rendered.size(), frames);
  auto next = rendered.begin();
  for (const Picture* picture : batch) {
    Image image = Image::readPng(*next++);
    if (isLight(*picture)) takeAlphaFromLight(image);
    // The outline goes before the shadow, because it follows alpha and would otherwise be drawn
    // around the shadow as well.
    if (outlineOf(*picture) > 0) addOutline(image, outlineOf(*picture));
    if (shadowOf(*picture) > 0) addShadow(image, Image::readPng(*next++), shadowOf(*picture));
    image.write(bench / "done.png");
    cache.adopt(bench / "done.png", picture->entry);
  }
}

}  // namespace

void planModels(const std::vector<Picture*>& models, const Sources& sources) {
  std::map<std::string, std::string> sourceHashes;
  for (Picture* picture : models) {
    at(picture->place, [&] {
      std::string& hash = sourceHashes[picture->source];
      if (hash.empty()) {
        std::set<std::string> names;
        collectIncludes(picture->source, sources, names);
        for (const std::string& name : names) hash = hashOf(hash + sources.text(name));
      }
      // Size, flags, light and the strengths are listed apart because sceneOf leaves them out of
      // its text.
      picture->entry = Cache::entryFor(
          fmt::format("{} {}x{} {} {} {} {} {}", hash, picture->width, picture->height, shadowOf(*picture),
                      outlineOf(*picture), isLight(*picture), flagsOf(*picture), sceneOf(*picture, false)),
          ".png");
    });
  }
}

void renderModels(const std::vector<const Picture*>& models, const Sources& sources, const Cache& cache,
                  Progress& progress) {
  const size_t runs = std::max(1U, std::thread::hardware_concurrency()) * kRunsPerCore;
  // With 8 cores there are 24 runs: 120 models give 5 to a batch, while 600 would give 25 and are
  // held to 12.
  const size_t perRun = std::clamp<size_t>(models.size() / runs, 1, kMostPicturesPerRun);
  std::vector<Batch> batches;
  for (const Picture* picture : models) {
    // Batch mates share one command line and one set of sources, taken from the first picture. The
    // place is compared too, so that an error names the right row.
    const auto kindOf = [](const Picture& each) {
      return std::tuple(each.place, each.source, each.width, each.height, flagsOf(each), isLight(each));
    };
    const auto open = std::ranges::find_if(
        batches, [&](const Batch& batch) { return batch.size() < perRun && kindOf(*batch[0]) == kindOf(*picture); });
    (open == batches.end() ? batches.emplace_back() : *open).push_back(picture);
  }
  // The longest runs start first, so that none is left to finish alone.
  std::ranges::stable_sort(batches, std::greater(),
                           [](const Batch& batch) { return batch.size() * batch[0]->width * batch[0]->height; });
  inParallel(
      batches.size(),
      [&](size_t i) {
        at(batches[i][0]->place, [&] { renderBatch(batches[i], sources, cache); });
        progress.add(batches[i].size());
      },
      kRunsPerCore);
}

}  // namespace bake
