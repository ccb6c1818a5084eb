// Turns the sources in assets/ into the files that the game loads. See docs/assets.md.

#include <fmt/ranges.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <set>
#include <span>

#include "bake/BakedFolder.h"
#include "bake/Contact.h"
#include "bake/Sheets.h"
#include "bake/Sounds.h"
#include "bake/Texts.h"

namespace bake {
namespace {

constexpr const char* kUsage =
    "usage: bake SOURCES BAKED\n"
    "       bake SOURCES --contact FILE.png [--zoom PIXELS_PER_POINT] PATTERN...\n";

// Changes whenever a source or the bake itself does. It is cheap, so that a build with nothing to bake ends at once.
std::string stampOf(const Sources& sources, const Manifest& manifest) {
  // Contents are not read here: path, size and time of change stand for each file. The link in
  // /proc leads to the running program, so a rebuilt bake gives a new stamp as well.
  std::vector<fs::path> files = sources.all();
  files.emplace_back("/proc/self/exe");
  std::string text;
  for (const fs::path& file : files) {
    text += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                        fs::last_write_time(file).time_since_epoch().count());
  }
  for (const Row& font : manifest.fonts) {
    // Scripts affect the fonts only through their characters, so it is these that enter the stamp,
    // and not the scripts' text.
    for (const std::string& character : charactersOf(font, sources)) text += character;
  }
  return hashOf(text);
}

std::vector<Product> productsOf(const Sources& sources, const Manifest& manifest, const Templates& templates,
                                const Cache& cache) {
  // Needs the entries of the pictures, so the Studio must have been constructed before.
  std::vector<Product> products = pictureProducts(manifest, cache);
  products.push_back(stringTable(sources));
  for (const Sound& sound : manifest.sounds) {
    products.push_back(at(sound.place, [&] { return soundProduct(sound, sources); }));
  }
  for (const Row& font : manifest.fonts) {
    std::ranges::move(at(font.place, [&] { return fontProducts(font, sources, templates, cache); }),
                      std::back_inserter(products));
  }
  for (const Row& row : manifest.documents) {
    products.push_back(productOfBytes(row.name, row.place, at(row.place, [&] { return templates.document(row); })));
  }
  for (const fs::path& file : sources.plainFiles()) {
    products.push_back(productOfBytes(file.lexically_relative(sources.root()), sources.placeOf(file), readFile(file)));
  }

  // Two products with one path would overwrite each other in the baked folder, so the second is
  // refused with the places of both.
  std::map<std::string, std::string> places;
  for (const Product& product : products) {
    const auto [other, added] = places.emplace(product.path, product.place);
    if (!added) throw Error("{}: \"{}\" is already made by {}", product.place, product.path, other->second);
  }
  return products;
}

// "1 picture", "2 pictures".
std::string counted(size_t count, std::string_view thing) {
  return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

// What a bake has to do: the pictures that the cache lacks, and the other files that it lacks (a picture that is a file
// of its own comes from rendering it). `cacheHasSome` is false where the cache has none of either yet.
struct Work {
  size_t pictures = 0, files = 0;
  bool cacheHasSome = false;
};

Work workOf(const Studio& studio, const std::vector<const Picture*>& pictures, const std::vector<Product>& products,
            const Cache& cache) {
  // `lacking` also counts pictures that are only embedded in others.
  Work work{.pictures = studio.lacking(pictures)};
  std::set<std::string> seen;
  for (const Picture* picture : pictures) {
    // Pictures go into `seen` before the products, so that a product which is a rendered picture
    // is not counted again as a file.
    if (seen.insert(picture->entry).second && cache.has(picture->entry)) work.cacheHasSome = true;
  }
  for (const Product& product : products) {
    // Products with equal entries share one file in the cache and count once.
    if (!seen.insert(product.entry).second) continue;
    if (cache.has(product.entry)) {
      work.cacheHasSome = true;
    } else {
      ++work.files;
    }
  }
  return work;
}

void bakeFolder(const Sources& sources, const fs::path& target) {
  const auto began = Progress::Clock::now();
  Manifest manifest = readManifest(sources);
  BakedFolder baked(target);
  const std::string stamp = stampOf(sources, manifest);
  // Leaves before the templates are parsed and the pictures planned, which a folder that is up to
  // date does not need.
  if (baked.isCurrent(stamp)) return;

  const Cache cache(Cache::defaultFolder());
  const Templates templates(sources);
  // Has to stand before `productsOf`, which uses the entries that it gives to the pictures. It
  // keeps references to its arguments, so they are declared before it and live longer.
  const Studio studio(manifest.pictures, sources, templates, cache);
  const std::vector<Product> products = productsOf(sources, manifest, templates, cache);
  std::vector<const Picture*> pictures;
  // These point into the manifest's vector, which must not grow or shrink from here on.
  for (const Picture& picture : manifest.pictures) pictures.push_back(&picture);

  // Whoever waits is told at once whether this takes seconds or minutes.
  const Work work = workOf(studio, pictures, products, cache);
  const std::string folder = cache.folder().string();
  if (work.pictures == 0 && work.files == 0) {
    fmt::print("Baking the pictures and sounds of {} from the cache in {}.\n", sources.root().string(), folder);
  } else if (!work.cacheHasSome) {
    fmt::print(
        "Baking the pictures and sounds of {}: the cache in {} has none of them yet, so this bake renders {}, "
        "which takes minutes.\n",
        sources.root().string(), folder, counted(work.pictures, "picture"));
  } else {
    // With both kinds missing, the line reads, for example, "3 pictures to render and 1 file to
    // make".
    std::vector<std::string> toDo;
    if (work.pictures > 0) toDo.push_back(counted(work.pictures, "picture") + " to render");
    if (work.files > 0) toDo.push_back(counted(work.files, "file") + " to make");
    fmt::print("Baking the pictures and sounds of {}: {}, the rest from the cache in {}.\n", sources.root().string(),
               fmt::join(toDo, " and "), folder);
  }
  // Output to a pipe is buffered, and the announcement would otherwise appear only after the long
  // work.
  std::fflush(stdout);

  size_t rendered = 0;
  {
    // The block ends the progress lines of this step before those of the next begin, so two
    // speakers never print at once.
    Progress progress("pictures rendered", work.pictures, began);
    rendered = studio.render(pictures, progress);
  }
  std::atomic<size_t> made = 0;
  {
    Progress progress("files made", work.files, began);
    inParallel(products.size(), [&](size_t i) {
      const Product& product = products[i];
      // Pictures that are files of their own were rendered into the cache above and are skipped
      // here, as is what earlier bakes made.
      if (cache.has(product.entry)) return;
      // Each job has a workbench of its own, so programs that run at the same time do not share a
      // folder.
      const Workbench bench(cache);
      at(product.place, [&] { product.make(bench, bench / product.entry); });
      // Reached only if `make` did not throw, so a file left half made by a failure is not handed
      // to the cache.
      cache.adopt(bench / product.entry, product.entry);
      ++made;
      progress.add(1);
    });
  }
  // The stamp is handed over only now that every product is in the cache. An error before this
  // point leaves without it, so the next bake does not take this one for finished, yet still finds
  // the entries already adopted.
  baked.fill(products, cache, stamp);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Progress::Clock::now() - began).count();
  std::string how;
  // Three pictures and two files give ", rendering 3 pictures and making 2 of the files anew"; if
  // all came from the cache, nothing is added.
  if (rendered > 0) how += ", rendering " + counted(rendered, "picture");
  if (made > 0) how += fmt::format("{} {} of the files anew", rendered > 0 ? " and making" : ", making", made.load());
  fmt::print("Baked {} in {} s{}.\n", counted(products.size(), "file"), seconds, how);
}

void showContactSheet(const Sources& sources, const fs::path& file, std::span<const std::string> patterns) {
  double zoom = 1;
  // More than two arguments are required, so that at least one pattern is left once the option and
  // its number are removed.
  if (patterns.size() > 2 && patterns[0] == "--zoom") {
    zoom = toNumber(patterns[1]);
    patterns = patterns.subspan(2);
  }
  Manifest manifest = readManifest(sources);
  const Cache cache(Cache::defaultFolder());
  const Templates templates(sources);
  // Constructed before the sheet is written, since this is what gives the manifest's pictures
  // their entries.
  const Studio studio(manifest.pictures, sources, templates, cache);
  for (const fs::path& page :
       writeContactSheet(file, {patterns.begin(), patterns.end()}, zoom, manifest, studio, cache)) {
    fmt::print("{}\n", page.string());
  }
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  // Leaves out the program's name, so the sources are argument 0.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The synthesiser opens the sound system though it only writes files, and without XDG_RUNTIME_DIR that leaves
  // folders in the home and in /tmp. Set before any thread starts, for every program that the bake runs.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    // A second argument with a dash is an option that lacks its values, such as a lone --contact,
    // and must not become the name of a folder.
    if (arguments.size() == 2 && !arguments[1].starts_with('-')) {
      bake::bakeFolder(bake::Sources(arguments[0]), arguments[1]);
    } else if (arguments.size() >= 4 && arguments[1] == "--contact") {
      // The four arguments required are the sources, the option, the file and at least one
      // pattern; the patterns start at index 3, where --zoom may stand first.
      bake::showContactSheet(bake::Sources(arguments[0]), arguments[2], std::span(arguments).subspan(3));
    } else {
      fmt::print(stderr, "{}", bake::kUsage);
      // A wrong call ends with 2 and a failed bake with 1, so a calling script can tell them
      // apart.
      return 2;
    }
  } catch (const std::exception& error) {
    // Errors from all steps end here, including those that `inParallel` collects from its threads,
    // and `at` has put the place in front of many of them.
    fmt::print(stderr, "bake: error: {}\n", error.what());
    return 1;
  }
  return 0;
}
