#pragma once

#include <array>
#include <cstdint>

#include "bake/Support.h"

namespace bake {

// RGBA pixels with straight alpha, top row first.
struct Image {
  using Pixel = std::array<uint8_t, 4>;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Image(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}
  Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

  static Image readPng(const fs::path& file);
  // Writes a .png, .jpg or .pvr.ccz, as the file's name says.
  void write(const fs::path& file) const;
};

}  // namespace bake
