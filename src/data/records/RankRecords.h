#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One row of a ranking.
struct topRankBean {
  int rankNo = 999;
  int deltaRankNo = 0;     // places risen
  int currentRankNo = -1;  // in the list of the fastest rising
  int userId = 0;
  std::string nickname;
  std::string unionName;  // no reply fills it
  std::string emblem;
  float power = 10;
  std::int64_t experience = 0;
  int vipExperience = 0;
  bool online = false;
  std::string icon;  // these two in the rankings of activities
  std::string amount;
};

struct Ranking {
  std::vector<topRankBean> rows;
  std::optional<int> gloryPrize;
  std::optional<int> diamondPrize;
};

// The tab of an activity's ranking.
struct TabsBean {
  int id = 0;
  std::string name;
};

// An attack on the player's base: one that took place, or a computer wave that is waiting.
struct MatchInfoBean {
  struct Troop {
    std::string frameName;
    int count = 0;
    int level = 0;
  };

  int attackerUserId = -1;
  std::string attackerNickname;
  std::string attackerUnionName;
  int attackerPower = 20;
  int attackerVipExperience = 0;
  bool online = false;
  std::vector<Troop> troops;

  bool won = false;  // by the attacker
  int trophyOil = 0;
  int trophyIron = 0;
  int trophyPower = 0;
  int type = 0;  // 0 or 1: which kind of attack a revenge is; any other allows none
  int isBreakShield = 0;
  std::string battleSource;  // "NORMAL", "REVENGE" or "CAPTIVE"
  std::string time;          // how long ago, as shown
  std::string note;
};
