/*
 * Keeps the list of open quests and feeds it from the bus. An ordinary message goes to the
 * incomplete quests in list order until one consumes it. A mission list is parsed into new quests
 * instead, and a quest whose id is already listed only passes on its deadline.
 */
#include "progression/QuestManager.h"

#include "data/replies/QuestReplies.h"
#include "engine/core/Singleton.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/bus/TQMessage.h"

QuestManager* QuestManager::getInstance() { return singleton<QuestManager>(); }

QuestManager::QuestManager() { MyMessageManage::getInstance()->registerTrigger(this); }

bool QuestManager::addQuest(MyBaseQuest* quest) {
  for (MyBaseQuest* listed : quests_) {
    if (listed->record.missionId != quest->record.missionId) continue;
    listed->record.deadline = quest->record.deadline;
    return false;
  }
  quests_.emplace_back(quest);
  return true;
}

void QuestManager::removeQuest(int missionId) {
  std::erase_if(quests_, [missionId](const MyBaseQuest* quest) { return quest->record.missionId == missionId; });
}

MyBaseQuest* QuestManager::findGuide(QuestRecord::Kind kind) const {
  for (MyBaseQuest* quest : quests_) {
    const bool guides = quest->record.help || kind == QuestRecord::Kind::SoldierTrain;
    // The completeness check comes last because it is more than a look: a SoldierTrain quest may
    // announce itself during it.
    if (quest->record.kind == kind && guides && !quest->getCompleteStatus()) return quest;
  }
  return nullptr;
}

bool QuestManager::excuteMsg(MyBaseMessage* message) {
  if (message->type != MessageType::Missions) {
    // Walks a copy, so quests can be added or removed while a message is being handled.
    for (MyBaseQuest* quest : std::vector(quests_)) {
      if (!quest->getCompleteStatus() && quest->excuteMsg(message)) break;
    }
  } else if (auto* list = as<TQMessage>(message); list && !list->detail.empty()) {
    // Tells a later trigger where the new quests begin.
    list->msg = std::to_string(quests_.size());
    // Emptying the detail keeps the list from being parsed twice.
    for (QuestRecord& record : MyJsonUtil::parseQuest(std::exchange(list->detail, ""))) {
      addQuest(MyBaseQuest::create(std::move(record)));
    }
  }
  return false;
}
