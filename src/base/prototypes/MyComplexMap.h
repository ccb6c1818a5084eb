#pragma once

#include <functional>

#include "base/MyTiledMenuItem.h"
#include "base/TQScrollTMXTileMap.h"
#include "engine/input/Keys.h"
#include "framework/widgets/MyMenuItem.h"

// A prototype of building from a bar of buttons onto an occupancy grid. No scene uses it.

class MyComplexMap;

// A part on the complex map. A new one is placed first: its footprint shows whether the ground is free.
class MyComplexBuilding : public MyTiledMenuItem {
 public:
  enum class Mode { Standing, Placing, Dragging };

  // The barracks' part.
  static MyComplexBuilding* createComplex(int level, bool placing);
  MyComplexBuilding(int tag, Size footprint, Node* picture, bool placing);
  ~MyComplexBuilding() override;

  // Redraws the footprint only when that has changed.
  void changeCollisionTip(bool blocked);
  // Takes the ground, unless it is blocked.
  void buildCallBack();
  void cancelCallBack() { removeFromParent(); }

  Mode mode;
  int level = 1;

 private:
  std::optional<bool> blocked_;
  Ref<Node> tip_;
  Ref<Node> buttons_;
};

// The button that chooses what a tap on empty ground builds.
class MyDeployBuildingButton : public MyMenuItem {
 public:
  using Creator = std::function<MyComplexBuilding*()>;

  // The barracks' button.
  static MyDeployBuildingButton* getComplexBuildingCard(MenuCallback onPick);
  static std::vector<MyDeployBuildingButton*> getAllComplexBuildingCard(const MenuCallback& onPick);

  Creator creator;
};

class MyComplexMap : public TQScrollTMXTileMap, public KeyListener {
 public:
  static MyComplexMap* create(std::string_view file);

  void setDeployButton(MyDeployBuildingButton* button) { button_ = button; }
  MyComplexBuilding* getPlacing() const { return placing_; }

  bool isFree(Point centre, Size footprint) const;
  void occupy(Point centre, Size footprint);

  void onBackKey() override;
  void onMenuKey() override;

 protected:
  bool myTouchBegan(const Touch& touch) override;
  void myTouchMoved(const Touch& touch) override;
  void myTouchEnded(const Touch& touch) override;
  void registerWithTouchDispatcher() override;
  void unRegisterWithTouchDispatcher() override;

 private:
  // Calls `visit` with the place in the grid of each tile of a footprint; false when one lies outside the map.
  bool forEachTile(Point centre, Size footprint, const std::function<void(size_t)>& visit) const;
  MyTiledMenuItem* itemAt(Point world) const;
  void place(MyComplexBuilding& part, Point tile);
  void scrollAtEdges(Point finger);

  std::vector<float> grid_;  // 0 is free
  Weak<MyDeployBuildingButton> button_;
  Weak<MyTiledMenuItem> touched_;
  Weak<MyComplexBuilding> placing_;
  bool panning_ = false;
};
