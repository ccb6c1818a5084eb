#pragma once

#include "engine/core/Geometry.h"

// The game as its host sees it: made once there is a drawing surface, then told of the background and the foreground.
class Application {
 public:
  // The window in points for a frame in pixels: the frame's shape, and never less than 960 × 640.
  static Size designSizeFor(Size frame);

  Application() = default;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // The director must know its frame size by now.
  void launch();
  void enterBackground();
  void enterForeground();
};
