#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/UnionChallengeState.h"
#include "data/records/UnionFightRecords.h"
#include "engine/scene/Node.h"
#include "framework/bus/ReplyCallback.h"

// What the files of the alliance challenge share.

// One player of a match.
struct CHAPMatchItem {
  int lv = 0;
  int userIcon = 0;
  std::string userName;
  int creatorId = 0;  // the troops chosen
  int creatorNum = 0;
  int64_t score = 0;
};

struct CHAPRoomBean {
  using Side = std::map<int, CHAPMatchItem>;  // by user id

  int roomId = -1;
  int timeLeft = 0;
  bool won = false;
  Side matchListA;  // the own alliance
  Side matchListB;
};

struct SkillInfoBean {
  int tgTime = 1000;  // its cool-down in seconds
  std::string name;
};

// One squad at the start of the battle.
struct RolerStartBean {
  int userId = 0;
  int unionId = 0;
  Point tile;
  int dt = 1;  // the side that it attacks from
  int cardId = 0;
  std::string userName;
  std::map<int, SkillInfoBean> skillInfo;
};

// An ally's rally call.
struct MassInfoBean {
  int userId = 0;
  Point pos;
  std::string msg;
};

namespace UnionChallenge {

struct State {
  Weak<Node> home;
  int secondsLeft = 0;  // of the challenge period
  int choiceTime = 0;
  int battleTime = 0;
  bool matching = false;
  std::vector<ChallengeUnionBean> deChallengeList;  // challenges that await an answer, the oldest first
  std::map<int, int> filterCreator;                 // the least number of each troop type that the room allows
  CHAPRoomBean room;
};

State& state();
// These two do nothing without a home scene.
void showWait(std::string_view text, int z = 20);
void removeWait();

// The entry.
void displayUnionChallengeButton();
void battleBtnOnClick(int players);
void dismissWaitLayer();

// Challenging and answering.
void openChoice();
void nextDeChallenge();
void deChallengeReceipt(const std::string& msg);

// The choice of troops.
void displayChallengeMatch();
void setSoldierChoiceInfo(int userId, int cardId, int count);

}  // namespace UnionChallenge
