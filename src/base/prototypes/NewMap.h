#pragma once

#include "base/TQScrollTMXTileMap.h"
#include "engine/scene/Menu.h"

// A prototype of a map whose things are put together from devices. No scene uses it.

class MyEntity;
class NewMap;

// One ability of an entity.
class DeviceInterface : public Object {
 public:
  virtual void onInstall(MyEntity& /*entity*/, NewMap& /*map*/) {}
  virtual void onRemove(MyEntity& /*entity*/) {}
};

// The ability to take up ground.
class PartInterface : public DeviceInterface {
 public:
  PartInterface(Point tile, Size footprint) : position(tile), size(footprint) {}

  void onInstall(MyEntity& entity, NewMap& map) override;

  Point position;
  Size size;
};

// The ability to be tapped.
class NewMenuDevice : public DeviceInterface {
 public:
  explicit NewMenuDevice(MenuItem* item) : menu_(Menu::create({item})) {}

  void onInstall(MyEntity& entity, NewMap& map) override;
  void onRemove(MyEntity& /*entity*/) override { menu_->removeFromParent(); }

 private:
  Ref<Menu> menu_;
};

class MyEntity : public Node {
 public:
  // On an entity that is on a map, the device's hook runs at once; otherwise when the entity is added to one.
  void install(DeviceInterface* device);
  void remove(DeviceInterface* device);
  const std::vector<Ref<DeviceInterface>>& getDevices() const { return devices_; }

 private:
  std::vector<Ref<DeviceInterface>> devices_;
};

// The parts on a map. One that has been destroyed reads as null.
using PartService = std::vector<Weak<PartInterface>>;

class NewMap : public TQScrollTMXTileMap {
 public:
  using TQScrollTMXTileMap::addChild;
  void addChild(Node* child) override;

  PartService parts;
};

// With a green and a red footprint to show where something may go.
class NewCreateMap : public NewMap {
 public:
  static NewCreateMap* create(std::string_view file);

  void showTip(Point place, float scale, bool blocked);
  void hideTips();

 private:
  Ref<Node> green_;
  Ref<Node> red_;
};
