#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "engine/scene/TileMap.h"

class Action;

// The base of every map: an isometric tile map that one finger pans and two fingers zoom, and that always covers the
// window. Whole tile coordinates are tile centres; x grows to the lower right and y to the lower left.
class TQScrollTMXTileMap : public TileMap, public MultiTouchListener {
 public:
  // Null when the file cannot be loaded.
  static TQScrollTMXTileMap* create(std::string_view file);
  TQScrollTMXTileMap();

  Point transTiledToMap(Point tile) const;
  // The exact inverse: it does not round.
  Point transMapToTiled(Point point) const;
  Point transTiledToLayer(Point tile) const;
  // The fractional tile under a window point.
  Point tileAt(Point world) const { return transMapToTiled(toLocal(world)); }

  bool checkTiledBound(Point tile) const;
  // Whether a footprint centred on the tile lies inside the map.
  bool checkRectTiledBound(Point centre, Size footprint) const;
  bool checkScreenBound(Point point) const;

  // The position from which the bounds are measured. Also moves the map there.
  void setOriPosition(Point origin);
  // The unscaled extent that can be scrolled over; never less than the window.
  void setContentMapSize(Size size);
  void setContentSize(Size size) override;
  void setPositionByCheckBound(Point position);
  // Zooms about the centre of the window.
  void setScale(float scale) override;
  float getMinScale() const { return minScale_; }
  void setMinScale(float scale) { minScale_ = scale; }
  void centerView();
  // Moves the view this far from where it rests, within the bounds, to show something for a while.
  void lookAside(Point by);
  // Back to where it rested, moved on by as much as the player has moved the view since.
  void lookBack();
  // The game takes the view elsewhere to show something of its own: where it goes is where it rests from then on, and
  // nothing that had looked aside brings it back.
  void forgetRest();
  // How far the view is from where it rests, or is on its way back to.
  Point awayFromRest() const { return restingPosition_ ? getPosition() - *restingPosition_ : Point{}; }

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }

  // Of the map and of its direct children.
  void pauseSchedulerAndActions() override;
  void resumeSchedulerAndActions() override;

  void onEnter() override;
  void onExit() override;

  void onTouchesBegan(std::span<const Touch> touches) override;
  void onTouchesMoved(std::span<const Touch> touches) override;
  void onTouchesEnded(std::span<const Touch> touches) override;
  void onTouchesCancelled(std::span<const Touch> touches) override;

 protected:
  // The first finger. These pan the map; a subclass adds picking and dragging around them.
  virtual bool myTouchBegan(const Touch& touch);
  virtual void myTouchMoved(const Touch& touch);
  virtual void myTouchEnded(const Touch& touch);
  // A second finger has come down.
  virtual void multiTouchesCancel() {}

  virtual void registerWithTouchDispatcher();
  virtual void unRegisterWithTouchDispatcher();

 private:
  Point clamped(Point position) const;
  void decelerate();
  void movedByPlayer(Point by);
  void follow(const Touch& touch);

  Size window_;
  Size contentMapSize_;
  Size scaledMapSize_;
  Point origin_;
  float minScale_ = 0.5F;
  Point velocity_;                        // in points per frame
  std::optional<Point> restingPosition_;  // while the view looks aside

  bool touchEnabled_ = true;
  int touchCount_ = 0;
  int panFingerId_ = -1;
  int firstFingerId_ = -1;
  Point firstFinger_;
  Point secondFinger_;
  float pinchDistance_ = 0;
};

// Moves a scrollable map, stopping at its bounds.
struct TQMoveTo {
  static Action* create(float seconds, Point position);
};
