#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An alliance. The player's own has an empty name while there is none.
struct UnionBean {
  int unionId = 0;
  std::string name;
  std::string description;
  std::string notice;
  std::string emblem;
  int level = 0;
  int rankNo = 0;
  int role = 0;  // the player's UnionRole in it
  int memberCount = 0;
  int limitCount = 0;  // the most members
  int limitPower = 0;  // the least power to join
  int page = 0;        // of the member list
  int pageCount = 0;
  std::int64_t oil = 0;
  std::int64_t iron = 0;
  std::int64_t diamond = 0;
  std::int64_t glory = 0;
};

// What another alliance tells of itself. Nothing fills one yet.
struct AsyUnionBean {
  std::string name;
  std::string desc;
  std::string notice;
  std::string emblem;
};

struct MyMemberBean {
  std::string userId;  // in decimal
  std::string nickname;
  int role = 0;
  bool online = false;
  float power = 0;
  std::int64_t experience = 1;
  // Shown as they come.
  std::string contriSingle;
  std::string contriDuring;
  std::string lastLoginDate;
};

// An application to join the player's alliance.
struct UnionApplyBean {
  int unionId = -1;
  int applicantUserId = -1;
  std::string applicantNickname;
  std::string extraMsg;
  std::int64_t experience = 0;
  float power = 0;
};

struct AllianceTechnologyBean {
  std::string tag;
  std::string name;
  std::string icon;
  std::string intro;
  int level = 0;
  std::vector<float> addition;  // the technology's values
  std::vector<std::string> additionStr;
  std::vector<std::string> nextAdditionStr;

  std::vector<int> needResource;       // resource types
  std::vector<int> needResourceCount;  // as many amounts
  int needUnionLevel = 0;
  int needTime = 0;            // seconds
  std::int64_t startTime = 0;  // of the running research, on the game clock
  std::int64_t serverCurrTime = 0;
  int speedUpPriceSecondPerDiamond = 1;

  int unionTechUpgradeDiamondBase = 100;
  int unionTechUpgradeIronBase = 100;
  int unionTechUpgradeOilBase = 100;
  int unionTechUpgradeGloryBase = 100;
  int unionTechUpgradeRate = 3;

  // Milliseconds since the research started.
  int getProgressTime() const;
};

// A figure of the alliance window on its way to a new value.
struct UnionResourceChangeBean {
  std::int64_t target = 0;
  std::int64_t current = 0;
  int minStep = 0;
};

// Troops that an ally has sent.
struct ReinforceBean {
  int unitCardId = -1;
  int level = -1;
  int count = 0;
};

// An ally's open request for troops.
struct ReinforceRequestBean {
  int userId = -1;
  std::string nickname;
  std::string note;
  std::int64_t experience = 0;
  double power = 0;
  int capacity = 0;
  int usedCapacity = 0;     // as the server has confirmed it
  int plannedCapacity = 0;  // with what the player is about to send
  int leaveTime = 1800;     // seconds
};
