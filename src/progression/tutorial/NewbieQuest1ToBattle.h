#pragma once

#include "progression/MyBaseQuest.h"

// The tutorial's one quest. It is complete from the start, and its prize is only shown.
class NewbieQuest1ToBattle : public MyBaseQuest {
 public:
  static NewbieQuest1ToBattle* create() { return make<NewbieQuest1ToBattle>(); }
  NewbieQuest1ToBattle();
  ~NewbieQuest1ToBattle() override;

  bool excuteMsg(MyBaseMessage* /*message*/) override { return false; }
  Node* getPrizeInfo() const override;

 private:
  bool isMet() override { return true; }
  std::vector<Goal> goals() override { return {{true, "　　[已完成]　视察基地。"}}; }
};
