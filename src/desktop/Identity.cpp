#include "desktop/Identity.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/platform/PrivateFile.h"

std::string loadIdentity(const std::string& path) {
  if (std::error_code error; std::filesystem::exists(path, error)) {
    std::string id = PrivateFile::read(path).value_or("");
    id.erase(id.find_last_not_of(" \t\r\n") + 1);
    // A new id would cut the player off from their base for good.
    if (id.empty()) throw std::runtime_error(strf("cannot read %s; restore it, or remove it to start afresh", path));
    return id;
  }

  std::random_device entropy;
  std::string id = strf("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
  if (!PrivateFile::write(path, id + '\n')) throw std::runtime_error("cannot write " + path);
  return id;
}
