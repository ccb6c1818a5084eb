#pragma once

#include <array>
#include <string>
#include <vector>

// What one shop card sells.
struct ShopOffer {
  enum class Type { Scripted, Named, Gift };

  Type type = Type::Named;
  int shopTag = -1;     // sent when buying
  int resourceTag = 0;  // the price's ResourceType
  int cost = 99999;
  int mode = 0;           // the badge: 1 hot, 2 new
  int limitedCount = -1;  // purchases left; -1: any number

  std::string script;  // Scripted: the path of its card script

  std::string name;     // Named and Gift
  std::string picture;  // a frame name, or the path of a sprite script

  std::vector<std::string> rewardIcons;  // Gift: its possible contents
  std::vector<std::string> rewardDescs;  // as many texts
  std::vector<std::string> textures;     // the sheets of those icons, not loaded yet
  int rewardCount = 0;                   // how many of the contents the buyer gets

  bool pictureIsScript() const { return picture.find(".j") != std::string::npos; }
};

struct DescInfo {
  std::string icon;
  std::string label;
};

// A card script: the description of a troop, or with a rarity of 0 of a building.
struct BuildingCreator {
  int cardId = -1;
  std::string name;
  std::string spriteFileName;
  int rarity = 0;
  std::string texture;
  std::vector<DescInfo> descInfo;
};

struct LotteryBean {
  int coin = 0;                    // the player's coins left
  std::vector<std::string> icons;  // in the order of a reel
  std::vector<std::string> textures;
};

struct LotteryResultBean {
  std::array<int, 3> result{};  // where each reel stops
  std::vector<std::string> icons;
  std::vector<std::string> descs;
};

// The daily check-in.
struct RegistrationBeanQRN {
  int day = 0;
  std::vector<std::string> counts;  // by day
  std::vector<std::string> images;
  std::vector<std::string> textures;
  std::string desc;
  int descMode = 0;
};

// An activity: a side button of the home scene and the window that it opens.
struct HuodongBean {
  std::string icon;
  std::string desc;
  int width = 0;
  int height = 0;
  // Scene-script objects, each as JSON text.
  std::vector<std::string> labelScripts;
  std::vector<std::string> spriteScripts;
  std::vector<std::string> buttonScripts;
  std::vector<std::string> textures;
};
