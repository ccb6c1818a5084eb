#include "engine/render/StillLayer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// From OpenGL ES 3 and 3.1, reached through the context, so that a driver of OpenGL ES 2 alone still links.
constexpr GLenum kReadFrameBuffer = 0x8CA8;
// GL_MESA_framebuffer_flip_y: the object keeps its rows in the window's order.
constexpr GLenum kFlipY = 0x8BBB;
using BlitFrameBuffer = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
using FrameBufferParameter = void (*)(GLenum, GLenum, GLint);

BlitFrameBuffer blitFrameBuffer = nullptr;
FrameBufferParameter frameBufferParameter = nullptr;

bool hasWord(const char* words, std::string_view word) {
  for (std::string_view rest = words ? words : ""; !rest.empty();) {
    const size_t space = rest.find(' ');
    if (rest.substr(0, space) == word) return true;
    rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
  }
  return false;
}

// The context's version of OpenGL ES, as 10 times the major number and the minor: 31 for 3.1.
int version() {
  const auto* named = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string_view prefix = "OpenGL ES ";
  const std::string_view text = named ? named : "";
  int major = 0;
  int minor = 0;
  if (!text.starts_with(prefix)) return 0;
  const char* end = text.data() + text.size();
  const auto [dot, error] = std::from_chars(text.data() + prefix.size(), end, major);
  if (error == std::errc{} && dot != end && *dot == '.') std::from_chars(dot + 1, end, minor);
  return major * 10 + minor;
}

template <typename Function>
Function entry(const char* name) {
  return std::bit_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

StillLayer::StillLayer() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // Copies between frame buffers came with OpenGL ES 3, and the parameter that turns the rows with 3.1: a context of
  // 3.0 that names the extension refuses it, and a layer of the other row order would round other pixels.
  if (version() < 31 || !hasWord(extensions, "GL_MESA_framebuffer_flip_y") ||
      !hasWord(extensions, "GL_EXT_texture_format_BGRA8888")) {
    return;
  }
  blitFrameBuffer = entry<BlitFrameBuffer>("glBlitFramebuffer");
  frameBufferParameter = entry<FrameBufferParameter>("glFramebufferParameteri");
  available_ = blitFrameBuffer && frameBufferParameter;
}

StillLayer::~StillLayer() {
  glDeleteFramebuffers(1, &frameBuffer_);
  glDeleteTextures(1, &texture_);
}

bool StillLayer::startDrawing(PixelSize size) {
  if (!available_) return false;
  if (size != size_) {
    glDeleteFramebuffers(1, &frameBuffer_);
    glDeleteTextures(1, &texture_);
    frameBuffer_ = texture_ = 0;
    size_ = {};
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.width, size.height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    frameBufferParameter(GL_FRAMEBUFFER, kFlipY, GL_TRUE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      // A driver that refuses it once refuses it again: from now on frames are drawn whole.
      available_ = false;
      return false;
    }
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  return true;
}

void StillLayer::continueDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_); }

void StillLayer::copyToWindow(const Rect& pixels) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindFramebuffer(kReadFrameBuffer, frameBuffer_);
  glDisable(GL_SCISSOR_TEST);
  const auto left = static_cast<GLint>(std::lround(pixels.minX()));
  const auto bottom = static_cast<GLint>(std::lround(pixels.minY()));
  const auto right = static_cast<GLint>(std::lround(pixels.maxX()));
  const auto top = static_cast<GLint>(std::lround(pixels.maxY()));
  blitFrameBuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(kReadFrameBuffer, 0);
  glEnable(GL_SCISSOR_TEST);
}
