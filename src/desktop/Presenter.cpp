#include "desktop/Presenter.h"

#include <dlfcn.h>

#include <bit>
#include <string_view>

namespace {

// From the X11 window system's GL interface, which SDL loads for a window of its own.
constexpr int kRendererAccelerated = 0x8186;
constexpr int kScreen = 0x800C;
using GetAddress = void* (*)(const unsigned char* name);
using GetCurrent = void* (*)();
using GetDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);
using QueryRenderer = int (*)(int attribute, unsigned* value);

// An entry point found by name, as the function that it is: the address holds the function's bits as they stand.
template <typename Function>
Function entryAt(void* address) {
  return std::bit_cast<Function>(address);
}

bool hasWord(const char* words, std::string_view word) {
  for (std::string_view rest = words ? words : ""; !rest.empty();) {
    const size_t space = rest.find(' ');
    if (rest.substr(0, space) == word) return true;
    rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
  }
  return false;
}

}  // namespace

Presenter::Presenter(SDL_Window* window) : window_(window) {
  // Only for a context of that interface: under Wayland, or through EGL, the library is not there.
  void* library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
  if (!library) return;
  const auto find = [library](const char* name) { return dlsym(library, name); };
  const auto getAddress = entryAt<GetAddress>(find("glXGetProcAddressARB"));
  const auto currentContext = entryAt<GetCurrent>(find("glXGetCurrentContext"));
  const auto currentDisplay = entryAt<GetCurrent>(find("glXGetCurrentDisplay"));
  const auto currentDrawable = entryAt<GetDrawable>(find("glXGetCurrentDrawable"));
  const auto queryContext = entryAt<QueryContext>(find("glXQueryContext"));
  const auto queryExtensions = entryAt<QueryExtensions>(find("glXQueryExtensionsString"));
  const bool usable = getAddress && currentContext && currentDisplay && currentDrawable && queryContext &&
                      queryExtensions && currentContext() && currentDisplay() && currentDrawable();
  if (int screen = 0; usable && queryContext(currentDisplay(), currentContext(), kScreen, &screen) == 0) {
    display_ = currentDisplay();
    drawable_ = currentDrawable();
    const char* extensions = queryExtensions(display_, screen);
    const auto address = [getAddress](const char* name) {
      return getAddress(std::bit_cast<const unsigned char*>(name));
    };
    // A graphics card draws a whole frame in no time, and a swap keeps it in step with the display.
    unsigned accelerated = 1;
    if (hasWord(extensions, "GLX_MESA_query_renderer")) {
      if (const auto query = entryAt<QueryRenderer>(address("glXQueryCurrentRendererIntegerMESA"))) {
        query(kRendererAccelerated, &accelerated);
      }
    }
    if (accelerated == 0 && hasWord(extensions, "GLX_MESA_copy_sub_buffer")) {
      copyPart_ = entryAt<CopyPart>(address("glXCopySubBufferMESA"));
    }
  }
  dlclose(library);
  // The buffer is made at the window's size.
  SDL_GL_GetDrawableSize(window_, &bufferSize_.width, &bufferSize_.height);
}

void Presenter::prepareWhole(PixelSize size) {
  if (!copyPart_ || (size.width == bufferSize_.width && size.height == bufferSize_.height)) return;
  // The window shows the last picture once more, and the next drawing is into a buffer of the new size.
  SDL_GL_SwapWindow(window_);
  bufferSize_ = size;
}

void Presenter::showWhole() const {
  if (!copyPart_) return SDL_GL_SwapWindow(window_);
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  copyPart_(display_, drawable_, 0, 0, width, height);
}

void Presenter::showParts(std::span<const Rect> pixelAreas) const {
  for (const Rect& area : pixelAreas) {
    copyPart_(display_, drawable_, static_cast<int>(area.minX()), static_cast<int>(area.minY()),
              static_cast<int>(area.size.width), static_cast<int>(area.size.height));
  }
}
