/*
 * Reads the JSON files below a folder into one map, keyed by relative path without the extension,
 * and finds them there by name. An unknown name throws, so callers need not check for a missing
 * file.
 */
#include "server/core/Content.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace server {

Json readJsonFile(const std::filesystem::path& file) {
  const std::ifstream input(file);
  if (!input) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << input.rdbuf();
  auto json = Json::parse(text.str());
  if (!json) throw std::runtime_error(file.string() + " is not valid JSON");
  return std::move(*json);
}

std::filesystem::path Content::defaultFolder() {
  std::error_code error;
  // A program at /opt/game/server looks for /opt/game/server-data.
  const auto installed = std::filesystem::read_symlink("/proc/self/exe", error).replace_filename("server-data");
  return std::filesystem::is_directory(installed, error) ? installed : BRIDGEHEAD_SERVER_DATA;
}

Content::Content(const std::filesystem::path& folder) {
  // Directories are listed in no fixed order; the set sorts the paths before anything is read.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  for (const auto& file : files) {
    const auto name = file.lexically_relative(folder).replace_extension();
    // people/a.json becomes "people/a" and also joins the array "people". The reference survives
    // that insertion, as map elements stay where they are.
    const Json& json = files_[name.generic_string()] = readJsonFile(file);
    if (name.has_parent_path()) files_[name.parent_path().generic_string()].add(json);
  }
}

const Json& Content::operator[](std::string_view name) const {
  const auto found = files_.find(name);
  if (found == files_.end()) throw std::runtime_error("the server's data lacks " + std::string(name) + ".json");
  return found->second;
}

}  // namespace server
