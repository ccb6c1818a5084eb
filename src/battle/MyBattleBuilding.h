#pragma once

#include "base/BuildingInfo.h"
#include "base/MyTiledInfo.h"
#include "battle/BattleStates.h"
#include "data/records/Garrison.h"
#include "framework/fsm/TQFSM.h"

class BattleGround;
struct BuildingKind;

// A building on a battle map. Its node tag is its BuildingTag, and its origin the centre of its footprint. It shows the
// picture of its current state and ticks that state. MyGameFactory makes them.
class MyBattleBuilding : public Node, public MyTiledInfo, public AliveInterface {
 public:
  MyBattleBuilding(const BuildingKind& kind, int tag, MyBattleState* first);

  const BuildingKind& getKind() const { return kind_; }
  BuildingInfo* getBuildingInfo() const;
  // A TargetKind.
  int getTargetKind() const;
  // The map, once it has adopted the building.
  BattleGround* getGround() const;

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getLevel() const { return level_; }
  // Gives the working state the life and the other figures of that level.
  void setLevel(int level);
  // Of a timed upgrade, for the report; 0 for none.
  int getUpdateStartTime() const { return updateStartTime_; }
  void setUpdateStartTime(int seconds) { updateStartTime_ = seconds; }
  // Null for a kind without one.
  StationArmy* getStationArmy() { return garrison_ ? &*garrison_ : nullptr; }
  void setStationArmy(StationArmy garrison) { garrison_ = std::move(garrison); }
  // What the garrison adds to the building's life.
  float getGarrisonLife() const;

  // In tiles, like the cost area, in which no troop can be deployed.
  Size getFootprint() const { return footprint_; }
  Size getCostArea() const { return costArea_; }
  void setCostArea(Size area) { costArea_ = area; }
  // Where it was placed.
  Point getTile() const { return tile_.value_or(Point{}); }
  Point getPositionByTiled() override;
  void setPositionByTiled(Point tile) override;

  MyBattleState* getCurrentState() const { return static_cast<MyBattleState*>(machine_->getCurrentState()); }
  // Null when it has none of that id, or one of another class.
  template <class State = MyBattleState>
  State* getState(int id) const {
    return as<State>(machine_->getState(id));
  }
  void addState(MyBattleState* state);
  // The new state's doStart runs while the old one is still the current one.
  void changeState(int input);
  void changeStateById(int id);
  void doCurrentState();
  // A negative interval stops the tick.
  void setTickInterval(float seconds);
  float getTickInterval() const { return tickInterval_; }

  // What a building holds, from the bottom: its picture with the marks on it, what the battle writes over it, and the
  // name and level that the player asks for.
  static constexpr int kPictureZ = 10;
  static constexpr int kOverPictureZ = 15;
  static constexpr int kSummaryZ = 20;

  // In place of the current state's; it becomes the child BuildingNode::kBattlePicture.
  void showPicture(Sprite* picture);
  // Its name and level, above it.
  void displaySummary();
  void dismissSummary();

  // It collapses into a ruin, and counts as destroyed.
  void dispose() override;
  // It only stops taking part.
  void disposeNoFx();

 private:
  void switchTo(MyBattleState* next);
  void playCollapse();

  const BuildingKind& kind_;
  Ref<TQFSM> machine_;
  Size footprint_;
  Size costArea_;
  int id_ = -1;
  int level_ = 1;
  int updateStartTime_ = 0;
  float tickInterval_ = -1;
  std::optional<StationArmy> garrison_;
};
