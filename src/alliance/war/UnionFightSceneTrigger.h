#pragma once

#include "framework/bus/MyBaseTrigger.h"

class UnionFightScene;

// Hands the replies of the war's commands to its scene.
class UnionFightSceneTrigger : public MyBaseTrigger {
 public:
  explicit UnionFightSceneTrigger(UnionFightScene* scene);

  bool excuteMsg(MyBaseMessage* message) override;

 private:
  Weak<UnionFightScene> scene_;
};
