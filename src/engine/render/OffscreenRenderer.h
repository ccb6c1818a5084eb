#pragma once

#include "engine/core/Object.h"
#include "engine/render/Image.h"

class Renderer;
struct SDL_Window;

// A Renderer with a context of its own that needs no display: for screenshots, pixel tests and benchmarks.
class OffscreenRenderer {
 public:
  // Throws std::runtime_error, saying what is missing, when there is no OpenGL ES 2.
  explicit OffscreenRenderer(PixelSize size);
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
  ~OffscreenRenderer();

  Renderer& renderer() const;
  // The running scene as the player would see it now.
  Image screenshot() const;

 private:
  PixelSize size_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  Ref<Renderer> renderer_;
};
