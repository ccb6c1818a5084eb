#include "desktop/System.h"

#include <SDL.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/WebAddress.h"

namespace fs = std::filesystem;

// Pictures, decoded or in the driver, come and go in blocks of many megabytes. The C library would move its threshold
// for blocks of their own up past each one freed, and serve the next from the heap, which then keeps what the busiest
// scene needed and grows with every trip between home and battle.
void System::returnLargeBlocks() {
  constexpr int kOwnBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kOwnBlockBytes);
}

std::string System::defaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = data && fs::path(data).is_absolute() ? data : fs::path(home ? home : ".") / ".local/share";
  return base / "bridgehead";
}

std::string System::assetFolder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).replace_filename("assets");
}

// The descriptor stays open on purpose: the lock ends with the process, however that ends.
bool System::claimFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool System::canWriteIn(const std::string& folder) {
  std::string probe = folder + "/.written-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return false;
  close(file);
  unlink(probe.c_str());
  return true;
}

// SDL starts xdg-open with the address as its one argument; no shell reads it.
bool System::openInBrowser(const std::string& url) { return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0; }
