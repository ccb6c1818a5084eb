/*
 * Reads quests and achievements into records. For quests, the number in a member's name selects
 * the kind, parseQuestOfKind reads what all kinds share, and readGoals then fills only the goal
 * fields of that kind. Achievements have no kinds; each is read tier by tier, with its rewards
 * filtered on the way.
 */
#include "data/replies/QuestReplies.h"

#include <algorithm>
#include <utility>

#include "data/replies/Reading.h"
#include "engine/core/Format.h"
#include "net/wire/DataCompressionUtil.h"
#include "net/wire/Decimal.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

namespace MyJsonUtil {
namespace {

using Kind = QuestRecord::Kind;

// Goals come as parallel lists, and the shortest says how many there are.
template <class MakeGoal>
auto parseGoals(std::initializer_list<JsonNode> lists, MakeGoal makeGoal) {
  // Picks the list with the fewest elements: sizes 3, 3 and 2 give two goals, so makeGoal never
  // indexes past the end of a list given here. At least one list must be passed, as the minimum of
  // none is undefined.
  const std::size_t count = std::ranges::min(lists, {}, &JsonNode::size).size();
  std::vector<decltype(makeGoal(0))> goals;
  for (std::size_t i = 0; i < count; ++i) goals.push_back(makeGoal(i));
  return goals;
}

// Daily quests prefer the "need" keys and fall back to the "cost" keys, separately for tags and
// counts. Other kinds read the "cost" keys even if the "need" ones are present.
std::vector<QuestRecord::ResourceGoal> parseResourceGoals(JsonNode value, Kind kind) {
  const auto list = [&](std::string_view dailyKey, std::string_view key) {
    return kind == Kind::EveryDay && value[dailyKey] ? value[dailyKey] : value[key];
  };
  const JsonNode tags = list("needResourceTags", "costResourceTags");
  const JsonNode counts = list("needResourceCounts", "costResourceCounts");
  return parseGoals({tags, counts}, [&](std::size_t i) {
    return QuestRecord::ResourceGoal{tags.at(i).asInt(), counts.at(i).asInt()};
  });
}

// A goal that the list of progress does not reach has none yet.
std::vector<QuestRecord::BuildingGoal> parseBuildingGoals(JsonNode value) {
  const JsonNode tags = value["needBuildingTags"];
  const JsonNode levels = value["needBuildingLevels"];
  const JsonNode labels = value["needBuildingLabels"];
  const JsonNode counts = value["needBuildingCounts"];
  return parseGoals({tags, levels, labels, counts}, [&](std::size_t i) {
    return QuestRecord::BuildingGoal{
        .tag = tags.at(i).asInt(),
        .level = levels.at(i).asInt(),
        .label = labels.at(i).asString(),
        .needed = counts.at(i).asInt(),
        .finished = value["finishBuildingCounts"].at(i).asInt(),
    };
  });
}

std::vector<QuestRecord::ArmyGoal> parseArmyGoals(JsonNode value) {
  const JsonNode cards = value["needArmyTags"];
  const JsonNode levels = value["needArmyLevels"];
  const JsonNode labels = value["needArmyLabels"];
  return parseGoals({cards, levels, labels}, [&](std::size_t i) {
    return QuestRecord::ArmyGoal{cards.at(i).asInt(), levels.at(i).asInt(), labels.at(i).asString()};
  });
}

std::vector<QuestRecord::TrainingGoal> parseTrainingGoals(JsonNode value) {
  const JsonNode cards = value["needTraningCardId"];
  const JsonNode counts = value["needTraningCount"];
  return parseGoals({cards, counts}, [&](std::size_t i) {
    return QuestRecord::TrainingGoal{cards.at(i).asInt(), counts.at(i).asInt()};
  });
}

// Needs quest.kind to be set already. Battle, defend and lottery quests share needTimes and
// finishTimes, so those two fields mean nothing without the kind.
void readGoals(JsonNode value, QuestRecord& quest) {
  switch (quest.kind) {
    case Kind::EveryDay:
    case Kind::Power: quest.resources = parseResourceGoals(value, quest.kind); break;
    case Kind::Building: quest.buildings = parseBuildingGoals(value); break;
    case Kind::Army: quest.armies = parseArmyGoals(value); break;
    case Kind::Battle:
      value.read("needAttackTimes", quest.needTimes);
      value.read("finishAttackTimes", quest.finishTimes);
      value.read("limitLevel", quest.limitLevel);
      value.read("limitPower", quest.limitPower);
      value.read("limitUnion", quest.limitUnion);
      break;
    case Kind::Defend:
      value.read("needDefendTimes", quest.needTimes);
      value.read("finishDefendTimes", quest.finishTimes);
      break;
    case Kind::Level: value.read("needLevel", quest.needLevel); break;
    case Kind::SoldierTrain: quest.trainings = parseTrainingGoals(value); break;
    case Kind::Lottery:
      value.read("needLotteryTimes", quest.needTimes);
      value.read("finishLotteryTimes", quest.finishTimes);
      break;
  }
}

QuestRecord parseQuestOfKind(JsonNode value, Kind kind) {
  QuestRecord quest{.kind = kind};
  value.read("missionId", quest.missionId);
  value.read("hasNext", quest.hasNext);
  value.read("help", quest.help);
  value.read("title", quest.title);
  value.read("desc", quest.desc);
  value.read("missionIconName", quest.iconName);
  value.read("deadlineTime", quest.deadline);
  value.read("deadlineStr", quest.deadlineLabel);
  // The dialogue arrives packed inside the JSON, unlike the plain texts around it, and is stored
  // unpacked.
  quest.dialog = DataCompressionUtil::unpack(value["dialog"].asString());
  for (const JsonNode prize : value["prizes"]) {
    // The two tests are independent: a prize with both an icon and a texture goes into both lists,
    // and one with neither is dropped. The lists therefore need not match by index.
    if (const JsonNode icon = prize["icon"]) quest.prizes.push_back({icon.asString(), prize["desc"].asString()});
    if (const JsonNode texture = prize["texture"]) quest.prizeTextures.push_back(texture.asString());
  }
  readGoals(value, quest);
  return quest;
}

AchievementReward parseAchievementReward(JsonNode value) {
  AchievementReward reward{GetStringOf(value, "icon"), GetStringOf(value, "desc")};
  value.read("scale", reward.scale);
  value.read("anchorX", reward.anchorX);
  value.read("anchorY", reward.anchorY);
  return reward;
}

}  // namespace

std::vector<QuestRecord> parseQuest(std::string_view text) {
  const JsonDocument list(text);
  std::vector<QuestRecord> quests;
  if (!list.isObject()) return quests;
  for (const JsonNode member : list) {
    // The thousands of the mission id are the kind's numeric value: 3004 gives 3, and 999 gives 0.
    // The values of Kind are thus part of the reply format and must not be reordered.
    const int range = Decimal::toInt(member.name()) / 1000;
    // Lottery serves as the upper limit, so a kind added with a higher value would be skipped
    // until this check is changed.
    if (member.isObject() && range >= 0 && range <= static_cast<int>(Kind::Lottery)) {
      quests.push_back(parseQuestOfKind(member, static_cast<Kind>(range)));
    }
  }
  return quests;
}

std::vector<AchievementBean> parseAchievementBeanArray(std::string_view text) {
  return parseEach(JsonDocument(text)["achievements"], parseAchieveItem);
}

AchievementBean parseAchieveItem(JsonNode value) {
  AchievementBean achievement;
  value.read("id", achievement.id);
  value.read("title", achievement.title);
  value.read("timeLimitTitle", achievement.timelimitTitle);
  value.read("star", achievement.star);
  for (std::size_t i = 0; i < achievement.tiers.size(); ++i) {
    // Tiers are numbered from 1 in the keys, so tiers[0] reads "_1content", "_1target",
    // "_1completed" and "_1prizes". The loop follows the record's number of tiers, not what the
    // reply holds.
    const std::string prefix = strf("_%d", i + 1);
    achievement.tiers[i] = {
        .content = GetStringOf(value, prefix + "content"),
        .target = GetTruncatedOf(value, prefix + "target"),
        .completed = GetTruncatedOf(value, prefix + "completed"),
        .rewards = parseAchievementRewards(value[prefix + "prizes"]),
    };
  }
  return achievement;
}

std::vector<AchievementReward> parseAchievementRewards(JsonNode value) {
  std::vector<AchievementReward> rewards;
  if (!value.isArray()) return rewards;
  for (const JsonNode prize : value) {
    if (!prize["icon"] || !prize["desc"]) continue;
    AchievementReward reward = parseAchievementReward(prize);
    // A later reward replaces an earlier one with the same icon and takes its place at the end:
    // icons a, b, a leave b and then the second a.
    std::erase_if(rewards, [&](const AchievementReward& earlier) { return earlier.icon == reward.icon; });
    rewards.push_back(std::move(reward));
  }
  return rewards;
}

AchievementCompletedProgressBean parseAchievementompletedProgress(std::string_view text) {
  const JsonDocument push(text);
  return {GetTruncatedOf(push, "id"), GetTruncatedOf(push, "star"), GetTruncatedOf(push, "completed")};
}

}  // namespace MyJsonUtil
