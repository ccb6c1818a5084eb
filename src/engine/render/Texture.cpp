/*
 * Keeps one texture per file name and puts off decoding. Loading measures the file for its size
 * and opacity, and gives the texture a function that decodes the pixels when called. A new texture
 * is uploaded at once if a renderer is set, unless the predicate holds the file back.
 */
#include "engine/render/Texture.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"

// The size is stored in points: 960 x 640 pixels become 480 x 320.
Texture::Texture(std::string name, PixelSize size, std::function<Image()> makePixels, bool opaque)
    : name_(std::move(name)),
      size_(Size(size.width, size.height) * (1 / kPixelsPerPoint)),
      makePixels_(std::move(makePixels)),
      opaque_(opaque) {}

Texture::~Texture() {
  if (renderer_) renderer_->discard(*this);
}

bool Texture::isUploaded() const { return renderer_.get() != nullptr; }

void Texture::readOnUpload(PixelReader reader) {
  if (!isUploaded() && reader.read) readers_.push_back(std::move(reader));
}

TextureCache* TextureCache::getInstance() { return singleton<TextureCache>(); }

Texture* TextureCache::load(std::string_view file, PixelReader reader) {
  if (Texture* cached = find(file)) {
    cached->readOnUpload(std::move(reader));
    return cached;
  }

  const auto path = Assets::find(file);
  const auto header = path ? Image::measure(*path) : std::nullopt;
  if (!header) {
    reportMissing("picture", file);
    return nullptr;
  }
  const Ref<Texture> texture = makeRef<Texture>(
      std::string(file), header->size,
      [path = *path] {
        // A file that could be measured may still fail to decode; a 1 x 1 image then takes the
        // place of its pixels.
        auto image = Image::load(path);
        if (!image) reportMissing("picture", path);
        return std::move(image).value_or(Image({1, 1}));
      },
      header->opaque);
  // Attached before the upload below, because an uploaded texture takes no more readers.
  texture->readOnUpload(std::move(reader));
  if (renderer_ && !(waitsToBeDrawn_ && waitsToBeDrawn_(file))) renderer_->upload(*texture);
  return textures_[std::string(file)] = texture;
}

Texture* TextureCache::find(std::string_view file) const {
  const auto entry = textures_.find(file);
  return entry == textures_.end() ? nullptr : entry->second.get();
}

void TextureCache::remove(std::string_view file) { textures_.erase(std::string(file)); }

void TextureCache::removeUnused() {
  // A count of 1 is the cache's own reference.
  std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::preloadInto(Renderer* renderer, std::function<bool(std::string_view file)> waitsToBeDrawn) {
  renderer_ = renderer;
  waitsToBeDrawn_ = std::move(waitsToBeDrawn);
}
