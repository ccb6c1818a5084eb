/*
 * Loads the id from its file, or makes and stores one when the file is not found. A new id is
 * returned only once it has been written, so a caller never gets one that the next run could not
 * read back.
 */
#include "desktop/Identity.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/core/Format.h"
#include "engine/platform/PrivateFile.h"

namespace {

constexpr size_t kDigits = 32;

bool isIdentity(const std::string& text) {
  return text.size() == kDigits &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string loadIdentity(const std::string& path) {
  if (std::error_code error; std::filesystem::exists(path, error)) {
    const auto text = PrivateFile::read(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    std::string id = *text;
    // For a file of nothing but blanks the search gives npos, and npos + 1 is 0: the text becomes
    // empty and fails the check below.
    id.erase(id.find_last_not_of(" \t\r\n") + 1);
    // Another id would cut the player off from their base for good.
    if (!isIdentity(id)) throw DamagedFile(path, strf("%s is damaged; restore it, or remove it to start afresh", path));
    return id;
  }

  std::random_device entropy;
  // Four 32-bit values, each padded to eight digits, always give the 32 that `isIdentity` demands.
  std::string id = strf("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
  if (!PrivateFile::write(path, id + '\n')) throw std::runtime_error("cannot write " + path);
  return id;
}
