/*
 * Lists the assets folder once and keeps the text of scene and score files in memory under their
 * bare names; the queries then filter that list or look up that text.
 */
#include "bake/Sources.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {
const std::set<fs::path> kKnownByName = {".pov", ".inc", ".abc"};
const std::set<fs::path> kOtherSources = {".bake", ".svg", ".xml", ".strings", ".md"};
}  // namespace

Sources::Sources(const fs::path& root) : root_(fs::canonical(root)), files_(filesBelow(root_)) {
  for (const fs::path& file : files_) {
    // Only these texts are read here. A failed emplace means that the bare name is taken, which
    // would make an include or a row's source ambiguous.
    if (kKnownByName.contains(file.extension()) && !texts_.emplace(file.filename(), readFile(file)).second) {
      throw Error("{}: another source has the same file name", placeOf(file));
    }
  }
}

std::vector<fs::path> Sources::withExtension(std::string_view extension) const {
  std::vector<fs::path> files;
  std::ranges::copy_if(files_, std::back_inserter(files), [&](auto& file) { return file.extension() == extension; });
  return files;
}

std::vector<fs::path> Sources::plainFiles() const {
  std::vector<fs::path> files;
  std::ranges::copy_if(files_, std::back_inserter(files), [](const fs::path& file) {
    return !kKnownByName.contains(file.extension()) && !kOtherSources.contains(file.extension());
  });
  return files;
}

const std::string& Sources::text(const std::string& name) const {
  if (!has(name)) throw Error("there is no source named {}", name);
  return texts_.at(name);
}

}  // namespace bake
