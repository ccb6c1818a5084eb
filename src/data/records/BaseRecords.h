#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/BuildingBean.h"
#include "data/records/CreatorInfoBean.h"
#include "data/records/UnionRecords.h"

// What the home scene and the battle scenes are built from. The rest of their replies goes into MyGameInfo.

struct HomeBase {
  std::vector<BuildingBean> buildings;
  std::int64_t robDeltaTime = 0;  // the supply drop's timer and period, in milliseconds
  int robMultipleTime = 0;
  int leaveShield = 0;  // seconds of protection left
};

// A base to attack, to view or to practise on.
struct BattleBase {
  std::vector<BuildingBean> buildings;
  int type = 0;  // the battle type
  float trophyRate = 0.5F;
  int breakShield = 0;  // how many more shields the player may break
  int vipExperience = 0;
  UnionBean unionBean;  // its name and emblem only
  std::string giftIcon;
  std::string leaveShield;  // the protection left, as shown
  // For MyJsonUtil::parseCreatorStyle unless empty, once the scene has taken the cards in the order the player chose.
  std::string creatorStyle;

  bool isShielded() const { return leaveShield.size() > 1; }
};

struct PrizeBox {
  struct Prize {
    int tag = 0;  // a ResourceType; in a campaign also a building (10 to 999) or a unit card (from 1000)
    int count = 0;
  };

  int id = 0;
  std::vector<Prize> prizes;
};

using PrizeBoxes = std::array<PrizeBox, 3>;

// The own base and the computer's waves against it.
struct DefendSetup {
  struct Attacker {
    Ref<CreatorInfoBean> card;  // with a unit type, at the wave's level
    int count = 0;
    int time = 0;      // the 0.1 s tick at which the first arrives
    int unitCost = 0;  // the oil that one leaves in its tombstone
  };

  std::vector<BuildingBean> buildings;
  std::vector<Attacker> attackers;
  int cpuWarLevel = 0;
  int attackerDirection = 0;
  int otherAttackerDirection = 1;
  std::string attackerAvatarStr;
  PrizeBoxes prizeBoxes;
};

// One base of a list of targets.
struct BaseInfoBean {
  int userId = -1;
  std::string nickname;
  std::string unionName;
  std::string avatar;
  std::int64_t experience = 0;
  float power = 0;
  bool online = false;
  float oil = 0;
  float iron = 0;
  float trophyRate = 0.5F;
  std::int64_t lastTime = 0;  // of its last production settlement, in milliseconds
  std::int64_t nowTime = 0;
  std::string defenSuccRate;  // as shown
  std::string protectTime;    // as shown
  int breakSheildCount = 0;   // how many more shields the player may break
  int type = 0;               // the transition target that starts its battle; the list's scene sets it

  // The default portrait when there is none.
  std::string getCompetitorAvatar() const;
};

// A computer attacker, as the home scene announces it.
struct AttackerInfoBean {
  int attackerLevel = 1;
  int attackerCount = 1;
  int cpuWarLevel = 0;
  int cpuWarMaxLevel = 0;
  int attackerDirection = 0;
  int otherAttackerDirection = 1;
  float attackerPower = 21;
  std::string attackerAvatarStr;
  std::string attackerNickname;
  Ref<CreatorInfoBean> card;  // null, or with a unit type
};

// The campaign battles left today, and the two prices of a paid one.
struct HideWarInfo {
  int freeCount = 0;
  int costCount = 0;
  int diamond = 0;
  int glory = 0;
};
