#pragma once

#include <string_view>
#include <vector>

#include "base/TQScrollTMXTileMap.h"
#include "battle/BattleGround.h"
#include "battle/BattleHost.h"
#include "battle/BattleLayers.h"
#include "battle/OccupancyGrid.h"
#include "battle/TroopList.h"
#include "engine/input/Keys.h"
#include "framework/util/SoundThrottle.h"

class BulletLayer;
class DeployZone;
class HealthBars;

// The map on which every battle is fought. It keeps the buildings and the troops, where troops may be put down, the
// tombstones and the share of the base that is destroyed, and turns a tap into a troop through the current button.
class MyBattleMap : public TQScrollTMXTileMap, public BattleGround, public KeyListener {
 public:
  static constexpr const char* kFile = "map/ditu002.tmx";
  // A finger that moves further is no longer tapping.
  static constexpr float kTapSlack = 10;

  // Null when the file cannot be loaded.
  static MyBattleMap* create(std::string_view file = kFile);
  // The map that has adopted the building.
  static MyBattleMap& of(const MyBattleBuilding& building);
  MyBattleMap();
  ~MyBattleMap() override;

  // The scene that owns the map. Without one the troops fight all the same, but taps deploy nothing.
  void setHost(BattleHost* host) { host_ = host; }
  BattleHost* getHost() const { return host_; }
  HealthBars& getHealthBars() const;
  void visit(DrawList& list, const DrawState& inherited) override;

  // Buildings

  // A battle building is adopted, unless it lies off the map; any other node is a plain child.
  using TQScrollTMXTileMap::addChild;
  void addChild(Node* child) override;
  // Outlines where troops cannot land. Call it once, when the whole base is there.
  void displayCostMap();
  // The living ones, in the order of their adoption.
  const std::vector<Ref<MyBattleBuilding>>& getBuildings() const { return buildings_; }
  const OccupancyGrid& getOccupancy() const { return occupancy_; }
  // -1 off the map.
  int getCostAt(Point tile) const;

  // The scene says which buildings count towards the stars.
  void addTotalArea(float area) { totalArea_ += area; }
  // 0 for an empty base.
  float getDestroyRate() const { return totalArea_ > 0 ? destroyedArea_ / totalArea_ : 0; }

  // Troops

  // Puts a troop into the fight where it stands, and runs its first tick.
  void addUnit(MyUnit* troop, Point deployTile, int z = BattleZ::kTroops);
  TroopList& getTroops() { return troops_; }
  const TroopList& getTroops() const { return troops_; }
  void setCurrentDeployButton(MyDeployButton* button);
  // Leaves a fallen troop's oil in a tombstone on or near the place of its death. Both are whole tiles.
  void addGhost(Point deployTile, Point deathTile, int amount);

  // The layer that draws and times the troops' shots at this z order, made on first use.
  BulletLayer& getBulletLayer(int z);

  // Plays a file under "sounds/". Weights are powers of ten, and each is heard at most once in half a second.
  void playUnitEffect(std::string_view name, int weight);

  // BattleGround
  bool isFighting() const override { return host_ && host_->getPhase() == BattlePhase::Fighting; }
  void toVictory() override;
  void disposeBuildingReduceCostMap(Point tile, Size costArea) override;
  void addDestroyArea(float area) override;
  void removeBuilding(MyBattleBuilding* building) override;
  MyBattleBuilding* getBuildingAt(Point tile) const override;

  void onEnter() override;
  void onExit() override;

 private:
  bool myTouchBegan(const Touch& touch) override;
  void myTouchMoved(const Touch& touch) override;
  void myTouchEnded(const Touch& touch) override;
  void multiTouchesCancel() override;
  void onBackKey() override;
  void onMenuKey() override;

  void adopt(MyBattleBuilding& building);
  bool acceptsDeploys() const { return host_ && host_->getPhase() != BattlePhase::Over; }
  void deployAt(Point point);
  void endTap();

  bool leaveOn(Point tile, int amount);
  void raiseTombstone(Point tile, int amount);
  Point freeTileNear(Point tile) const;

  BattleHost* host_ = nullptr;
  Ref<DeployZone> deployZone_;
  Ref<HealthBars> healthBars_;
  std::vector<Ref<BulletLayer>> bulletLayers_;
  OccupancyGrid occupancy_;
  std::vector<Ref<MyBattleBuilding>> buildings_;
  // Keeps all that the occupancy grid points at.
  std::vector<Ref<MyBattleBuilding>> occupants_;
  TroopList troops_;
  Weak<MyBattleBuilding> lastTombstone_;
  Ref<MyDeployButton> button_;
  float totalArea_ = 0;
  float destroyedArea_ = 0;
  SoundThrottle sounds_;
  bool tapping_ = false;
};
