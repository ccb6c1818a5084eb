#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player's own files: readable by that user alone, and never left half written.
namespace PrivateFile {
// Makes the folder and its parents. Returns whether it exists afterwards.
bool makeFolder(const std::string& path);
std::optional<std::string> read(const std::string& path);
// Replaces the file in one step. A failure is logged and leaves the old file as it was.
bool write(const std::string& path, std::string_view bytes);
}  // namespace PrivateFile
