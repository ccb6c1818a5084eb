/*
 * Lets menus stand on map tiles and be carried between them, and chooses wall pictures from a
 * tile's neighbours. MyMenu holds a position and a cached tile: setPosition drops the cache,
 * setPositionByTiled fills it again, and getPositionByTiled works it out when it is missing.
 * onTouchEnded switches between carried and standing, and savedTile_ is the tile to fall back on.
 */
#include "base/prototypes/TiledMenus.h"

#include "base/BaseCodes.h"
#include "base/MyTiledMenuItem.h"
#include "base/TQScrollTMXTileMap.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Sprite.h"
#include "framework/util/Mathlib.h"

MyMenu* MyMenu::create(TQScrollTMXTileMap* map, MenuItem* item, Point tile) {
  auto* menu = make<MyMenu>(item);
  // The map comes first, because setPositionByTiled converts the tile through it.
  menu->setMap(map);
  menu->setPositionByTiled(tile);
  menu->savedTile_ = tile;
  map->addChild(menu);
  return menu;
}

void MyMenu::setPosition(Point position) {
  logDebug("%f,%f", position.x, position.y);
  Menu::setPosition(position);
  tile_.reset();
}

void MyMenu::setPositionByTiled(Point tile) {
  setPosition(getMap()->transTiledToMap(tile));
  // After setPosition, which has just cleared it.
  tile_ = tile;
  setZOrder(MapZ::at(getPosition()));
  // Tile (3, 4) gets the default minus 7 and tile (5, 6) the default minus 11.
  setTouchPriority(kDefaultPriority - static_cast<int>(tile.x + tile.y));
}

Point MyMenu::getPositionByTiled() { return tile_ ? *tile_ : *(tile_ = getMap()->transMapToTiled(getPosition())); }

bool MyMenu::isBlocked() {
  for (Node* child : getMap()->getChildren()) {
    auto* other = as<MyMenu>(child);
    if (other && other != this && other->getPositionByTiled() == getPositionByTiled()) return true;
  }
  return !getMap()->checkTiledBound(getPositionByTiled());
}

void MyMenu::onTouchMoved(const Touch& touch) {
  if (!active_) return Menu::onTouchMoved(touch);
  const Point tile = Mathlib::roundPoint(getMap()->tileAt(touch.location));
  if (tile == getPositionByTiled()) return;
  setPositionByTiled(tile);
  Audio::playEffect(Sound::kMoveBuilding);
}

void MyMenu::onTouchEnded(const Touch& touch) {
  Menu::onTouchEnded(touch);
  active_ = !active_;
  if (active_) return Audio::playEffect(Sound::kPickUp);
  const bool blocked = isBlocked();
  Audio::playEffect(blocked ? Sound::kError : Sound::kPlace);
  // savedTile_ still holds the tile from before the pick-up.
  if (blocked) setPositionByTiled(savedTile_);
  savedTile_ = getPositionByTiled();
}

MyTiledMenuItemSprite* MyTiledMenuItemSprite::create(std::string_view picture) {
  return make<MyTiledMenuItemSprite>(picture);
}

MyTiledMenuItemSprite::MyTiledMenuItemSprite(std::string_view picture)
    : SpriteMenuItem(Sprite::create(picture), nullptr, nullptr,
                     [](MenuItem* item) { item->runAction(createTapPulse(1)); }) {}

MyContinueTiledMenuItemSprite* MyContinueTiledMenuItemSprite::create(const std::string& stem) {
  return make<MyContinueTiledMenuItemSprite>(stem);
}

void MyContinueTiledMenuItemSprite::setNeighbours(Neighbours neighbours) {
  const auto [up, down, left, right] = neighbours;
  // Only an exact opposite pair gives a straight piece: up and down without sides is "ud", while
  // up, down and left together give "c".
  const char* shape = up && down && !left && !right ? "ud" : left && right && !up && !down ? "lr" : "c";
  setNormalImage(Sprite::create(strf("%s%s.png", stem_, shape)));
}
