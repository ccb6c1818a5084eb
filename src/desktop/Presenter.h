#pragma once

#include <SDL.h>

#include <span>

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

// Puts what was drawn into the window. Where the driver draws in software and the window system can copy a part of
// the drawing buffer into the window, the buffer is never swapped, so it keeps its picture and a frame needs to draw
// and copy only what changed. Elsewhere each frame is drawn whole and swapped, in step with the display.
class Presenter {
 public:
  // With the window's context current.
  explicit Presenter(SDL_Window* window);

  bool showsParts() const { return copyPart_ != nullptr; }
  // Before a whole frame is drawn at this size. A buffer that is never swapped would keep the size that it had, and
  // a copy of more than it holds fails: a swap makes the driver take the window's new size.
  void prepareWhole(PixelSize size);
  void showWhole() const;
  // Only these rectangles of the buffer (whole pixels, from the lower-left corner).
  void showParts(std::span<const Rect> pixelAreas) const;

 private:
  using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  SDL_Window* window_;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyPart copyPart_ = nullptr;
  PixelSize bufferSize_;
};
