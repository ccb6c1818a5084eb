#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "desktop/Presenter.h"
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

  // What the window has shown since it opened.
  struct Counts {
    int64_t frames = 0;
    // Frames that showed something new, and how many of them were drawn whole.
    int64_t drawn = 0;
    int64_t drawnWhole = 0;
    double pixelsDrawn = 0;
  };

  // Draws the running scene, unless the window already shows that same picture; where only parts of it are new, and
  // the window can show parts, only those.
  void present();
  const Counts& counts() const { return counts_; }
  // The window has lost what it showed, to another window say: the next present draws it again.
  void invalidate() { shownIsCurrent_ = false; }
  // Invalidates the picture after an event that may have lost it: uncovered, shown or restored again, or resized.
  void onWindowEvent(const SDL_WindowEvent& event);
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
  std::optional<Presenter> presenter_;
  // What the window shows, and where.
  DrawList shown_;
  Rect shownViewport_;
  bool shownIsCurrent_ = false;
  // Until the renderer has had the driver compile all its shaders.
  bool warming_ = true;
  Counts counts_;
};
