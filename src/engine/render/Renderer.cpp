#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/RendererRuns.h"
#include "engine/render/Texture.h"

namespace {

enum Attribute : GLuint { kPosition, kUv, kTint };

// Counts every upload to any renderer, so that a picture is known by its upload and not by a name that the driver may
// give again once it is deleted.
uint64_t uploads = 0;

constexpr const char* kVertexShader = R"(
  uniform vec2 window;
  attribute vec2 position;
  attribute vec2 uv;
  attribute vec4 tint;
  varying vec2 pixelUv;
  varying vec4 pixelTint;
  void main() {
    gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
    pixelUv = uv;
    pixelTint = tint;
  })";

// What every fragment shader starts with: the best precision that the driver offers.
constexpr const char* kFragmentPrecision = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
)";

// The definition of LEVEL_BIAS, as the shaders read it.
std::string levelBiasDefinition() {
  std::array<char, 32> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), Renderer::kLevelBias).ptr;
  return "#define LEVEL_BIAS " + std::string(digits.data(), end) + "\n";
}

constexpr const char* kFragmentShader = R"(
  uniform sampler2D picture;
  varying vec2 pixelUv;
  varying vec4 pixelTint;
  void main() { gl_FragColor = texture2D(picture, pixelUv, LEVEL_BIAS) * pixelTint; })";

// The same for quads whose every corner is white at full opacity, whose tint would leave each pixel as it is: a
// software driver saves the tint's interpolation and product at every pixel.
constexpr const char* kUntintedVertexShader = R"(
  uniform vec2 window;
  attribute vec2 position;
  attribute vec2 uv;
  varying vec2 pixelUv;
  void main() {
    gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
    pixelUv = uv;
  })";

constexpr const char* kUntintedFragmentShader = R"(
  uniform sampler2D picture;
  varying vec2 pixelUv;
  void main() { gl_FragColor = texture2D(picture, pixelUv, LEVEL_BIAS); })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), std::data(sources), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint linkProgram(const char* vertexShader, const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {vertexShader});
  const std::string bias = levelBiasDefinition();
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrecision, bias.c_str(), fragmentShader});
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kUv, "uv");
  glBindAttribLocation(program, kTint, "tint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("OpenGL ES 2 refused the shaders: ") + reason.data());
  }
  return program;
}

GLuint createTexture(PixelSize size, const uint8_t* pixels, bool mipmaps) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The filter comes first, so that the driver makes room for every level at once.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

std::vector<GLushort> quadIndices() {
  std::vector<GLushort> indices;
  for (size_t quad = 0; quad < DrawList::kMaxQuadsPerBatch; ++quad) {
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  return indices;
}

void pointAttributesAt(size_t firstQuad) {
  using Vertex = DrawList::Vertex;
  const auto at = [firstQuad](size_t member) {
    return reinterpret_cast<const void*>(firstQuad * sizeof(DrawList::Quad) + member);
  };
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
  glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, tint)));
}

// Whether no corner of a quad lies past the edge of a list of this size in points, which the vertex shader maps onto
// the edges of the clip volume.
bool isWithin(const DrawList::Quad& quad, Size window) {
  return std::all_of(quad.begin(), quad.end(), [window](const DrawList::Vertex& corner) {
    const Point at = corner.position;
    return at.x >= 0 && at.x <= window.width && at.y >= 0 && at.y <= window.height;
  });
}

bool isUntinted(const DrawList& list, const DrawList::Batch& batch) {
  const auto* quad = &list.quads()[batch.firstQuad];
  return std::all_of(quad, quad + batch.quadCount, [](const DrawList::Quad& corners) {
    return std::ranges::all_of(corners, [](const DrawList::Vertex& corner) {
      const Tint& tint = corner.tint;
      return (tint.r & tint.g & tint.b & tint.a) == 255;
    });
  });
}

bool everyPixelIsOpaque(const Image& image) {
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
    if (image.pixels[alpha] != 255) return false;
  }
  return true;
}

// Whether every pixel of the batch covers what lies behind it, so that blending would leave only its own colour.
bool hidesWhatIsBehind(const DrawList& list, const DrawList::Batch& batch) {
  if (batch.texture && !batch.texture->isOpaque()) return false;
  const auto* quad = &list.quads()[batch.firstQuad];
  return std::all_of(quad, quad + batch.quadCount, [](const DrawList::Quad& corners) {
    return std::ranges::all_of(corners, [](const DrawList::Vertex& corner) { return corner.tint.a == 255; });
  });
}

}  // namespace

using rendering::PixelBox;
using rendering::pixelBoxOf;
using rendering::toPixelsOf;
using rendering::windowFrameBuffer;

Renderer::Renderer()
    : tinted_{linkProgram(kVertexShader, kFragmentShader)},
      untinted_{linkProgram(kUntintedVertexShader, kUntintedFragmentShader)} {
  for (Program* program : {&tinted_, &untinted_}) program->window = glGetUniformLocation(program->handle, "window");
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  mipmapsAnySize_ = extensions && std::strstr(extensions, "GL_OES_texture_npot");
  // OpenGL ES 3 lets a texture start from a smaller level.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string_view prefix = "OpenGL ES ";
  const std::string_view named = version ? version : "";
  int major = 0;
  if (named.starts_with(prefix)) std::from_chars(named.data() + prefix.size(), named.data() + named.size(), major);
  levelsFromAny_ = mipmapsAnySize_ && major >= 3;

  constexpr std::array<uint8_t, 4> kWhite = {255, 255, 255, 255};
  whiteTexture_ = createTexture({1, 1}, kWhite.data(), false);
  constexpr std::array<uint8_t, 4> kBlack = {0, 0, 0, 255};
  blackTexture_ = createTexture({1, 1}, kBlack.data(), false);

  const std::vector<GLushort> indices = quadIndices();
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  for (const Attribute attribute : {kPosition, kUv, kTint}) glEnableVertexAttribArray(attribute);

  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glClearColor(0, 0, 0, 1);
}

void Renderer::warmUp() {
  while (warmUpNext()) {
  }
}

bool Renderer::warmUpNext() {
  // Per program and blend: the white texture, then each kind of picture, filtered from one level and, where pictures
  // have smaller levels, from the driver's choice among them.
  constexpr int kKinds = 4;
  const int filters = mipmapsAnySize_ ? 2 : 1;
  const int perBlend = 1 + kKinds * filters;
  // And the same again into the still layer, whose pixels the driver stores in another order.
  const std::optional<PixelSize> window = windowFrameBuffer();
  const int perTarget = 2 * 2 * perBlend;
  const int combinations = (still_.isAvailable() && window ? 2 : 1) * perTarget;
  if (warmedUp_ >= combinations) return false;

  if (warmUpTextures_.empty()) {
    // A texture of each kind that the driver tells apart: each side a power of two or not, with all its levels.
    for (const PixelSize size : {PixelSize{4, 4}, PixelSize{6, 4}, PixelSize{4, 6}, PixelSize{6, 6}}) {
      Image level(size);
      warmUpTextures_.push_back(createTexture(size, level.pixels.data(), mipmapsAnySize_));
      for (int index = 1; mipmapsAnySize_ && (level.size.width > 1 || level.size.height > 1); ++index) {
        level = level.halved();
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.size.width, level.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
      }
    }
  }
  const int index = warmedUp_++ % perTarget;
  const bool intoStill = warmedUp_ > perTarget;
  const Program& program = index / (2 * perBlend) == 0 ? tinted_ : untinted_;
  const bool blend = index / perBlend % 2 == 1;
  const int texture = index % perBlend;

  // Into the layer as it stands, or into a new one where it has another size: first, as making one binds its own
  // texture.
  bool target = true;
  if (intoStill) {
    const bool kept = still_.size() == *window;
    if (kept) {
      still_.continueDrawing();
    } else {
      stillBefore_.clear();
    }
    target = kept || still_.startDrawing(*window);
  }

  // A quad with no area: the driver sets up all that drawing it takes and shades no pixel. Drawing uploads its own
  // quads and sets the window again, so neither is left for it.
  const DrawList::Quad nothing{};
  glBufferData(GL_ARRAY_BUFFER, sizeof nothing, &nothing, GL_STREAM_DRAW);
  pointAttributesAt(0);
  glUseProgram(program.handle);
  tinting_ = &program == &tinted_;
  // The quad's one point is then the corner of the frame buffer.
  glUniform2f(program.window, 1, 1);
  blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  blending_ = blend;
  if (texture == 0) {
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  } else {
    glBindTexture(GL_TEXTURE_2D, warmUpTextures_[(texture - 1) / filters]);
    // Filtered from one level, which of them making no difference to the driver, or from its choice at each pixel.
    const bool everyLevel = (texture - 1) % filters == 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, everyLevel ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  if (target) glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  if (intoStill) glBindFramebuffer(GL_FRAMEBUFFER, 0);

  if (warmedUp_ < combinations) return true;
  glDeleteTextures(static_cast<GLsizei>(warmUpTextures_.size()), warmUpTextures_.data());
  warmUpTextures_.clear();
  return false;
}

Renderer::~Renderer() {
  glDeleteTextures(static_cast<GLsizei>(warmUpTextures_.size()), warmUpTextures_.data());
  glDeleteTextures(1, &whiteTexture_);
  glDeleteTextures(1, &blackTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(tinted_.handle);
  glDeleteProgram(untinted_.handle);
}

const std::vector<Renderer::Prepared>& Renderer::prepare(const DrawList& list, const Rect& viewport) {
  pixelBoxOf(viewport).apply(glViewport);
  const Size window = list.window();
  points_ = window;
  const Transform toPixels = toPixelsOf(window, viewport);
  const Size pixelsPerPoint{toPixels.a, toPixels.d};
  for (const Program* program : {&untinted_, &tinted_}) {
    glUseProgram(program->handle);
    glUniform2f(program->window, window.width, window.height);
  }
  tinting_ = true;
  runs_.plan(list);
  // And before the list's quads, one that covers the whole list with an opaque black picture, for filling parts of a
  // frame buffer with the clear colour as opaque pictures are drawn. A clear within a scissor had the driver compile a
  // shader of its own for it in the middle of play, and the quad in a buffer of its own a variant of its vertex stage.
  const Tint white{Color::White, 255};
  const DrawList::Quad blank{{{{0, 0}, {0, 0}, white},
                              {{window.width, 0}, {1, 0}, white},
                              {{window.width, window.height}, {1, 1}, white},
                              {{0, window.height}, {0, 1}, white}}};
  const GLsizeiptr listBytes = std::ssize(list.quads()) * GLsizeiptr{sizeof(DrawList::Quad)};
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr{sizeof blank} + listBytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof blank, &blank);
  glBufferSubData(GL_ARRAY_BUFFER, sizeof blank, listBytes, runs_.quads());

  // Opaque pixels skip the blend, and pictures whose every pixel the driver would take from one level are filtered from
  // that level alone, without its choice at each pixel: in a software driver each is a good part of a pixel's cost. A
  // run that would take several levels is drawn in parts of one level each, its quads reordered in the buffer.
  prepared_.clear();
  levelParts_.clear();
  // Quads closer than this may share a pixel once the driver has rounded their corners to its grid.
  const Size margin{std::max(0.25F, 1 / pixelsPerPoint.width), std::max(0.25F, 1 / pixelsPerPoint.height)};
  for (const DrawRuns::Run& run : runs_.runs()) {
    // First, as the pixels can show that an opaque texture is not.
    if (run.texture) upload(*run.texture);
    bool blend = false;
    bool tint = false;
    for (size_t index = run.firstBatch; index != DrawRuns::kNoBatch; index = runs_.next(index)) {
      const DrawList::Batch& batch = list.batches()[index];
      blend = blend || !hidesWhatIsBehind(list, batch);
      tint = tint || !isUntinted(list, batch);
    }
    int level = 0;
    if (run.texture && mipmapsAnySize_) {
      level = levelFor(runs_.quads() + run.firstQuad, run.quadCount, run.texture->getSize() * kPixelsPerPoint,
                       pixelsPerPoint, run.texture->lastLevel_);
      if (level > 0 && !levelsFromAny_) level = kEveryLevel;
    }
    const size_t firstPart = levelParts_.parts().size();
    size_t partCount = 0;
    const size_t firstPartQuad = levelParts_.quads().size();
    if (level == kEveryLevel && levelsFromAny_ && levelsApart_) {
      partCount =
          levelParts_.split(runs_.quads() + run.firstQuad, run.quadCount, run.texture->getSize() * kPixelsPerPoint,
                            pixelsPerPoint, run.texture->lastLevel_, margin);
      if (partCount > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>((1 + run.firstQuad) * sizeof(DrawList::Quad)),
                        static_cast<GLsizeiptr>(run.quadCount * sizeof(DrawList::Quad)),
                        levelParts_.quads().data() + firstPartQuad);
      }
    }
    prepared_.push_back({.picture = run.texture,
                         .upload = run.texture ? run.texture->upload_ : 0,
                         .texture = run.texture ? run.texture->handle_ : whiteTexture_,
                         .level = level,
                         .blend = blend,
                         .tint = tint,
                         .scissor = pixelBoxOf(toPixels.apply(run.clip)),
                         .firstQuad = run.firstQuad,
                         .quadCount = run.quadCount,
                         .firstPart = firstPart,
                         .partCount = partCount,
                         .firstPartQuad = firstPartQuad});
  }
  glEnable(GL_BLEND);
  blending_ = true;
  return prepared_;
}

void Renderer::draw(const Prepared& prepared) {
  if (prepared.tint != tinting_) {
    tinting_ = prepared.tint;
    glUseProgram(tinting_ ? tinted_.handle : untinted_.handle);
  }
  glBindTexture(GL_TEXTURE_2D, prepared.texture);
  if (prepared.blend != blending_) {
    blending_ = prepared.blend;
    blending_ ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  }
  pointAttributesAt(1 + prepared.firstQuad);
  if (prepared.partCount == 0) {
    if (prepared.picture && mipmapsAnySize_) useLevel(*prepared.picture, prepared.level);
    drawQuads(runs_.quads() + prepared.firstQuad, 0, prepared.quadCount);
    return;
  }
  // Each part from where its quads' indices start.
  for (size_t index = prepared.firstPart; index < prepared.firstPart + prepared.partCount; ++index) {
    const LevelParts::Part& part = levelParts_.parts()[index];
    useLevel(*prepared.picture, part.level);
    drawQuads(levelParts_.quads().data() + prepared.firstPartQuad, part.firstQuad, part.quadCount);
  }
}

void Renderer::drawQuads(const DrawList::Quad* quads, size_t firstQuad, size_t quadCount) {
  const size_t end = firstQuad + quadCount;
  for (size_t first = firstQuad; first < end;) {
    // One quad past the edge would have the driver draw every triangle of the call the dearer way.
    const bool within = isWithin(quads[first], points_);
    size_t last = first + 1;
    while (last < end && last - first < kQuadsPerCall && isWithin(quads[last], points_) == within) ++last;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((last - first) * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(GLushort)));
    ++lastFrame_.drawCalls;
    first = last;
  }
}

void Renderer::blank(const PixelBox& box) {
  pointAttributesAt(0);
  if (tinting_) {
    tinting_ = false;
    glUseProgram(untinted_.handle);
  }
  glBindTexture(GL_TEXTURE_2D, blackTexture_);
  if (blending_) {
    blending_ = false;
    glDisable(GL_BLEND);
  }
  box.apply(glScissor);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  ++lastFrame_.drawCalls;
}

void Renderer::render(const DrawList& list, const Rect& viewport) {
  lastFrame_ = {};
  const std::vector<Prepared>& runs = prepare(list, viewport);
  if (holdStill(runs, list.window(), viewport, {}, 0) > 0) {
    still_.copyToWindow({{}, {still_.size().width, still_.size().height}});
  } else {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
  }
  for (size_t index = 0; index < runs.size(); ++index) {
    if (inStill_[index]) continue;
    runs[index].scissor.apply(glScissor);
    draw(runs[index]);
  }
}

void Renderer::render(const DrawList& list, const Rect& viewport, std::span<const Rect> pixelAreas) {
  lastFrame_ = {};
  glEnable(GL_SCISSOR_TEST);
  const std::vector<Prepared>& runs = prepare(list, viewport);
  const Transform toPixels = toPixelsOf(list.window(), viewport);
  runPixels_.clear();
  for (size_t index = 0; index < runs.size(); ++index) {
    const DrawRuns::Box& box = runs_.box(index);
    runPixels_.push_back(toPixels.apply(Rect{box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY}));
  }
  double areaPixels = 0;
  for (const Rect& area : pixelAreas) areaPixels += static_cast<double>(area.size.width) * area.size.height;
  const bool still = holdStill(runs, list.window(), viewport, runPixels_, areaPixels) > 0;

  // Each area is drawn by itself, so that areas that overlap never blend a pixel twice. A run is drawn whole, as the
  // whole frame draws it: a run cut short was seen to round a few of its pixels otherwise, one step of one colour.
  for (const Rect& area : pixelAreas) {
    const PixelBox box = pixelBoxOf(area);
    if (still) {
      still_.copyToWindow(area);
    } else {
      box.apply(glScissor);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t index = 0; index < runs.size(); ++index) {
      if (inStill_[index]) continue;
      const Prepared& prepared = runs[index];
      const PixelBox scissor = prepared.scissor.meet(box);
      if (scissor.isEmpty() || !runPixels_[index].intersects(area)) continue;
      scissor.apply(glScissor);
      draw(prepared);
    }
  }
}

Rect Renderer::pixelsCovering(const Rect& area, Size window, const Rect& viewport) {
  // A pixel to spare for the driver's rounding of corners to its grid.
  const Rect pixels = toPixelsOf(window, viewport).apply(area);
  const PixelBox whole = pixelBoxOf(viewport);
  const PixelBox box =
      PixelBox{static_cast<GLint>(std::floor(pixels.minX())) - 1, static_cast<GLint>(std::floor(pixels.minY())) - 1,
               static_cast<GLint>(std::ceil(pixels.maxX())) + 1, static_cast<GLint>(std::ceil(pixels.maxY())) + 1}
          .meet(whole);
  return {box.left, box.bottom, box.right - box.left, box.top - box.bottom};
}

Image Renderer::capture(const DrawList& list, PixelSize size) {
  const GLuint target = createTexture(size, nullptr, false);
  GLuint frameBuffer = 0;
  glGenFramebuffers(1, &frameBuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  render(list, {0, 0, size.width, size.height});
  Image image = read(size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &frameBuffer);
  glDeleteTextures(1, &target);
  return image;
}

Image Renderer::read(PixelSize size) {
  Image image(size);
  for (int row = 0; row < size.height; ++row) {
    glReadPixels(0, row, size.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.at(0, size.height - 1 - row));
  }
  return image;
}

void Renderer::finish() { glFinish(); }

void Renderer::upload(Texture& texture) {
  if (texture.renderer_ == this) return;
  Image level = texture.makePixels_();
  // A header can promise more than the pixels keep: the stand-in for a file cut short is transparent.
  if (texture.opaque_) texture.opaque_ = everyPixelIsOpaque(level);
  texture.handle_ = createTexture(level.size, level.pixels.data(), mipmapsAnySize_);
  texture.upload_ = ++uploads;
  texture.levelInUse_ = mipmapsAnySize_ ? kEveryLevel : 0;
  texture.lastLevel_ = 0;
  const std::vector<PixelReader> readers = std::exchange(texture.readers_, {});
  int levelsRead = 0;
  const auto show = [&](int index) {
    for (const PixelReader& reader : readers) {
      if (index < reader.levels) reader.read(texture, index, level);
    }
  };
  for (const PixelReader& reader : readers) levelsRead = std::max(levelsRead, reader.levels);
  show(0);
  // The smaller levels are made here and not by glGenerateMipmap: a driver that draws them itself can keep a copy of
  // the whole texture long after it is deleted, which made the memory of a software driver swing by 50 MB a trip.
  // Those that only a reader wants are made all the same.
  for (int index = 1;; ++index) {
    const bool uploads = mipmapsAnySize_ && (level.size.width > 1 || level.size.height > 1);
    if (!uploads && index >= levelsRead) break;
    level = level.halved();
    if (uploads) {
      glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.size.width, level.size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   level.pixels.data());
      texture.lastLevel_ = index;
    }
    show(index);
  }
  texture.renderer_ = this;
}

void Renderer::useLevel(Texture& texture, int level) {
  if (texture.levelInUse_ == level) return;
  // Plain filtering reads the base level, which is the one chosen: the same texels as the driver's choice would give.
  constexpr GLenum kBaseLevel = 0x813C;  // GL_TEXTURE_BASE_LEVEL, from OpenGL ES 3
  if (levelsFromAny_) glTexParameteri(GL_TEXTURE_2D, kBaseLevel, std::max(level, 0));
  if ((texture.levelInUse_ == kEveryLevel) != (level == kEveryLevel)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, level == kEveryLevel ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  texture.levelInUse_ = level;
}

void Renderer::discard(Texture& texture) {
  glDeleteTextures(1, &texture.handle_);
  texture.renderer_.reset();
}
