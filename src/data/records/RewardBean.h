#pragma once

#include <string>

#include "data/rules/Codes.h"

// One entry of the reward box.
struct RewardBean {
  int id = -1;
  int type = -1;        // a ResourceType or a RewardType
  int rewardData = -1;  // the amount, or what the item's type needs
  std::string icon;
  std::string desc;
  std::string count;  // as shown
  std::string texture;
  int price = -1;  // when sold
  float scale = -1;
  bool forced = false;

  bool isResource() const { return type >= 0 && type < RewardType::kFirstItem; }

  // Credits a resource and, with `send`, tells the server. Items are left alone: see home/RewardUse.h.
  bool toRecieveCallBack(bool send) const;
};
