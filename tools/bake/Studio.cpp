/*
 * Plans a cache entry for each picture and renders those that the cache lacks. Models are planned
 * from their sources, drawings from their finished SVG, which needs the entries of the pictures
 * they embed. The level recorded while planning later sets the rendering order: models first, then
 * drawings, each after what it embeds.
 */
#include "bake/Studio.h"

#include <utility>

#include "bake/Models.h"

namespace bake {

Studio::Studio(std::vector<Picture>& pictures, const Sources& sources, const Templates& templates, const Cache& cache)
    : sources_(sources), templates_(templates), cache_(cache) {
  std::vector<Picture*> models;
  std::map<std::pair<std::string, bool>, const Picture*> taken;
  for (Picture& picture : pictures) {
    // A file and a frame may share a name, since the game asks for them in different ways.
    const auto [other, added] = taken.emplace(std::pair(picture.name, picture.use == Picture::Use::File), &picture);
    if (!added) throw Error("{}: \"{}\" is already made by {}", picture.place, picture.name, other->second->place);
    // When a file and a frame share a name, emplace keeps the first, and that is the one an
    // embedding drawing gets.
    byName_.emplace(picture.name, &picture);
    drawings_[&picture];
    if (picture.isModel()) models.push_back(&picture);
  }
  // Models come first: planDrawing returns at once for a picture that has an entry, and drawings
  // need those entries.
  planModels(models, sources);
  for (Picture& picture : pictures) planDrawing(picture);
}

void Studio::planDrawing(Picture& picture) {
  if (!picture.entry.empty()) return;
  Drawing& drawing = drawings_.at(&picture);
  // The flag stays set, but a finished picture has an entry and returned above. Meeting it here
  // means the recursion came back to a picture still being planned, as when A embeds B and B
  // embeds A.
  if (std::exchange(drawing.planning, true)) throw Error("\"{}\" embeds itself", picture.name);
  drawing.level = 1;
  const auto embed = [&](const std::string& name) {
    if (!byName_.contains(name)) throw Error("there is no picture named \"{}\"", name);
    Picture* embedded = byName_.at(name);
    planDrawing(*embedded);
    drawing.embedded.push_back(embedded);
    drawing.level = std::max(drawing.level, drawings_.at(embedded).level + 1);
    // The entry name is handed to the template, so a change in an embedded picture can reach this
    // drawing's SVG and thus its own entry.
    return embedded->entry;
  };
  const double width = double(picture.width) / kPixelsPerPoint, height = double(picture.height) / kPixelsPerPoint;
  drawing.svg = at(picture.place, [&] {
    return templates_.svgFile(templates_.drawing(picture, width, height, embed), width, height);
  });
  picture.entry = Cache::entryFor(drawing.svg, ".png");
}

std::map<size_t, std::vector<const Picture*>> Studio::missingByLevel(
    const std::vector<const Picture*>& pictures) const {
  std::map<size_t, std::vector<const Picture*>> missing;
  std::set<std::string> seen;
  std::vector<const Picture*> wanted = pictures;
  // The list grows inside the loop, so it is walked by index; insertion could invalidate
  // iterators.
  for (size_t i = 0; i < wanted.size(); ++i) {
    const Picture* picture = wanted[i];
    // A cached picture is not followed further: what it embeds is needed only to draw it again.
    if (!seen.insert(picture->entry).second || cache_.has(picture->entry)) continue;
    const Drawing& drawing = drawings_.at(picture);
    missing[drawing.level].push_back(picture);
    wanted.insert(wanted.end(), drawing.embedded.begin(), drawing.embedded.end());
  }
  return missing;
}

size_t Studio::lacking(const std::vector<const Picture*>& pictures) const {
  size_t count = 0;
  for (const auto& level : missingByLevel(pictures)) count += level.second.size();
  return count;
}

size_t Studio::render(const std::vector<const Picture*>& pictures, Progress& progress) const {
  std::map<size_t, std::vector<const Picture*>> missing = missingByLevel(pictures);
  size_t count = 0;
  for (const auto& level : missing) count += level.second.size();

  // Indexing creates an empty list if no model is missing; erasing level 0 then leaves only
  // drawings for the loop.
  renderModels(missing[0], sources_, cache_, progress);
  missing.erase(0);
  for (const auto& level : missing) {
    inParallel(level.second.size(), [&](size_t i) {
      const Picture& picture = *level.second[i];
      const Workbench bench(cache_);
      at(picture.place, [&] { rasterise(drawings_.at(&picture).svg, bench / "picture.png", bench, cache_); });
      cache_.adopt(bench / "picture.png", picture.entry);
      progress.add(1);
    });
  }
  return count;
}

void rasterise(const std::string& svg, const fs::path& file, const Workbench& bench, const Cache& cache) {
  // rsvg-convert loads only pictures that lie beside or below its input, so the input goes beside the cache's entries.
  const fs::path input = cache.path(bench.folder().filename().string() + ".svg");
  writeFile(input, svg);
  try {
    run({"rsvg-convert", "--output", fs::absolute(file), input}, bench.folder());
  } catch (const Error&) {
    // The input lies among the cache's entries, so it is removed after a failed run too.
    fs::remove(input);
    throw;
  }
  fs::remove(input);
}

}  // namespace bake
