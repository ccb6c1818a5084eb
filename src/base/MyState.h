#pragma once

#include <map>
#include <string>

#include "engine/scene/Sprite.h"
#include "framework/fsm/TQFSMstate.h"

class Menu;
class MyBuilding;
class MyMenuItem;

// The button of one input of a home building.
struct TransitionInfo {
  int input = -1;
  int nextId = 0;
  const char* icon = nullptr;
  bool localised = true;  // the icon holds a word
  void (*press)(MyBuilding& building, MyMenuItem& button) = nullptr;

  // The usual button of a BuildingInput.
  static const TransitionInfo& of(int input);
  MyMenuItem* getButton(MyBuilding& building) const;
};

// One mode of a home building: its picture, its buttons, and what a tap and a tick do.
class MyState : public TQFSMstate {
 public:
  MyState(int id, Sprite* item);

  // Called when the building takes the state in.
  virtual void init(MyBuilding* building) { building_ = building; }
  MyBuilding* getBuilding() const { return building_; }

  Sprite* getItem() const { return item_; }
  // The building shows it from its next change of state, or when told to by setNormalImage.
  void setItem(Sprite* item);

  // The buttons appear in the order added.
  using TQFSMstate::addTransition;
  void addTransition(const TransitionInfo& info);
  void addButtons(const std::vector<int>& inputs);

  // A tap: picks the building up and shows its action bar.
  virtual void clickCallBack();
  virtual void showAllTransition();
  virtual void dismissAllTransition();
  // Rewrites the title of a bar that is on show, and leaves its buttons as they are.
  void refreshTitle();

 protected:
  MyBuilding& building() const { return *building_; }
  virtual std::string getTitle() const;
  // Null unless the bar is on show and has that button.
  MyMenuItem* getBarButton(int input) const;

  // The small form of the bar, which hangs over the building itself.
  void showButtonRow(int priority);
  void removeButtonRow();
  // A marker that bobs over the building; nothing when it has one of that tag.
  Sprite* addBobbingTip(std::string_view picture, int tag, float drop, int z);

 private:
  std::vector<MyMenuItem*> createButtons() const;

  MyBuilding* building_ = nullptr;  // owns the state
  Ref<Sprite> item_;
  float itemScale_ = 1;
  std::map<int, TransitionInfo> buttons_;
  Weak<Menu> barMenu_;
  Weak<Node> barTitle_;
};

// The working state of a building that only stands there.
class NormalState : public MyState {
 public:
  static NormalState* create(int id, Sprite* item) { return make<NormalState>(id, item); }
  using MyState::MyState;
};
