#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One player held by another, who is the captive's master.
struct Captivity {
  int captiveUserId = 0;
  std::string captiveNickname;
  bool captiveOnline = false;
  int masterUserId = 0;
  std::string masterNickname;
  bool masterOnline = false;

  std::int64_t oil = 0;
  std::int64_t iron = 0;
  std::int64_t glory = 0;
  int diamond = 0;
  int power = 0;
  std::int64_t startTime = 0;  // in milliseconds
  std::int64_t finishTime = 0;
  int needRescueCount = 0;
  int rescued = 0;
};

// A member of the player's alliance who is held.
struct BeenCaptiveOfUnion : Captivity {
  std::string masterUnion;
  int masterRole = 0;
  int masterPower = 0;
  std::int64_t masterExperience = 0;
};

// A captive whom a member of the player's alliance holds.
struct CaptiveOfUnion : Captivity {
  std::string captiveUnion;
  int captiveRole = 0;
  int captivePower = 0;
  std::int64_t captiveExperience = 0;
};

struct CaptiveCenterBean {
  int memberCount = 0;
  std::vector<BeenCaptiveOfUnion> beenCaptiveOfUnion;
  std::vector<CaptiveOfUnion> captiveOfUnion;
};

// A member of another alliance who could be taken.
struct CanCaptiveAllianceMemberBean {
  int userId = 0;
  std::string nickname;
  int role = 0;
  std::int64_t experience = 0;
  int power = 0;
  bool online = false;
  int captiveState = 0;
  std::string myself;
  std::string other;
  std::string captiveInfo;
};
