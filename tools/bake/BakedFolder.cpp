/*
 * Brings a folder in line with a list of products and keeps a ledger there, so that the next run
 * can tell what is already in place. The constructor loads the ledger, isCurrent() compares it
 * with a stamp and the disk, and fill() updates files and ledger together. The cache must hold the
 * entry of each product that fill() has to copy.
 */
#include "bake/BakedFolder.h"

#include <algorithm>

namespace bake {
namespace {
constexpr const char* kLedger = ".ledger";
}

BakedFolder::BakedFolder(fs::path folder) : folder_(std::move(folder)) {
  if (!fs::exists(folder_ / kLedger)) return;
  const std::vector<std::string> lines = split(readFile(folder_ / kLedger), '\n');
  stamp_ = lines[0];
  for (const std::string& line : lines) {
    if (const auto fields = split(line, '\t'); fields.size() == 2) entries_[fields[0]] = fields[1];
  }
}

bool BakedFolder::isCurrent(const std::string& stamp) const {
  return stamp == stamp_ && std::ranges::all_of(entries_, [&](auto& file) { return fs::exists(folder_ / file.first); });
}

void BakedFolder::fill(const std::vector<Product>& products, const Cache& cache, const std::string& stamp) {
  std::map<std::string, std::string> wanted;
  for (const Product& product : products) wanted[product.path] = product.entry;

  // The ledger first forgets the files that will change, so that an interrupted bake is finished by the next.
  std::erase_if(entries_, [&](const auto& file) {
    const auto found = wanted.find(file.first);
    if (found == wanted.end()) fs::remove(folder_ / file.first);
    return found == wanted.end() || found->second != file.second;
  });
  stamp_.clear();
  writeLedger();

  for (const auto& [path, entry] : wanted) {
    const fs::path file = folder_ / path;
    // entries_ now lists only unchanged files; the check on disk brings back one that was deleted
    // by hand.
    if (entries_.contains(path) && fs::exists(file)) continue;
    fs::create_directories(file.parent_path());
    fs::copy_file(cache.path(entry), file, fs::copy_options::overwrite_existing);
  }
  // The new stamp is recorded only after the last copy, so a copy that throws leaves the bake
  // marked as unfinished.
  entries_ = std::move(wanted);
  stamp_ = stamp;
  writeLedger();
}

void BakedFolder::writeLedger() const {
  std::string text = stamp_ + '\n';
  for (const auto& [path, entry] : entries_) text += path + '\t' + entry + '\n';
  writeFile(folder_ / kLedger, text);
}

}  // namespace bake
