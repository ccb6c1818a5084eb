#pragma once

#include <vector>

#include "base/MyUnitCard.h"

// A card of the army list: greyed and padlocked for as long as the player lacks its troop type.
class ArmyCard : public MyUnitCard {
 public:
  using TapHandler = std::function<void(ArmyCard* card)>;

  // Every listed type in the order in which they unlock, then the player's other cards. Group 0 is all of them.
  static std::vector<MenuItem*> createAll(int armyGroup, const TapHandler& onTap);
  ArmyCard(CreatorInfoBean* card, const TapHandler& onTap);

  const UnitBean& getUnit() const { return *unit_; }
  bool isLocked() const { return getCard()->getExperience() == 0; }
  // Shows the card that the player holds now: the server may have replaced it, or it has just been unlocked.
  void refresh();

 private:
  void showLocked();
  void showUnlocked();

  Ref<UnitBean> unit_;
  Weak<Node> padlock_;
  std::vector<std::pair<Ref<Node>, Color>> trueColors_;  // of the children, while they are grey
};
