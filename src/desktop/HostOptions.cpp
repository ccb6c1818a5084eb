/*
 * Parses a frame size strictly and accepts sides from 200 to 8192.
 */
#include "desktop/HostOptions.h"

#include <cstdio>

std::optional<PixelSize> parseFrameSize(const std::string& text) {
  const auto isSensible = [](int side) { return side >= 200 && side <= 8192; };
  PixelSize size;
  char more = 0;
  // Trailing text fills `more`: "1280x720p" converts three items, not two, and is refused.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &more) != 2) return std::nullopt;
  return isSensible(size.width) && isSensible(size.height) ? std::optional(size) : std::nullopt;
}
