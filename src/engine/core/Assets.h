#pragma once

#include <optional>
#include <string>
#include <string_view>

// Read access to the baked assets. A name may have come from the server, so none can leave the asset folder:
// absolute paths and ".." are refused.
namespace Assets {
void setRoot(std::string folder);

// The file's path on disk, or nothing when the name is refused or there is no such file.
std::optional<std::string> find(std::string_view name);
bool exists(std::string_view name);
// The whole file. One that cannot be read is reported as missing.
std::optional<std::string> read(std::string_view name);

// The name of `file` in the folder that holds `neighbour`.
std::string sibling(std::string_view neighbour, std::string_view file);
}  // namespace Assets
