#pragma once

#include <array>
#include <string>
#include <vector>

struct AchievementReward {
  std::string icon;
  std::string desc;
  float scale = 1;
  float anchorX = 0.5F;
  float anchorY = 0.5F;
};

// What a row of the achievement list shows.
struct AchievementAssembleBean {
  std::string content;
  std::string completeProcessStr;
  std::string starFrameName;
  std::vector<AchievementReward> rewards;
  float ratio = 0;  // may exceed 1
  bool claimable = false;
};

// A long-running goal of three tiers.
struct AchievementBean {
  static constexpr int kAllDone = 0;

  struct Tier {
    std::string content;
    int target = 0;
    int completed = 0;
    std::vector<AchievementReward> rewards;
  };

  int id = -1;
  std::string title;
  std::string timelimitTitle;  // empty: no time limit
  int star = -1;               // the tier in progress, 1 to 3, or kAllDone
  std::array<Tier, 3> tiers;

  bool isClaimable() const;
  // The tier in progress, or the last once all are done.
  AchievementAssembleBean assembleTmpData() const;
  // Moves to `newStar` with that tier's count.
  void setProgress(int newStar, int completed);
};

struct AchievementCompletedProgressBean {
  int id = 0;
  int star = 0;
  int completed = 0;
};
