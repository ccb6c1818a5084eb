/*
 * Names and places the cache's entries, and gives each job a temporary folder beside them.
 */
#include "bake/Cache.h"

#include <cstdlib>

namespace bake {

Cache::Cache(const fs::path& folder) : folder_(fs::absolute(folder)) { fs::create_directories(folder_); }

fs::path Cache::defaultFolder() {
  if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
    return fs::path(caches) / "bridgehead/bake";
  const char* home = std::getenv("HOME");
  if (!home) throw Error("HOME is not set, so there is no place for the cache");
  return fs::path(home) / ".cache/bridgehead/bake";
}

std::string Cache::entryFor(std::string_view recipe, std::string_view extension) {
  // Raise this when a change to the bake makes the same recipe give a different file.
  constexpr int kEdition = 1;
  // The edition is part of the name, so raising it makes older entries stop matching.
  return fmt::format("{}-{}{}", hashOf(recipe), kEdition, extension);
}

Workbench::Workbench(const Cache& cache) {
  // The folder lies inside the cache so that adopt() can rename a finished file to its entry
  // within one file system. mkdtemp() fills in the X's in place, hence the writable string.
  std::string name = cache.path("bench-XXXXXX");
  if (!mkdtemp(name.data())) throw Error("cannot create a folder in {}", cache.folder().string());
  folder_ = name;
}

Workbench::~Workbench() {
  // A destructor must not throw, so a failed removal is ignored.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

Product productOfBytes(std::string path, std::string place, std::string bytes) {
  // Hash the bytes before the lambda takes them over.
  std::string entry = Cache::entryFor(bytes, "");
  return {std::move(path), std::move(place), std::move(entry),
          [bytes = std::move(bytes)](const Workbench&, const fs::path& file) { writeFile(file, bytes); }};
}

}  // namespace bake
