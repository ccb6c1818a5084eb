#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One quest of the mission list. Of the goals, only those of its kind are filled.
struct QuestRecord {
  // In the order of their ranges of mission ids, a thousand each.
  enum class Kind { EveryDay, Power, Building, Army, Battle, Defend, Level, SoldierTrain, Lottery };

  struct Prize {
    std::string icon;
    std::string amount;  // as shown
  };

  struct ResourceGoal {
    int tag = 0;
    int count = 0;
  };

  struct BuildingGoal {
    int tag = 0;
    int level = 0;
    std::string label;
    int needed = 0;
    int finished = 0;
  };

  struct ArmyGoal {
    int cardId = 0;
    int level = 0;
    std::string label;
    int currentLevel = 0;  // the quest takes it from the player's cards
  };

  struct TrainingGoal {
    int cardId = 0;
    int count = 0;
  };

  Kind kind = Kind::EveryDay;
  int missionId = -1;
  std::string title;
  std::string desc;
  std::string iconName;
  bool hasNext = false;
  bool help = false;          // a guided quest
  std::int64_t deadline = 0;  // milliseconds since 1970; 0: none
  std::string deadlineLabel;
  std::string dialog;  // a story dialog's script as JSON text; empty: none
  std::vector<Prize> prizes;
  std::vector<std::string> prizeTextures;

  std::vector<ResourceGoal> resources;  // EveryDay, Power
  std::vector<BuildingGoal> buildings;  // Building
  std::vector<ArmyGoal> armies;         // Army
  std::vector<TrainingGoal> trainings;  // SoldierTrain
  int needLevel = 0;                    // Level
  int needTimes = 0;                    // Battle, Defend, Lottery
  int finishTimes = 0;
  int limitLevel = 0;  // Battle: what an opponent must be to count
  float limitPower = 0;
  std::string limitUnion;
};
