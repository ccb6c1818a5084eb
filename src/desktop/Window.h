#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

// The game's window. The picture keeps the shape that it had at launch, between black bars if need be.
class Window {
 public:
  // Throws a std::runtime_error that says what is missing: a display, or OpenGL ES 2.
  Window(PixelSize size, bool fullscreen);

  // The drawing surface, which on a dense display has more pixels than the window was asked for.
  PixelSize getPixelSize() const;
  Renderer* getRenderer() const { return renderer_; }

  // Draws the running scene, unless the window already shows that same picture.
  void present();
  // The window has lost what it showed, to another window say: the next present draws it again.
  void invalidate() { shownIsCurrent_ = false; }
  void minimise() { SDL_MinimizeWindow(window_.get()); }

  // Between the coordinates of SDL's events and the game's points.
  Point toGame(int x, int y) const;
  SDL_Rect fromGame(const Rect& rect) const;

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  Transform gameToEvents() const;

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
  Ref<Renderer> renderer_;
  // What the window shows, and where.
  DrawList shown_;
  Rect shownViewport_;
  bool shownIsCurrent_ = false;
};
