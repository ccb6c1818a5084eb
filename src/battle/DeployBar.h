#pragma once

#include <vector>

#include "data/BattleReport.h"
#include "engine/scene/MenuItem.h"

class CreatorInfoBean;
class MyDeployButton;
class MyPriorityMenu;
class TQRadioMenu;

// The deploy buttons of a battle, one of which is picked at a time. It lies at the window's origin.
class DeployBar : public Node {
 public:
  static constexpr size_t kSlots = 6;
  static constexpr int kReinforcementsTag = 6000;

  using OnPicked = std::function<void(MyDeployButton* button)>;

  // Without buttons or a background.
  static DeployBar* create(OnPicked onPicked) { return make<DeployBar>(std::move(onPicked)); }
  // A strip along the window's foot, which keeps touches from the map, with the player's first cards on it.
  static DeployBar* createForPlayer(OnPicked onPicked);
  explicit DeployBar(OnPicked onPicked);
  ~DeployBar() override;

  // Null for a card without a type.
  MyDeployButton* addButton(CreatorInfoBean* card, Point position);
  // The allies' troops and the button that asks for more. Only for a bar with a strip.
  void addReinforcements();
  void reloadReinforcements();

  const std::vector<Ref<MyDeployButton>>& getButtons() const { return buttons_; }
  // One entry for each button, used or not.
  std::vector<DeployedTroops> getDeployed() const;
  int getOilSpent() const;

 private:
  OnPicked onPicked_;
  Ref<TQRadioMenu> menu_;
  Ref<MyPriorityMenu> stripMenu_;
  std::vector<Ref<MyDeployButton>> buttons_;
};
