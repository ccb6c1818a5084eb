#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

// A picture kept in the driver, the size of the window's frame buffer, that a frame copies into it in place of the
// clear. A software driver copies it as plain memory, which costs a small part of drawing what it shows: the copy of a
// whole window of 960 x 640 took 0.13 ms where drawing one picture over it took 6 ms.
//
// It stores its rows in the window's order (top row first) and its pixels in the window's byte order, so that the
// driver needs neither to turn nor to convert them; and drawing into it rasterises exactly as drawing into the
// window, whose height it shares, so that the pixels that it holds are those that the window would hold.
class StillLayer {
 public:
  StillLayer();
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;
  ~StillLayer();

  // Whether the context can keep one: OpenGL ES 3.1's copies between frame buffers, and the two extensions that make
  // them plain copies of memory.
  bool isAvailable() const { return available_; }
  // Binds it for drawing, cleared to black at this size; false when the driver refuses it.
  bool startDrawing(PixelSize size);
  // Binds it for drawing again, holding what was drawn into it.
  void continueDrawing() const;
  // Binds the window's frame buffer for drawing and copies these whole pixels of the layer into it, from the
  // lower-left corner, with the scissor test off.
  void copyToWindow(const Rect& pixels) const;
  PixelSize size() const { return size_; }

 private:
  bool available_ = false;
  unsigned frameBuffer_ = 0;
  unsigned texture_ = 0;
  PixelSize size_;
};
