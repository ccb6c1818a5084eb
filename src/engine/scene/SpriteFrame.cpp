/*
 * Names rectangles of textures and trims what is drawn to the part that a sheet really holds.
 * `addSheet` fills the cache from a property list; `named` asks the cache first and falls back to
 * a picture file. A frame's whole rectangle gives its size, and `cutToVisible` reduces a drawing
 * to the visible one. The cache shares ownership of its frames, which lets `removeUnused` tell by
 * the reference count whether anyone else holds one.
 */
#include "engine/scene/SpriteFrame.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"

SpriteFrame* SpriteFrame::named(std::string_view name) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->find(name)) return frame;
  Texture* texture = TextureCache::getInstance()->load(name);
  // This frame is not put in the cache, so each such call makes a new one.
  return texture ? create(texture, {{}, texture->getSize()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  return make<SpriteFrame>(texture ? texture->getName() : "", texture, rect);
}

// With both rectangles the same, the frame counts as uncut.
SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Rect& rect)
    : SpriteFrame(std::move(name), texture, rect, rect) {}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Rect& rect, const Rect& visible)
    : name_(std::move(name)), texture_(texture), rect_(rect), visible_(visible) {}

namespace {

// Narrows one axis: the source runs from `from` to `to` (either way round) over the target from `start` to `end`.
bool cutAxis(float& from, float& to, float& start, float& end, float visibleMin, float visibleMax) {
  // Taking the smaller and larger end first lets a mirrored source go through the same test. A
  // source with no length also ends here, so the scale below never divides by zero.
  const float low = std::max(std::min(from, to), visibleMin);
  const float high = std::min(std::max(from, to), visibleMax);
  if (low >= high) return false;
  const float newFrom = from <= to ? low : high;
  const float newTo = from <= to ? high : low;
  // For a target as long as its source, a sprite's, the scale is 1 or -1 and the new corners are exact.
  const float scale = (end - start) / (to - from);
  const auto place = [&](float at) { return start + (at - from) * scale; };
  // Held back until `end` is done, because `place` still reads the old `start` and `from`.
  const float newStart = place(newFrom);
  end = place(newTo);
  start = newStart;
  from = newFrom;
  to = newTo;
  return true;
}

}  // namespace

bool SpriteFrame::cutToVisible(Rect& source, Rect& target) const {
  float left = source.minX(), right = source.maxX(), top = source.minY(), bottom = source.maxY();
  // The source's top edge goes to the target's top, which is its larger y.
  float targetLeft = target.minX(), targetRight = target.maxX(), targetTop = target.maxY(),
        targetBottom = target.minY();
  // Works on copies, so a false result leaves both rectangles as they were.
  if (!cutAxis(left, right, targetLeft, targetRight, visible_.minX(), visible_.maxX()) ||
      !cutAxis(top, bottom, targetTop, targetBottom, visible_.minY(), visible_.maxY())) {
    return false;
  }
  // For a mirrored source the difference is negative again, which keeps the mirroring.
  source = {left, top, right - left, bottom - top};
  target = {targetLeft, targetBottom, targetRight - targetLeft, targetTop - targetBottom};
  return true;
}

Texture* SpriteFrame::getTexture() const { return texture_; }

SpriteFrameCache* SpriteFrameCache::getInstance() { return singleton<SpriteFrameCache>(); }

bool SpriteFrameCache::addSheet(std::string_view sheet, Texture* texture) {
  // A sheet that is already complete is not read again, and a texture given with it is ignored.
  if (isSheetLoaded(sheet)) return true;
  const auto list = PropertyList::load(sheet);
  if (!list) return false;
  if (!texture) {
    texture = TextureCache::getInstance()->load(Assets::sibling(sheet, (*list)["metadata"]["textureFileName"].text));
  }
  if (!texture) return false;

  // Sheets count in pixels, frames in points.
  const auto inPoints = [](const Rect& pixels) {
    return Rect{pixels.origin / kPixelsPerPoint, pixels.size * (1 / kPixelsPerPoint)};
  };
  for (const PropertyList& frame : (*list)["frames"].children) {
    // A cut frame says where its whole picture would lie.
    const Rect visible = inPoints(frame["frame"].rect());
    const Rect whole = frame.has("whole") ? inPoints(frame["whole"].rect()) : visible;
    // A name that is already there gets the new frame and sheet but keeps its pin. Whoever holds
    // the old frame goes on using it.
    Entry& entry = frames_[frame.key];
    entry.frame = makeRef<SpriteFrame>(frame.key, texture, whole, visible);
    entry.sheet = sheet;
  }
  // Noted only at the end, so that a sheet that failed to load can be tried again.
  completeSheets_.emplace_back(sheet);
  return true;
}

bool SpriteFrameCache::isSheetLoaded(std::string_view sheet) const {
  return std::find(completeSheets_.begin(), completeSheets_.end(), sheet) != completeSheets_.end();
}

void SpriteFrameCache::removeSheet(std::string_view sheet) {
  // Pins do not count here; they only hold against `removeUnused`.
  std::erase_if(frames_, [sheet](const auto& named) { return named.second.sheet == sheet; });
  std::erase(completeSheets_, sheet);
}

// The cache keeps its own reference, so a caller that wants the frame beyond its removal must hold
// one too.
SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
  const auto named = frames_.find(name);
  return named == frames_.end() ? nullptr : named->second.frame.get();
}

void SpriteFrameCache::pin(std::string_view name) {
  if (const auto named = frames_.find(name); named != frames_.end()) named->second.pinned = true;
}

void SpriteFrameCache::pinSheet(std::string_view sheet) {
  // Adds pins without lifting others, and reaches only frames loaded by now.
  for (auto& [name, entry] : frames_) entry.pinned = entry.pinned || entry.sheet == sheet;
}

void SpriteFrameCache::pinAll() {
  for (auto& [name, entry] : frames_) entry.pinned = true;
}

void SpriteFrameCache::removeUnused() {
  std::erase_if(frames_, [this](const auto& named) {
    const Entry& entry = named.second;
    // A count of 1 is the cache's own reference.
    const bool unused = !entry.pinned && entry.frame->referenceCount() == 1;
    // One dropped frame makes the sheet incomplete. Striking it off lets the next `addSheet` read
    // it again instead of returning early.
    if (unused) std::erase(completeSheets_, entry.sheet);
    return unused;
  });
}
