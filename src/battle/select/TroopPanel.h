#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

class CreatorInfoBean;
class MyMenuItem;
class MyPriorityMenu;

// Where the player picks the troop kinds for a battle. A battle offers the first cards of the player's list, so closing
// the panel moves the chosen ones to its front.
class TroopPanel : public Layer {
 public:
  static constexpr int kPlaces = 6;

  enum class Form {
    Full,
    Plain,  // five places, no reinforcements, and cards can only be taken out of the row
  };

  // `onStart` runs once the panel has closed. `onChoice` hears of every card that the player adds.
  TroopPanel(Callback onStart, Callback onChoice, Form form = Form::Full);
  ~TroopPanel() override;

 private:
  void addSixthPlace();
  void addCards();
  void addReinforcements();

  void selectCard(MyMenuItem* item, CreatorInfoBean* card);
  // Gives the card's copy, in the first free place of the row.
  MenuItem* choose(MyMenuItem* item, CreatorInfoBean* card);
  void cancelCard(MenuItem* copy, MyMenuItem* item, CreatorInfoBean* card);
  void quitDeployCallBack();
  void close();

  Callback onChoice_;
  Form form_;
  int maxTroopKinds_;
  std::vector<Ref<CreatorInfoBean>> selectedCards_;
  std::array<bool, kPlaces> slotUsed_{};
  Ref<MyPriorityMenu> menu_;
  Ref<MenuItem> start_;
};
