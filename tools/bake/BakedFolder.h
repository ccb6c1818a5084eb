#pragma once

#include <map>

#include "bake/Cache.h"

namespace bake {

// The folder that the game loads from, with a ledger of the cache entry behind each of its files.
class BakedFolder {
 public:
  explicit BakedFolder(fs::path folder);

  // Whether the folder is whole and was last filled from sources with this stamp.
  bool isCurrent(const std::string& stamp) const;
  // Copies in the products that differ, and removes the files of earlier bakes that are no longer wanted.
  void fill(const std::vector<Product>& products, const Cache& cache, const std::string& stamp);

 private:
  void writeLedger() const;

  fs::path folder_;
  std::string stamp_;
  std::map<std::string, std::string> entries_;
};

}  // namespace bake
