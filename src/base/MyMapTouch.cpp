// How the home map answers a finger: a tap picks up, a stroke pans, and a stroke on a picked-up building drags it.

#include "base/BaseCodes.h"
#include "base/BaseHost.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "base/PlacingStates.h"
#include "engine/input/TouchDispatcher.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/TouchPriority.h"
#include "net/connection/MyHttpConnection.h"

namespace {

// A finger that moves further than this, in one event or from where it came down, is no longer tapping.
constexpr float kTapSlop = 14;

// However finely the host slices a stroke, it is a stroke: a pan must not end as a tap on what it began on.
bool isStroke(const Touch& touch) {
  return touch.delta().length() > kTapSlop || touch.location.distanceTo(touch.start) > kTapSlop;
}

bool isTouchable(const MenuItem& item) { return item.isVisible() && item.isEnabled(); }

bool isSmall(const MyTiledMenuItem& item) { return item.getFootprint() == Size{1, 1}; }

// In a row of walls each picture's box reaches over the middle of the wall behind it, so the frontmost is not always
// the one meant.
MyTiledMenuItem* findNearestSmall(MyTiledMenuItem* hit, const std::vector<Ref<MyTiledMenuItem>>& items, Point point) {
  for (MyTiledMenuItem* item : items) {
    if (!isSmall(*item) || !isTouchable(*item) || !item->rect().contains(point)) continue;
    if (item->rect().center().distanceTo(point) < hit->rect().center().distanceTo(point)) hit = item;
  }
  return hit;
}

// A large building at rest is hit on its footprint, so that its picture does not shield what stands behind it.
bool isHit(MyTiledMenuItem& item, Point point, Point tile) {
  const Size footprint = item.getFootprint();
  if (item.isActive() || isSmall(item)) return item.rect().contains(point);
  return Rect(item.getPositionByTiled() - footprint.center(), footprint).contains(tile);
}

}  // namespace

void MyMap::registerWithTouchDispatcher() {
  TouchDispatcher::getInstance()->addMultiTouch(this, buildMode_ ? TouchPriority::Shell : TouchPriority::Map);
  KeyDispatcher::getInstance()->add(this);
}

void MyMap::unRegisterWithTouchDispatcher() {
  TQScrollTMXTileMap::unRegisterWithTouchDispatcher();
  KeyDispatcher::getInstance()->remove(this);
}

MenuItem* MyMap::itemForTouch(const Touch& touch) {
  const Point point = toLocal(touch.location);
  const auto& children = getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* item = as<MenuItem>(*child);
    if (!item || !isTouchable(*item)) continue;
    auto* tiled = as<MyTiledMenuItem>(item);
    if (!tiled && item->containsWorldPoint(touch.location)) return item;
    if (!tiled || !isHit(*tiled, point, transMapToTiled(point))) continue;

    if (isSmall(*tiled) && !tiled->isActive()) tiled = findNearestSmall(tiled, items_, point);
    if (!tiled->isActive()) tiled->savePosition();
    return tiled;
  }
  return nullptr;
}

bool MyMap::myTouchBegan(const Touch& touch) {
  // A cancelled touch has left its marks behind.
  if (selected_ && selected_->isSelected()) selected_->unselected();
  selected_.reset();
  panning_ = dragging_ = moved_ = false;
  if (!TQScrollTMXTileMap::myTouchBegan(touch)) return false;

  MenuItem* item = itemForTouch(touch);
  if (!item) {
    auto* host = findAncestor<BaseHost>();
    if (host && !buildMode_) host->cancelAllDialog();
    return true;
  }

  auto* tiled = as<MyTiledMenuItem>(item);
  if (tiled && tiled->isActive()) {
    dragging_ = true;
    lastDragTile_ = tileAt(touch.location);
    buildItem_ = tiled;
    tiled->reorderZandTouchPriority(MapZ::kLifted);
  } else if (buildMode_ && item->getTag() != BuildingInput::kConfirm && item->getTag() != BuildingInput::kCancel) {
    return true;
  }
  selected_ = item;
  item->selected();
  return true;
}

void MyMap::myTouchMoved(const Touch& touch) {
  auto* item = as<MyTiledMenuItem>(selected_);
  if (dragging_ && item && item->isMovable()) return drag(*item, tileAt(touch.location));

  if (!panning_ && isStroke(touch)) {
    panning_ = true;
    if (selected_) selected_->unselected();
  }
  TQScrollTMXTileMap::myTouchMoved(touch);
}

void MyMap::drag(MyTiledMenuItem& item, Point fingerTile) {
  const Size footprint = item.getFootprint();
  Point tile = Mathlib::roundPoint(fingerTile);
  if (footprint.width > 1 && footprint.height > 1) {
    const Point lead = fingerTile - lastDragTile_;
    const Point step{Mathlib::intToZero(lead.x), Mathlib::intToZero(lead.y)};
    lastDragTile_ += step;
    tile = item.getPositionByTiled() + step;
  }
  if (transTiledToMap(tile) == item.getPosition()) return;

  moved_ = true;
  Audio::playEffect(Sound::kMoveBuilding);
  item.setPositionByTiled(tile);
  collisionDetection(&item);
  getTip()->setPosition(item.getPosition());
  moveArrowTip(tile, footprint);
}

void MyMap::myTouchEnded(const Touch& touch) {
  const Ref<MenuItem> item = selected_;
  auto* tiled = as<MyTiledMenuItem>(item);
  if (!item) {
    releaseOnGround(touch);
  } else if (tiled && tiled->isActive()) {
    releaseActive(*tiled);
  } else if (tiled) {
    releaseIdle(*tiled, touch);
  } else if (!panning_) {
    item->unselected();
    item->activate();
  }
  panning_ = dragging_ = moved_ = false;
}

void MyMap::releaseOnGround(const Touch& touch) {
  if (!panning_ && !buildMode_) cancelAllBuilding();
  if (!panning_ && buildMode_) {
    Audio::playEffect(Sound::kError);
    // Its buttons may be out of reach there.
    const Ref<MyBuilding> building = as<MyBuilding>(buildItem_);
    if (building && !checkRectTiledBound(building->getPositionByTiled(), building->getFootprint())) {
      if (auto* placing = as<ReadyToBuildFromStorage>(building->getCurrentState())) placing->cancelCallBack();
    }
  }
  TQScrollTMXTileMap::myTouchEnded(touch);
}

void MyMap::releaseIdle(MyTiledMenuItem& item, const Touch& touch) {
  if (panning_) {
    item.unselected();
    return TQScrollTMXTileMap::myTouchEnded(touch);
  }
  cancelAllBuilding();
  item.unselected();
  item.activate();
}

void MyMap::releaseActive(MyTiledMenuItem& item) {
  item.unselected();
  if (collisionDetection(&item)) return Audio::playEffect(Sound::kError);

  // It may have been left on this free ground by a touch that was cancelled.
  const bool moved = moved_ || item.getPosition() != item.getSavedPosition();
  item.settle();
  if (!moved && !buildMode_) {
    cancelAllBuilding();
    return;
  }
  if (!buildMode_) MyHttpConnection::getInstance()->sendMovingBuilding(item.getId(), item.getPositionByTiled());
  dispearTip();
  Audio::playEffect(Sound::kPlace);
  item.activate();
}
