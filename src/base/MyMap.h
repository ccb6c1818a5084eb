#pragma once

#include <array>

#include "base/MyTiledMenuItem.h"
#include "engine/input/Keys.h"

class MyBuilding;

// The map of the home base. It finds the item under a finger, lets a picked-up building be dragged tile by tile, shows
// whether the ground is free, and tells the server of a finished move. Its parent is a BaseHost.
class MyMap : public TQScrollTMXTileMap, public KeyListener {
 public:
  // Null when the file cannot be loaded.
  static MyMap* create(std::string_view file);

  // A tiled item that lies outside the map is refused, but for a tombstone and for a building being placed.
  using Node::addChild;
  void addChild(Node* child) override;
  void addChild(Node* child, int z) override;
  void removeChild(Node* child, bool cleanup = true) override;

  // In the order in which they were added.
  const std::vector<Ref<MyTiledMenuItem>>& getItems() const { return items_; }
  // A copy, so the loop may add and remove buildings.
  std::vector<Ref<MyBuilding>> getBuildings() const;
  MenuItem* itemForTouch(const Touch& touch);

  // In build mode a new building is being placed, and nothing else answers a touch.
  void setBuild(bool building, MyTiledMenuItem* item = nullptr);
  bool isBuild() const { return buildMode_; }
  // Shows or hides a building's name, level and button row; build mode hides them on all but the one being placed.
  static void showMarks(MyTiledMenuItem& item, bool shown);
  // The building being placed, or else the one last dragged.
  MyTiledMenuItem* getBuildItem() const { return buildItem_; }
  void setBuildItem(MyTiledMenuItem* item) { buildItem_ = item; }
  // The item under the finger.
  MenuItem* getM_pSelectedItem() const { return selected_; }
  void setM_pSelectedItem(MenuItem* item) { selected_ = item; }
  // Where the last building was confirmed; the next copy continues the row from it.
  Point getLastBuildTile() const { return lastBuildTile_; }
  void setLastBuildTile(Point tile) { lastBuildTile_ = tile; }

  // Enters build mode with a building from MyGameFactory::createReadyToBuildByTag, in the middle of the window.
  void startPlacing(MyBuilding* building);
  // Leaves build mode and hides the marks.
  void stopPlacing();
  // Lays the arrows and the green or red footprint around the item.
  void markFootprint(MyTiledMenuItem* item);

  // Whether the item leaves the map or overlaps another. The result chooses the colour of getTip().
  bool collisionDetection(MyTiledMenuItem* item);
  bool collisionDetection() { return collisionDetection(buildItem_); }
  // Disregards scenery and the map's edge.
  bool collisionDetectionSpecial(Point tile, Size footprint) const;

  // Puts every building down, back where it was if its ground is blocked. False when there was nothing to do.
  bool cancelAllBuilding();
  void displayAllSummary();

  void initTip(Point position, Size footprint);
  // Shows the tip of the right colour.
  Node* getTip();
  // Does nothing in build mode.
  void dispearTip();
  void moveArrowTip(Point tile, Size footprint);
  void displayArrowTip();
  void dispearArrowTip();

  void onBackKey() override;
  void onMenuKey() override;

 protected:
  bool myTouchBegan(const Touch& touch) override;
  void myTouchMoved(const Touch& touch) override;
  void myTouchEnded(const Touch& touch) override;
  void registerWithTouchDispatcher() override;
  void unRegisterWithTouchDispatcher() override;

 private:
  void loadTip();
  bool adopt(MyTiledMenuItem& item, bool anywhere);
  void drag(MyTiledMenuItem& item, Point fingerTile);
  void releaseOnGround(const Touch& touch);
  void releaseIdle(MyTiledMenuItem& item, const Touch& touch);
  void releaseActive(MyTiledMenuItem& item);

  std::vector<Ref<MyTiledMenuItem>> items_;
  Weak<MyTiledMenuItem> buildItem_;
  Ref<MenuItem> selected_;
  bool buildMode_ = false;
  Point lastBuildTile_;

  Ref<Node> greenTip_;
  Ref<Node> redTip_;
  std::array<Ref<Node>, 4> arrows_;
  bool blocked_ = false;

  // Of the touch in progress.
  bool panning_ = false;
  bool dragging_ = false;
  bool moved_ = false;
  Point lastDragTile_;
};
