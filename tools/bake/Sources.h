#pragma once

#include <map>

#include "bake/Support.h"

namespace bake {

// The files of the assets folder. Models and scores are known by their bare file names, wherever they lie.
class Sources {
 public:
  explicit Sources(const fs::path& root);

  const fs::path& root() const { return root_; }
  const std::vector<fs::path>& all() const { return files_; }
  std::vector<fs::path> withExtension(std::string_view extension) const;
  // Files that the bake does not interpret: they are copied as they are.
  std::vector<fs::path> plainFiles() const;

  bool has(const std::string& name) const { return texts_.contains(name); }
  const std::string& text(const std::string& name) const;
  // The path as messages show it, beginning with the assets folder's own name.
  std::string placeOf(const fs::path& file) const { return file.lexically_relative(root_.parent_path()); }

 private:
  fs::path root_;
  std::vector<fs::path> files_;
  std::map<std::string, std::string> texts_;
};

}  // namespace bake
