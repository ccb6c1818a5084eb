/*
 * Turns asset names into paths under one shared root folder and reads whole files from there.
 * Names pass through find, which checks them before the disk is touched, so exists and read refuse
 * the same ones.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::string root = "assets";

// Compares whole path steps, so "a..b" passes while "a/../b" is refused, although it would end
// inside.
bool staysInside(std::string_view name) {
  const fs::path path(name);
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

}  // namespace

void Assets::setRoot(std::string folder) { root = std::move(folder); }

std::optional<std::string> Assets::find(std::string_view name) {
  if (!staysInside(name)) return std::nullopt;
  const fs::path path = fs::path(root) / name;
  // With an error code, a failing lookup counts as no file instead of throwing.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  return path.string();
}

bool Assets::exists(std::string_view name) { return find(name).has_value(); }

std::optional<std::string> Assets::read(std::string_view name) {
  std::ifstream file(find(name).value_or(""), std::ios::binary);
  if (!file) {
    reportMissing("file", name);
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

// Works on the text alone: "ui/a.json" and "b.png" give "ui/b.png".
std::string Assets::sibling(std::string_view neighbour, std::string_view file) {
  return fs::path(neighbour).replace_filename(file).string();
}
