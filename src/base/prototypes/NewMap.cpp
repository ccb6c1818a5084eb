/*
 * Puts map entities together from devices and runs each device's install hook once the entity has
 * a map. MyEntity::install calls the hook itself when the entity's parent is already a NewMap;
 * otherwise the device waits in the entity's list until NewMap::addChild goes through it.
 */
#include "base/prototypes/NewMap.h"

#include "base/MyTiledInfo.h"
#include "engine/scene/Sprite.h"
#include "framework/util/TQUtil.h"

void PartInterface::onInstall(MyEntity& entity, NewMap& map) {
  entity.setPosition(map.transTiledToMap(position));
  map.parts.emplace_back(this);
}

void NewMenuDevice::onInstall(MyEntity& entity, NewMap& /*map*/) { entity.add(menu_.get(), {}); }

void MyEntity::install(DeviceInterface* device) {
  devices_.emplace_back(device);
  if (auto* map = as<NewMap>(getParent())) device->onInstall(*this, *map);
}

void MyEntity::remove(DeviceInterface* device) {
  // Before the erase, which may drop the last reference to the device.
  device->onRemove(*this);
  std::erase(devices_, device);
}

void NewMap::addChild(Node* child) {
  TQScrollTMXTileMap::addChild(child);
  if (auto* entity = as<MyEntity>(child)) {
    for (DeviceInterface* device : entity->getDevices()) device->onInstall(*entity, *this);
  }
}

NewCreateMap* NewCreateMap::create(std::string_view file) {
  auto* map = make<NewCreateMap>();
  if (!map->loadTmx(file)) return nullptr;
  TQUtil::loadResourceUtilSucc("map", "tipTiled.plist", "tipTiled.pvr.ccz");
  map->green_ = map->add(Sprite::create("greenTip.png"), {}, MapZ::kTips);
  map->red_ = map->add(Sprite::create("redTip.png"), {}, MapZ::kTips);
  map->hideTips();
  return map;
}

void NewCreateMap::showTip(Point place, float scale, bool blocked) {
  for (Node* tip : {green_.get(), red_.get()}) {
    tip->setPosition(place);
    tip->setScale(scale);
    // The red tip shows when `blocked` is true and the green one when it is false, so exactly one
    // is visible.
    tip->setVisible((tip == red_) == blocked);
  }
}

void NewCreateMap::hideTips() {
  green_->setVisible(false);
  red_->setVisible(false);
}
