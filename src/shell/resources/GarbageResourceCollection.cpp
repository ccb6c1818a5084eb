/*
 * Empties the two registers of the scene on show, taking each sheet out of the frame cache before
 * its texture goes.
 */
#include "shell/resources/GarbageResourceCollection.h"

#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"

GarbageResourceCollection* GarbageResourceCollection::getInstance() { return singleton<GarbageResourceCollection>(); }

void GarbageResourceCollection::GarbageCollection() {
  // Exchanging first leaves the register empty, so a second call removes nothing twice.
  for (const auto& [sheet, texture] : std::exchange(sheets_, {})) {
    SpriteFrameCache::getInstance()->removeSheet(sheet);
    TextureCache::getInstance()->remove(texture);
  }
  for (const std::string& texture : std::exchange(textures_, {})) TextureCache::getInstance()->remove(texture);
}
