#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

OffscreenRenderer::OffscreenRenderer(PixelSize size) : size_(size) {
#if defined(__SANITIZE_ADDRESS__)
  // The driver never frees what it sets up here.
  const __lsan::ScopedDisabler driverLeaks;
#endif
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // As the window has it: nothing is drawn with depth, and a software driver that has a depth buffer pays for it at
    // every pixel even with the test off.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  // Once more than the window will undo: unloading the driver would turn all that it still holds into reported leaks.
  if (window_) SDL_GL_LoadLibrary(nullptr);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) throw std::runtime_error(std::string("no off-screen OpenGL ES 2: ") + SDL_GetError());
  renderer_ = makeRef<Renderer>();
}

OffscreenRenderer::~OffscreenRenderer() {
  renderer_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

Renderer& OffscreenRenderer::renderer() const { return *renderer_; }

Image OffscreenRenderer::screenshot() const { return renderer_->capture(Director::getInstance()->draw(), size_); }
