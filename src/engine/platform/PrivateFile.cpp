/*
 * Reads files whole, and writes them by way of a draft that is renamed over the old file, so a
 * reader finds either the old bytes or the new.
 */
#include "engine/platform/PrivateFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A write may take just a part of the bytes or be interrupted by a signal, so it goes on from
// where the last one stopped.
bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool PrivateFile::makeFolder(const std::string& path) {
  std::error_code error;
  // True comes back only when a folder was made, so one that existed keeps its permissions.
  if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
  return fs::is_directory(path, error);
}

std::optional<std::string> PrivateFile::read(const std::string& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || fs::is_directory(path, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool PrivateFile::write(const std::string& path, std::string_view bytes) {
  // The draft lies beside the target because a rename cannot cross file systems.
  std::string draft = path + ".XXXXXX";
  const int file = mkstemp(draft.data());  // mode 0600
  // The sync comes before the rename, lest a power cut leave the new name on missing bytes.
  const bool written =
      file >= 0 && writeAll(file, bytes) && fsync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) logError("cannot write %s: %s", path, std::generic_category().message(errno));
  if (file < 0) return false;
  close(file);
  if (!written) unlink(draft.c_str());
  return written;
}
