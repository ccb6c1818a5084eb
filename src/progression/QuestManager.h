#pragma once

#include <vector>

#include "framework/bus/MyBaseTrigger.h"
#include "progression/MyBaseQuest.h"

// The player's open quests. It stays on the bus for the whole run and passes every message on to them.
class QuestManager : public MyBaseTrigger {
 public:
  static QuestManager* getInstance();
  QuestManager();

  // False when its id is listed already: the listed quest then only takes its deadline.
  bool addQuest(MyBaseQuest* quest);
  void removeQuest(int missionId);
  void clear() { quests_.clear(); }
  const std::vector<Ref<MyBaseQuest>>& getQuests() const { return quests_; }

  // The unfinished quest for whose sake a panel opens in its guided form, or null: the shop for an Army quest with
  // help, the lottery for a Lottery quest with help, the camp for any SoldierTrain quest.
  MyBaseQuest* findGuide(QuestRecord::Kind kind) const;

  // Never consumes.
  bool excuteMsg(MyBaseMessage* message) override;

 private:
  std::vector<Ref<MyBaseQuest>> quests_;
};
