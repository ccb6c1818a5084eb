#pragma once

#include "bake/Support.h"

namespace bake {

// Finished files, each named by a hash of all that went into it. An entry appears by rename and never changes, so any
// number of bakes may share the folder without a lock.
class Cache {
 public:
  explicit Cache(const fs::path& folder);
  // bridgehead/bake in the user's cache folder.
  static fs::path defaultFolder();

  // The name of the entry that is made from `recipe`.
  static std::string entryFor(std::string_view recipe, std::string_view extension);

  const fs::path& folder() const { return folder_; }
  fs::path path(const std::string& entry) const { return folder_ / entry; }
  bool has(const std::string& entry) const { return fs::exists(path(entry)); }
  void adopt(const fs::path& file, const std::string& entry) const { fs::rename(file, path(entry)); }

 private:
  fs::path folder_;
};

// A private folder inside the cache for one job's files, removed when the job ends.
class Workbench {
 public:
  explicit Workbench(const Cache& cache);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;
  ~Workbench();

  const fs::path& folder() const { return folder_; }
  fs::path operator/(const std::string& name) const { return folder_ / name; }

 private:
  fs::path folder_;
};

// One file of the baked folder.
struct Product {
  std::string path;
  std::string place;  // the source that asks for it
  std::string entry;
  std::function<void(const Workbench& bench, const fs::path& file)> make;  // called only if the cache lacks the entry
};

Product productOfBytes(std::string path, std::string place, std::string bytes);

}  // namespace bake
