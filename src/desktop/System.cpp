#include "desktop/System.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/WebAddress.h"

namespace fs = std::filesystem;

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

// SDL starts xdg-open with the address as its one argument; no shell reads it.
bool System::openInBrowser(const std::string& url) { return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0; }
