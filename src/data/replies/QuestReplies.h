#pragma once

#include <string_view>
#include <vector>

#include "data/records/AchievementBean.h"
#include "data/records/QuestRecord.h"

class JsonNode;

// Quests and achievements.
namespace MyJsonUtil {

// Each member's name is a mission id, whose range gives the kind; members in no range are skipped.
std::vector<QuestRecord> parseQuest(std::string_view text);

std::vector<AchievementBean> parseAchievementBeanArray(std::string_view text);
AchievementBean parseAchieveItem(JsonNode value);
// One reward per icon; those without an icon or a text are skipped.
std::vector<AchievementReward> parseAchievementRewards(JsonNode value);
AchievementCompletedProgressBean parseAchievementompletedProgress(std::string_view text);

}  // namespace MyJsonUtil
