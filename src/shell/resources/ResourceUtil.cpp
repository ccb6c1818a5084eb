/*
 * Works through a queue of sheets from its back, one step a frame, while this node hangs on the
 * waiting target. An entry normally takes two steps: the first adds its sheet, the second finds
 * the sheet loaded, registers it for release if asked and removes the entry. When the queue is
 * empty the node leaves its parent and then calls back. Leaving earlier drops the callback and the
 * entries that the load claimed at its start.
 */
#include "shell/resources/ResourceUtil.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace {

constexpr float kErrorSeconds = 3;

}  // namespace

std::string resourcePath(std::string_view directory, std::string_view name) {
  return directory.empty() ? std::string(name) : strf("%s/%s", directory, name);
}

ResourceUtil* ResourceUtil::getInstance() { return singleton<ResourceUtil>(); }

void ResourceUtil::addResourceName(std::string_view directory, std::string_view sheet, std::string_view texture,
                                   bool release) {
  queue_.push_back({resourcePath(directory, sheet), resourcePath(directory, texture), release});
}

void ResourceUtil::loadResourceFrameByFrame(Node* target, Callback callback) {
  // Leaving an older parent runs onExit, which clears the callback and the claimed entries, so
  // both are set afterwards.
  removeFromParent();
  callback_ = std::move(callback);
  claimed_ = queue_.size();
  target->addChild(this, std::numeric_limits<int>::max());
  schedule(&ResourceUtil::loadResourceFrame);
}

void ResourceUtil::onExit() {
  Node::onExit();
  unscheduleAll();
  removeAllChildren();
  callback_ = nullptr;
  // Claimed entries lie at the front. With 3 claimed and 2 added later, leaving after one pop
  // erases the first 3 and keeps 1.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<ptrdiff_t>(std::exchange(claimed_, 0)));
}

void ResourceUtil::loadResourceFrame() {
  if (queue_.empty()) {
    logDebug("ResourceUtil do callback!");
    // The callback may start the next load.
    const Callback callback = std::move(callback_);
    removeFromParent();
    if (callback) callback();
    return;
  }

  const ResBean entry = queue_.back();
  auto* frames = SpriteFrameCache::getInstance();
  Texture* texture = TextureCache::getInstance()->load(entry.texture);
  if (texture && frames->isSheetLoaded(entry.sheet)) {
    if (entry.release) GarbageResourceCollection::getInstance()->addGarbage(entry.sheet, entry.texture);
    popEntry();
  } else if (!texture || !frames->addSheet(entry.sheet, texture)) {
    logError("load: %s,%s failed!", entry.sheet, entry.texture);
    giveUp(texture ? entry.sheet : entry.texture);
  }
}

void ResourceUtil::giveUp(const std::string& file) {
  popEntry();
  add(Label::create(strf("资源载入失败: %s", file), 30, Color::Red), winCenter());
  // Loading pauses while the message shows; otherwise the next entry would be tried in the
  // following frame.
  unschedule(&ResourceUtil::loadResourceFrame);
  scheduleOnce("goOn", kErrorSeconds, [this] {
    removeAllChildren();
    schedule(&ResourceUtil::loadResourceFrame);
  });
}

void ResourceUtil::popEntry() {
  queue_.pop_back();
  // Pops take the later entries first, so the claim shrinks only once they are gone.
  claimed_ = std::min(claimed_, queue_.size());
}
