#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Image.h"

// What one run of the game is given by the program around it.
struct HostOptions {
  std::string dataFolder;
  std::string account;
  std::string deviceId;
  std::string serverList;  // JSON
  PixelSize frame;
  uint64_t seed = 1;
  // Returns whether a browser could be started.
  std::function<bool(const std::string& url)> openBrowser;
  std::function<void()> minimise;
  // Credits a player free of charge; empty when the server is not the program's own.
  std::function<void(int serverId, int userId)> topUp;
};

// From "1280x720"; nothing for a size that no window could have.
std::optional<PixelSize> parseFrameSize(const std::string& text);
