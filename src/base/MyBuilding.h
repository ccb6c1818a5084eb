#pragma once

#include "base/BuildingInfo.h"
#include "base/MyState.h"
#include "base/MyTiledMenuItem.h"
#include "data/records/Garrison.h"
#include "framework/fsm/TQFSM.h"

class BaseHost;
class MyMap;
struct BuildingKind;

// A building of the home base. Its node tag is its BuildingTag. The current state gives it its picture and its buttons,
// and its kind everything else that is particular. MyGameFactory makes them.
class MyBuilding : public MyTiledMenuItem {
 public:
  MyBuilding(const BuildingKind& kind, int tag, MyState* first);
  ~MyBuilding() override;

  const BuildingKind& getKind() const { return kind_; }
  BuildingInfo* getBuildingInfo() const { return info_; }
  // These three are null until it stands on the home map.
  MyMap* getHomeMap() const;
  Node* getScene() const;
  BaseHost* getHost() const;

  // Adds it to its kind's count, or takes it out. Neither happens twice.
  void countIn();
  void countOut();

  // Null for a kind without one.
  StationArmy* getStationArmy() { return garrison_ ? &*garrison_ : nullptr; }
  void setStationArmy(StationArmy garrison) { garrison_ = std::move(garrison); }

  // A picture on the map that follows it from tile to tile.
  void setRoad(Sprite* road);
  void setPositionByTiled(Point tile) override;

  // States

  MyState* getCurrentState() const { return static_cast<MyState*>(machine_->getCurrentState()); }
  // Null when it has none of that id, or one of another class.
  template <class State = MyState>
  State* getState(int id) const {
    return as<State>(machine_->getState(id));
  }
  void addState(MyState* state);
  void deleteState(int id) { machine_->deleteState(id); }
  // By a button: the building stays picked up and shows its new bar.
  void changeState(int input);
  // By the server or a timer.
  void changeStateById(int id);
  void doCurrentState();
  // A negative interval stops the tick.
  void setDoStateInterval(float seconds);
  float getDoStateInterval() const { return tickInterval_; }

  // Selection

  void runTouchAction() override;
  void setActive(bool active) override;
  // Hides its bar and its labels, and lets go of it.
  void putDown();
  // Back to the saved position.
  virtual void toReLoc();
  void showCurrentTransition() { getCurrentState()->showAllTransition(); }
  void dismissAllTransition() { getCurrentState()->dismissAllTransition(); }
  // Puts the bar in the scene, in place of any other; null takes this building's away.
  void setActionBar(Node* bar);
  // Scrolls the map, as far as it goes, until the building's name and level are in the window, clear of its top bar
  // and of the action bar's title plate, which lies there in window points, and the building is out from under the
  // host's side buttons; the view goes back when the bar goes.
  void keepInSight(const Rect& plate);
  // Its name and level, above it.
  void displaySummary();
  bool dismissSummary();

  // Level and prices

  void setLevel(int level);
  int getLevel() const { return level_; }
  void setMaxLevel(int level) { maxLevel_ = level; }
  int getMaxLevel() const { return maxLevel_; }
  int getCostType() const { return info_->constructCostType; }
  int getUpdateBaseCostCount() const { return info_->updateBaseCostCount; }
  int getConstrcuCostCount() const { return info_->constructCostCount; }
  int getUpdateSummaryRate() const { return info_->updateSummaryRate; }
  // For its whole kind.
  void setUpdateSummaryRate(int rate);
  // The price of the upgrade from that level.
  int getUpdateSummary(int level) const;

  // Upgrades (BuildingUpgrade.cpp)

  // Opens the upgrade dialog.
  void updateLevel(bool slidesIn = true);
  // For oil or steel, of which `diamonds` buy what is missing, after a question.
  void updateCallBack(int diamonds);
  void toUpdateBuidling(int diamonds);
  // Takes the price and raises the level, without a word to the server. Gives the price, or -1 when it cannot be paid.
  int updateBuilding(int diamonds);
  // For diamonds: at once, or by asking the server to start a timed upgrade.
  void updateCallBackDiamond(int price);
  // The server has agreed to that.
  void updateBuildingByTimeStart();
  void updateBuildingByTimeEnd();
  // The countdown has run out.
  void changeUpdateStateToNormalState() { updateBuildingByTimeEnd(); }
  void udpateBuildingByTimeRapid(int price);

  // Removal (BuildingRemoval.cpp)

  // Opens the information dialog, which offers the sale.
  void infoCallBack();
  // What a sale brings, or what clearing scenery costs.
  int getRemovalValue() const;
  // These two ask first.
  void sellCallBack();
  void recycleCallBack();
  void removeDialog();
  void recycleDialog();
  // A sale that the player did not ask for.
  void removeResource();

  // Shortcuts to other screens

  void technologyCallBack();
  void navigationToUnionCallBack();
  void toReinforceCallBack();
  void closeRequestReinforceLayer();
  void displayStationArmyLayer();

  // Shows its information, upgrade or repair dialog in place of any other building's.
  void openDialog(Node* dialog);
  void closeDialog();

 private:
  void switchTo(MyState* next);
  void raiseLevel();
  void announceUpgrade();
  bool settleRemoval();
  void fadeAway(float secondsUntilGone);

  const BuildingKind& kind_;
  Ref<BuildingInfo> info_;
  Ref<TQFSM> machine_;
  std::optional<StationArmy> garrison_;
  int level_ = 1;
  int maxLevel_;
  float tickInterval_ = -1;
  bool counted_ = false;
  Ref<Sprite> road_;
  Weak<Node> actionBar_;
  Weak<Node> dialog_;
  Weak<Node> upgradeDialog_;
};
