#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

class Renderer;
class Texture;

// Shown a texture's pixels as they go to a renderer: the full size as level 0, then each smaller level, each the one
// before it halved (`Image::halved`), down to `levels` in all, so that what is worked out from the pixels needs no
// decoding of its own.
struct PixelReader {
  int levels = 1;
  std::function<void(Texture& texture, int level, const Image& pixels)> read;
};

// Assets are made at this density; game code sees points only.
inline constexpr float kPixelsPerPoint = 2;

// A picture for the renderer. Its pixels are made only when a renderer first needs them, so a headless run pays for
// none and no copy stays in main memory.
class Texture : public Object {
 public:
  // An opaque texture promises that every pixel that it makes has full alpha; a renderer that finds otherwise as it
  // takes them blends the texture after all.
  Texture(std::string name, PixelSize size, std::function<Image()> makePixels, bool opaque = false);
  ~Texture() override;

  const std::string& getName() const { return name_; }
  // In points.
  Size getSize() const { return size_; }
  bool isOpaque() const { return opaque_; }
  // A renderer holds its pixels.
  bool isUploaded() const;
  // Until a renderer holds its pixels; a texture that is uploaded already shows them to no new reader.
  void readOnUpload(PixelReader reader);

 private:
  friend class Renderer;

  std::string name_;
  Size size_;
  std::function<Image()> makePixels_;
  std::vector<PixelReader> readers_;  // until the upload
  bool opaque_;
  Weak<Renderer> renderer_;
  unsigned handle_ = 0;
  // Which of the renderer's uploads gave it its pixels.
  uint64_t upload_ = 0;
  // The level that the driver filters alone, or Renderer::kEveryLevel when it picks among them at each pixel.
  int levelInUse_ = 0;
  // Its smallest level.
  int lastLevel_ = 0;
};

// The textures read from assets, by file name. Sprites keep theirs alive after it has left the cache.
class TextureCache {
 public:
  static TextureCache* getInstance();

  // Null, and reported, when the file is missing or damaged. A reader sees the pixels if they have not gone to a
  // renderer yet, which may be before this returns.
  Texture* load(std::string_view file, PixelReader reader = {});
  // Null unless it is in the cache.
  Texture* find(std::string_view file) const;
  void remove(std::string_view file);
  // Drops the textures that nothing else holds.
  void removeUnused();

  // From now on textures go to this renderer as they are loaded, not in the frame that first draws them; but those
  // that `waitsToBeDrawn` names still wait for that frame.
  void preloadInto(Renderer* renderer, std::function<bool(std::string_view file)> waitsToBeDrawn = {});

 private:
  std::map<std::string, Ref<Texture>, std::less<>> textures_;
  Weak<Renderer> renderer_;
  std::function<bool(std::string_view file)> waitsToBeDrawn_;
};
