#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "framework/timers/TQTimer.h"
#include "home/camp/TrainingQueue.h"

class CampTraningState;
class MenuItem;
class MyPriorityMenu;
class QueueSlot;
class RecruitTile;
class StartScene;

// The training camp: the queue above, the player's cards below. It shows a TrainingQueue and tells the server of each
// change. Guided, it lets the player do nothing but queue riflemen and boost them.
class CampDialog : public Layer {
 public:
  struct Setup {
    CampTraningState* barracks;
    int capacity;
    bool guided;
  };

  // The titled frame alone, popping in.
  static void addFrame(Layer* dialog);
  static void addCloseButton(MyPriorityMenu* menu);

  CampDialog(StartScene* scene, const CampBean& camp, const Setup& setup);
  ~CampDialog() override;

 private:
  void addButtons();
  void addFigures();
  void addCards();
  void addBuildingUnit(int index);

  void toClickBuildSolder(CreatorInfoBean* card);
  void toCancelBuildUnitCallback(CreatorInfoBean* card);
  void toFlushCampUI();
  void doCampTimeUp();
  void campTimeChangeCallBack();
  void refuseForRoom();
  void showChange();
  void showSlots();
  void advanceGuide();
  void allowClosing();
  void close();

  int getBoostPrice() const;
  void displayJiasuView();
  void sureCampBoost();

  StartScene* scene_;
  Weak<CampTraningState> barracks_;
  TrainingQueue queue_;
  int boostPricePerMinute_;

  Ref<MyPriorityMenu> menu_;
  Ref<MenuItem> boostButton_;
  Ref<AtlasLabel> places_;
  Ref<TQTimer> countdown_;
  std::vector<Ref<QueueSlot>> slots_;
  std::vector<Ref<RecruitTile>> tiles_;

  bool guided_;
  Ref<RecruitTile> guidedTile_;  // until enough of its troops are queued
  Ref<Node> guide_;
  bool closable_ = false;
};
