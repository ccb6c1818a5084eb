#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"

// An alliance that the player's own may challenge.
struct ChallengeUnionBean {
  int rankNo = -1;
  int unionId = 0;
  int level = 0;
  int battleSum = 0;
  int waitingSum = 0;
  std::string name;
  std::string desc;
  std::string emblem;
};

// What the server tells about the alliance challenge along with the player's alliance. Members are named after its
// keys.
struct UnionChallengeState {
  static UnionChallengeState* getInstance() { return singleton<UnionChallengeState>(); }

  std::vector<ChallengeUnionBean> chaUnionBeans;
  std::vector<int> questList;
  int challengeNum = 0;
  int dechallengeNum = 0;
  int battleSum = 0;
  int waitingSum = 0;
  int refuseDiaNum = 0;
};
