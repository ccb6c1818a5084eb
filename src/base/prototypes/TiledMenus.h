#pragma once

#include <string>

#include "base/MyTiledInfo.h"
#include "engine/scene/Menu.h"

// Prototypes in which each thing on the map takes its own touches. No scene uses them.

// A menu that stands on a tile. A tap picks it up; it can then be dragged from tile to tile.
class MyMenu : public Menu, public MyTiledInfo {
 public:
  static MyMenu* create(TQScrollTMXTileMap* map, MenuItem* item, Point tile);
  explicit MyMenu(MenuItem* item) : Menu({item}) {}

  void setPosition(Point position) override;
  // The nearer it stands, the sooner it is asked about a touch.
  void setPositionByTiled(Point tile) override;
  Point getPositionByTiled() override;
  bool isActive() const { return active_; }

  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  bool isBlocked();

  Point savedTile_;
  bool active_ = false;
};

// A picture that swells when it is tapped.
class MyTiledMenuItemSprite : public SpriteMenuItem {
 public:
  static MyTiledMenuItemSprite* create(std::string_view picture);
  explicit MyTiledMenuItemSprite(std::string_view picture);
};

using NewMenuSpriteItem = MyTiledMenuItemSprite;

// A piece of wall: straight between two neighbours on one axis, and otherwise a post.
class MyContinueTiledMenuItemSprite : public MyTiledMenuItemSprite {
 public:
  struct Neighbours {
    bool up, down, left, right;
  };

  static MyContinueTiledMenuItemSprite* create(const std::string& stem);
  explicit MyContinueTiledMenuItemSprite(const std::string& stem)
      : MyTiledMenuItemSprite(stem + "c.png"), stem_(stem) {}

  void setNeighbours(Neighbours neighbours);

 private:
  std::string stem_;
};
