#pragma once

#include <map>

#include "data/MyGameInfo.h"
#include "engine/core/Geometry.h"

class MyAtlasNumber;
class MyLevelBar;
class Node;

// The player's resource counters and level bar. There is one of each for the whole run, made on first use and kept in
// step with MyGameInfo; a scene that shows one takes it from wherever it was before.
class PlayerHud : public PlayerDisplay {
 public:
  static PlayerHud* getInstance();
  PlayerHud();

  MyAtlasNumber* getOilAtlas() { return getCounter(ResourceType::kOil); }
  MyAtlasNumber* getIronAtlas() { return getCounter(ResourceType::kIron); }
  MyAtlasNumber* getGloryAtlas() { return getCounter(ResourceType::kGlory); }
  MyAtlasNumber* getDiamondAtlas() { return getCounter(ResourceType::kDiamond); }
  MyAtlasNumber* getCounter(int resourceType);
  MyLevelBar* getLevelBar();

 private:
  void showResource(int type, float amount, bool roll) override;
  void showExperience(double total) override;
  void showLevel(int level, double total) override;

  std::map<int, Ref<MyAtlasNumber>> counters_;
  Ref<MyLevelBar> levelBar_;
};

// Changes the resource and gives a figure that rises from `point` and removes itself, for the caller to add. For an
// unknown type it is an empty layer. Its actions start when it is added.
Node* changeResourceAndFloatText(int type, int amount, Point point);
// How far such a figure rises, and in how many seconds, before it goes.
inline constexpr float kFigureRise = 80;
inline constexpr float kFigureSeconds = 2;
