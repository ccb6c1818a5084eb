#pragma once

#include <string>

#include "base/MyCard.h"

struct BuildingKind;

// A kind of building in the build panel, with its price and how many the player has. Its node tag is the BuildingTag.
class MyBuildingCard : public MyCard {
 public:
  static MyBuildingCard* create(const BuildingKind& kind, std::function<void(MyBuildingCard*)> onPick);
  MyBuildingCard(const BuildingKind& kind, std::function<void(MyBuildingCard*)> onPick);

  const std::string& getName() const { return name_; }
  int getCount() const { return count_; }
  // 0 or less: any number.
  int getLimit() const { return limit_; }
  int getUnlockLevel() const { return unlockLevel_; }
  // The price: its ResourceType and its amount.
  int getResourceTag() const { return costType_; }
  int getSummaryCount() const { return cost_; }

  // Brings the card forward beside a panel, and back into its list.
  void displayDetail();
  void cancelDetail();
  void toggleDetail(const ToggleMenuItem& toggle) { toggle.getSelectedIndex() == 1 ? displayDetail() : cancelDetail(); }

 private:
  void addPrice();
  void addLock();

  std::string name_;
  int count_;
  int limit_;
  int unlockLevel_;
  int costType_;
  int cost_;

  Point savedPosition_;
  Weak<Node> backdrop_;
  Weak<Node> detailPanel_;
};
