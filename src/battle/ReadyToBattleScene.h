#pragma once

#include <vector>

#include "shell/TQBaseScene.h"

struct BaseInfoBean;

// A plain map of the front, without BattleSelectScene's cards, search and reinforcements. The tutorial derives from it
// for the picture and the clouds; no transition leads to its own form.
class ReadyToBattleScene : public TQBaseScene {
 public:
  // With up to five targets, and the choice of troops.
  static ReadyToBattleScene* create(const std::vector<BaseInfoBean>& bases);
  // Only the picture.
  ReadyToBattleScene();
  ~ReadyToBattleScene() override;

  void releaseResource() final;

 protected:
  void initCloud();

 private:
  void toDeployArmy(int userId);

  Weak<Node> troops_;
};
