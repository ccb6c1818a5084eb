#pragma once

#include "base/MyTiledInfo.h"
#include "engine/scene/MenuItem.h"

// A touchable thing with a footprint on the home map. Its own origin is the footprint's centre.
class MyTiledMenuItem : public MenuItem, public MyTiledInfo {
 public:
  static MyTiledMenuItem* create(Size footprint, Node* image);
  explicit MyTiledMenuItem(Size footprint);

  // In tiles.
  Size getFootprint() const { return footprint_; }
  void setPosition(Point position) override;
  void setPositionByTiled(Point tile) override;
  Point getPositionByTiled() override;
  void reorderZandTouchPriority(int z) { setZOrder(z); }

  // Where a move that ends on blocked ground returns to.
  Point getSavedPosition() const { return savedPosition_; }
  void savePosition() { savedPosition_ = getPosition(); }
  // Saves its position and takes its place among what stands in front and behind.
  void settle();

  // The server's; -1 until it has one.
  int getId() const { return id_; }
  void setId(int id) { id_ = id; }

  bool isMovable() const { return movable_; }
  void setMovable(bool movable) { movable_ = movable; }

  // Picked up: its buttons show and it can be dragged. A disabled item does not change.
  bool isActive() const { return active_; }
  virtual void setActive(bool active);
  // A tap.
  virtual void runTouchAction();

  void setNormalImage(Node* image);
  Node* getNormalImage() const { return image_; }
  Rect rect() const override;
  void selected() override;
  void unselected() override;

 private:
  void updateImagesVisibility();

  Size footprint_;
  Point savedPosition_;
  int id_ = -1;
  bool movable_ = true;
  bool active_ = false;
  Ref<Node> image_;
};

// The swell with which a picture answers a tap.
Action* createTapPulse(float restingScale);
