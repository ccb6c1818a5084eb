#include "engine/scene/SpriteFrame.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"

SpriteFrame* SpriteFrame::named(std::string_view name) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->find(name)) return frame;
  Texture* texture = TextureCache::getInstance()->load(name);
  return texture ? create(texture, {{}, texture->getSize()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  return make<SpriteFrame>(texture ? texture->getName() : "", texture, rect);
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Rect& rect)
    : name_(std::move(name)), texture_(texture), rect_(rect) {}

Texture* SpriteFrame::getTexture() const { return texture_; }

SpriteFrameCache* SpriteFrameCache::getInstance() { return singleton<SpriteFrameCache>(); }

bool SpriteFrameCache::addSheet(std::string_view sheet, Texture* texture) {
  if (isSheetLoaded(sheet)) return true;
  const auto list = PropertyList::load(sheet);
  if (!list) return false;
  if (!texture) {
    texture = TextureCache::getInstance()->load(Assets::sibling(sheet, (*list)["metadata"]["textureFileName"].text));
  }
  if (!texture) return false;

  for (const PropertyList& frame : (*list)["frames"].children) {
    const Rect pixels = frame["frame"].rect();
    const Rect points{pixels.origin / kPixelsPerPoint, pixels.size * (1 / kPixelsPerPoint)};
    Entry& entry = frames_[frame.key];
    entry.frame = makeRef<SpriteFrame>(frame.key, texture, points);
    entry.sheet = sheet;
  }
  completeSheets_.emplace_back(sheet);
  return true;
}

bool SpriteFrameCache::isSheetLoaded(std::string_view sheet) const {
  return std::find(completeSheets_.begin(), completeSheets_.end(), sheet) != completeSheets_.end();
}

void SpriteFrameCache::removeSheet(std::string_view sheet) {
  std::erase_if(frames_, [sheet](const auto& named) { return named.second.sheet == sheet; });
  std::erase(completeSheets_, sheet);
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
  const auto named = frames_.find(name);
  return named == frames_.end() ? nullptr : named->second.frame.get();
}

void SpriteFrameCache::pin(std::string_view name) {
  if (const auto named = frames_.find(name); named != frames_.end()) named->second.pinned = true;
}

void SpriteFrameCache::pinSheet(std::string_view sheet) {
  for (auto& [name, entry] : frames_) entry.pinned = entry.pinned || entry.sheet == sheet;
}

void SpriteFrameCache::pinAll() {
  for (auto& [name, entry] : frames_) entry.pinned = true;
}

void SpriteFrameCache::removeUnused() {
  std::erase_if(frames_, [this](const auto& named) {
    const Entry& entry = named.second;
    const bool unused = !entry.pinned && entry.frame->referenceCount() == 1;
    if (unused) std::erase(completeSheets_, entry.sheet);
    return unused;
  });
}
