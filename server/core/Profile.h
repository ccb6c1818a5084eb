#pragma once

#include <string>

#include "data/rules/BuildingRules.h"
#include "server/core/Time.h"

namespace server {

// The little that everybody needs to know of a player's alliance. The alliance's commands keep it true.
struct AllianceBadge {
  int id = 0;  // 0: none
  std::string name;
  std::string emblem;

  void fields(auto&& field) {
    field("id", id);
    field("name", name);
    field("emblem", emblem);
  }
};

// Who a player is and what is in the treasury. Change the amounts through Player.
struct Profile {
  static constexpr auto kSavedAs = "profile";

  std::string nickname;
  std::string avatar = "avatar0.png";
  std::string flag = "defaultFlag.png";
  bool computer = false;  // run by the server; nobody can log in as this player
  AllianceBadge alliance;

  int64_t oil = 0;
  int64_t iron = 0;
  int64_t glory = 0;
  int64_t diamond = 0;
  int64_t experience = 0;
  int64_t power = 0;
  int vipExperience = 0;
  Millis shieldUntil = 0;

  int level() const;
  int vipLevel() const;
  PlayerStanding standing() const { return {level(), vipLevel(), static_cast<float>(power)}; }

  void fields(auto&& field) {
    field("nickname", nickname);
    field("avatar", avatar);
    field("flag", flag);
    field("computer", computer);
    field("alliance", alliance);
    field("oil", oil);
    field("iron", iron);
    field("glory", glory);
    field("diamond", diamond);
    field("experience", experience);
    field("power", power);
    field("vipExperience", vipExperience);
    field("shieldUntil", shieldUntil);
  }
};

}  // namespace server
