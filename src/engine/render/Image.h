#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// What a picture file's header tells.
struct ImageHeader {
  PixelSize size;
  // The file has no alpha channel, so every pixel covers what lies behind it.
  bool opaque = false;
};

// Pixels in memory: RGBA with premultiplied alpha, top row first.
struct Image {
  Image() = default;
  explicit Image(PixelSize extent) : size(extent), pixels(size_t{4} * extent.width * extent.height) {}

  // Reads a ".png", ".jpg" or ".pvr.ccz" file from disk.
  static std::optional<Image> load(const std::string& path);
  // The size of such a file's picture and whether it is opaque, without decoding more of it than needed.
  static std::optional<ImageHeader> measure(const std::string& path);
  // Throws std::runtime_error, saying why, when the file cannot be written whole.
  void savePng(const std::string& path) const;
  // The next level of a mipmap: half as wide and high, rounded down to no less than one, each pixel the mean of the
  // two by two that it covers.
  Image halved() const;

  uint8_t* at(int x, int y) { return &pixels[size_t{4} * (y * size.width + x)]; }
  const uint8_t* at(int x, int y) const { return &pixels[size_t{4} * (y * size.width + x)]; }

  PixelSize size;
  std::vector<uint8_t> pixels;
};
