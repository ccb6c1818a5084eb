#pragma once

// What a bus message is. The server's kinds all travel as TQMessage; each local kind has a class in LocalMessages.h.
enum class MessageType {
  Unrouted = -1,

  // From the server.
  UnionReply = 6,
  UnionPush = 7,
  UserReply = 8,
  GameData = 9,
  System = 10,
  ShopReply = 11,
  OtherPush = 15,
  LoudSpeak = 16,
  Missions = 18,
  Mail = 28,
  PlayerSpeaker = 29,
  Achievements = 30,
  Reinforcements = 33,
  UnionWarRoom = 34,  // no route leads to it
  UnionSpeaker = 35,
  FilterWords = 36,
  UnionFight = 37,

  // Local.
  Newbie1to2 = 2,
  NewbieClick = 3,
  ToFight = 4,
  NoResourceToDeploy = 5,
  UpdateBuilding = 13,
  UpdateArmy = 14,
  UpLevel = 17,
  QuestUpdate = 19,
  BattleOver = 20,
  DefendOver = 21,
  DialogComplete = 24,
  ThirdLoginCallBack = 25,
  CampTrainingComplete = 26,
  LotteryComplete = 27,
};
