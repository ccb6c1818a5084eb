#include "desktop/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "desktop/System.h"
#include "engine/render/Changes.h"
#include "engine/scene/Director.h"

namespace {

// The largest rectangle of the game's shape, in the middle of the area.
Rect letterbox(Size area) {
  const Size size = winSize() * std::min(area.width / winSize().width, area.height / winSize().height);
  return {area.center() - size.center(), size};
}

std::runtime_error noDisplay() {
  return std::runtime_error("no display: the game needs an X11 or Wayland desktop (is DISPLAY set?)");
}

void setIcon(SDL_Window* window) {
  auto icon = Image::load(System::assetFolder() + "/" + "icon.png");
  if (!icon) return;
  const auto [width, height] = icon->size;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Bridgehead");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Losing the focus must not count as going to the background, which abandons a battle.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

  // Without a desktop SDL would try each driver in turn, and the first prints a message that says nothing useful.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) throw noDisplay();
  // Left to itself, SDL falls back on a driver that shows nothing.
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))) {
    SDL_Quit();
    throw noDisplay();
  }
}

Window::Window(PixelSize size, bool fullscreen) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // The switch to full screen may come after the game has taken its shape from the window.
  if (SDL_DisplayMode desktop; fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {desktop.w, desktop.h};
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(
      SDL_CreateWindow("桥头堡", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw std::runtime_error(std::string("no OpenGL ES 2: ") + SDL_GetError());
  setIcon(window_.get());
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  renderer_ = makeRef<Renderer>();
  presenter_.emplace(window_.get());
}

PixelSize Window::getPixelSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::present() {
  ++counts_.frames;
  // One shader in each frame once the first picture is up, while the loading screen waits, rather than in the middle
  // of play, and without holding the window still for a second on a machine's first start.
  if (warming_ && counts_.drawn > 0) warming_ = renderer_->warmUpNext();
  const auto [width, height] = getPixelSize();
  const Rect viewport = letterbox({width, height});
  const DrawList& list = Director::getInstance()->draw();
  const bool continues = shownIsCurrent_ && viewport == shownViewport_;
  // A screen where nothing moves, a dialog that waits for the player say, would otherwise keep a software driver
  // drawing the same picture 60 times a second; and where a few buttons and lights move, the whole of it.
  if (continues && presenter_->showsParts()) {
    std::vector<Rect> areas = changedAreas(shown_, list);
    if (areas.empty()) return;
    for (Rect& area : areas) {
      area = Renderer::pixelsCovering(area, list.window(), viewport);
      counts_.pixelsDrawn += area.size.width * area.size.height;
    }
    renderer_->render(list, viewport, areas);
    presenter_->showParts(areas);
  } else {
    if (continues && list == shown_) return;
    presenter_->prepareWhole({width, height});
    renderer_->render(list, viewport);
    presenter_->showWhole();
    ++counts_.drawnWhole;
    counts_.pixelsDrawn += static_cast<double>(width) * height;
  }
  ++counts_.drawn;
  shown_ = list;
  shownViewport_ = viewport;
  shownIsCurrent_ = true;
}

void Window::onWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: invalidate(); break;
    default: break;
  }
}

Transform Window::gameToEvents() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Rect box = letterbox({width, height});
  const float scale = box.size.width / winSize().width;
  return {.a = scale, .d = -scale, .tx = box.minX(), .ty = box.maxY()};
}

Point Window::toGame(int x, int y) const { return gameToEvents().inverse().apply(Point(x, y)); }

SDL_Rect Window::fromGame(const Rect& rect) const {
  const auto [corner, size] = gameToEvents().apply(rect);
  return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.width),
          static_cast<int>(size.height)};
}
