#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "home/premium/UpgradeRow.h"

class StartScene;

// The one-key upgrade: a row for each kind of building, in which one tap raises all of a level.
class UpgradeAllDialog : public Layer {
 public:
  explicit UpgradeAllDialog(StartScene* scene);

 private:
  void sureOneKeyUpdate(UpgradeRow* row, const BuildingGroup& group);
  void doOneKeyNextUpgrade(UpgradeRow* row, const BuildingGroup& group);
  bool checkAffordable(const BuildingGroup& group);

  StartScene* scene_;
  std::vector<Ref<UpgradeRow>> rows_;
};
