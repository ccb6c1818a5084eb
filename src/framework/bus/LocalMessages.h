#pragma once

#include <string>

#include "engine/core/Log.h"
#include "framework/bus/MyBaseMessage.h"

// What game objects tell one another on the bus: UpLevelMessage::create(level)->sendMsg().

// Gives a kind its type and its `create`, which takes the arguments of the kind's constructor.
template <class Self, MessageType kKind>
struct LocalMessage : MyBaseMessage {
  template <class... Fields>
  static Self* create(Fields&&... fields) {
    return make<Self>(std::forward<Fields>(fields)...);
  }

  LocalMessage() : MyBaseMessage(kKind) {}
};

struct Newbie1to2Message : LocalMessage<Newbie1to2Message, MessageType::Newbie1to2> {};
struct NewbieClickMessage : LocalMessage<NewbieClickMessage, MessageType::NewbieClick> {};
struct CampTrainingCompleteMessage : LocalMessage<CampTrainingCompleteMessage, MessageType::CampTrainingComplete> {};
struct LotteryCompleteMessage : LocalMessage<LotteryCompleteMessage, MessageType::LotteryComplete> {};

struct ToFightMessage : LocalMessage<ToFightMessage, MessageType::ToFight> {
  ~ToFightMessage() override { logDebug("tofigtMessge has been release"); }
};

struct NoResourceToDeployMessage : LocalMessage<NoResourceToDeployMessage, MessageType::NoResourceToDeploy> {
  explicit NoResourceToDeployMessage(Object* unpaid) : unit(unpaid) {}

  Ref<Object> unit;  // a UnitBean
};

// A building was built (from level 0) or raised; `count` of them at once.
struct UpdateBuildingMessag : LocalMessage<UpdateBuildingMessag, MessageType::UpdateBuilding> {
  UpdateBuildingMessag(int kind, int from, int to, int howMany)
      : tag(kind), oldLevel(from), newLevel(to), count(howMany) {}

  int tag;
  int oldLevel;
  int newLevel;
  int count;
};

// A troop type was unlocked (from level 0) or raised.
struct UpdateArmyMessage : LocalMessage<UpdateArmyMessage, MessageType::UpdateArmy> {
  UpdateArmyMessage(int card, int from, int to) : cardId(card), oldLevel(from), newLevel(to) {}

  int cardId;
  int oldLevel;
  int newLevel;
};

struct UpLevelMessage : LocalMessage<UpLevelMessage, MessageType::UpLevel> {
  explicit UpLevelMessage(int reached) : level(reached) {}

  int level;
};

struct QuestUpdateMessage : LocalMessage<QuestUpdateMessage, MessageType::QuestUpdate> {
  explicit QuestUpdateMessage(Object* changed) : quest(changed) {}

  Ref<Object> quest;  // a MyBaseQuest
};

// An attack has ended. Level, power and alliance are the opponent's.
struct BattleOverMessage : LocalMessage<BattleOverMessage, MessageType::BattleOver> {
  BattleOverMessage(bool victory, int enemyLevel, float enemyPower, std::string enemyUnion, bool counts = false)
      : won(victory), level(enemyLevel), power(enemyPower), countsForQuests(counts), unionName(std::move(enemyUnion)) {}

  bool won;
  int level;
  float power;
  bool countsForQuests;
  std::string unionName;
};

struct DefendOverMessage : LocalMessage<DefendOverMessage, MessageType::DefendOver> {
  explicit DefendOverMessage(bool victory) : won(victory) {}

  bool won;
};

// A page of a story dialog has been read.
struct DialogCompleteMessage : LocalMessage<DialogCompleteMessage, MessageType::DialogComplete> {
  DialogCompleteMessage(int pages, int read, int tag) : pageCount(pages), pagesRead(read), dialogTag(tag) {}

  int pageCount;
  int pagesRead;
  int dialogTag;
};

// The outcome of the platform login: the account id, or "error", "exit" or "cancel".
struct ThirdLoginCallBackMessage : MyBaseMessage {
  // Not pooled: the host may answer on a thread of its own.
  static Ref<ThirdLoginCallBackMessage> create(std::string outcome) {
    return makeRef<ThirdLoginCallBackMessage>(std::move(outcome));
  }

  explicit ThirdLoginCallBackMessage(std::string outcome)
      : MyBaseMessage(MessageType::ThirdLoginCallBack), userId(std::move(outcome)) {}

  std::string userId;
};
