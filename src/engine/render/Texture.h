#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

class Renderer;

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

 private:
  friend class Renderer;

  std::string name_;
  Size size_;
  std::function<Image()> makePixels_;
  bool opaque_;
  Weak<Renderer> renderer_;
  unsigned handle_ = 0;
  // The level that the driver filters alone, or Renderer::kEveryLevel when it picks among them at each pixel.
  int levelInUse_ = 0;
  // Its smallest level.
  int lastLevel_ = 0;
};

// The textures read from assets, by file name. Sprites keep theirs alive after it has left the cache.
class TextureCache {
 public:
  static TextureCache* getInstance();

  // Null, and reported, when the file is missing or damaged.
  Texture* load(std::string_view file);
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
