/*
 * Holds the state of the logged-in player and the session, and passes changes of the shown figures
 * to a display. The resource setters store a value and then call show, which does nothing when no
 * display is set; power is stored without telling it. changeResource goes through those setters,
 * so its changes reach the counters as well. Levels are worked out from the experience totals on
 * each call and not stored. The lists of achievements, reinforcements and units are searched from
 * the front, so the first match counts.
 */
#include "data/MyGameInfo.h"

#include <algorithm>

#include "data/replies/StateReplies.h"
#include "data/rules/Levels.h"
#include "data/rules/Premium.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Settings.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/LumetNative.h"

using namespace ResourceType;

MyGameInfo* MyGameInfo::getInstance() { return singleton<MyGameInfo>(); }

MyGameInfo::MyGameInfo() { init(); }

MyGameInfo::~MyGameInfo() { logDebug("myGameInfo released"); }

void MyGameInfo::init() {
  // The default is valid JSON with an empty list, so the parser has something to read on a first
  // run. init is called by the constructor and not by clear, so the words outlast a change of
  // account.
  const std::string cache = Settings::getString(kFilterCacheKey, R"({"filterArray":[]})");
  MyJsonUtil::parseFilterArray(cache, filterCharacters);
}

void MyGameInfo::clear() {
  resetExitWarning();
  args.serverName.clear();
  lastHeartBeatServerTimeMillis = lastHeartBeatLocalTimeMillis = 0;

  // Oil, steel and glory keep their values; only their counters start afresh.
  for (const int type : {kOil, kIron, kGlory, kDiamond}) show(type, 0, false);
  // Set directly, because the loop above has already put the diamond counter at 0.
  diamond_ = 0;
  power_ = 21;
  experience_ = 1;
  vipExperience = 0;
  creatorInfoBeans.clear();
  unitBeans.clear();
  adventureBeans.clear();
  achievements.clear();
  stationUnlocks.clear();

  lastTime = nowTime = 0;
  maxBuildingId = -1;

  enemyUserId = 0;
  enemyPower = 20;
  enemyOil = enemyIron = deltaOil = deltaIron = robberOil = robberIron = 0;
  battleUnitDeployBeans.clear();

  unionBean = {};
  unionMembers.clear();
  unionApplyBeans.clear();
  allianceTechnologies.clear();
  reinforceArmies.clear();
  reinforceRequests.clear();
  reinforceUsedArmies.clear();
  reinforceWindowLocked = reinforceListLocked = false;

  // The connection keeps its orders outside this object, so they need a reset of their own.
  MyHttpConnection::getInstance()->resetOrders();
}

void MyGameInfo::show(int type, float amount, bool roll) {
  // Stores nothing, which is what lets clear show 0 while oil_ keeps its amount.
  if (display_) display_->showResource(type, amount, roll);
}

float MyGameInfo::getResource(int type) const {
  switch (type) {
    case kOil: return oil_;
    case kIron: return iron_;
    case kExperience:
    case kRequiredExperience: return static_cast<float>(experience_);
    case kGlory: return glory_;
    case kDiamond: return diamond_;
    case kPower: return power_;
    default: return 0;
  }
}

bool MyGameInfo::changeResource(int type, int amount) {
  // No floor is applied: oil of 100 with an amount of -150 ends at -50.
  const float changed = getResource(type) + static_cast<float>(amount);
  switch (type) {
    case kOil: setOil(changed); break;
    case kIron: setIron(changed); break;
    // Adds to the double itself, since changed has passed through a float, which holds every whole
    // number only up to 16777216. There, 16777216 plus 1 would stay 16777216.
    case kExperience: setExperience(experience_ + amount); break;
    case kGlory: setGlory(changed); break;
    case kDiamond: setDiamond(changed); break;
    case kPower: setPower(changed); break;
    // kRequiredExperience also lands here: getResource can read it, but it cannot be changed.
    default: return false;
  }
  return true;
}

int MyGameInfo::getLevel() const { return MyUtil::getLevelByExperience(experience_); }

int MyGameInfo::getVipLevel() const { return MyUtil::getVipLevel(vipExperience); }

void MyGameInfo::setUpdateLevel(double total) {
  // Must come before the display call, because getLevel computes from experience_.
  experience_ = total;
  if (display_) display_->showLevel(getLevel(), total);
  LumetNative::updateRoleLvForVivo();
}

void MyGameInfo::setExperience(double total) {
  // getLevel follows the new total at once, even though the display is told of the experience
  // alone.
  experience_ = total;
  if (display_) display_->showExperience(total);
}

UnitBean* MyGameInfo::findUnitBean(int cardId) const {
  const auto unit = std::ranges::find_if(unitBeans, [=](const UnitBean* bean) { return bean->cardId == cardId; });
  // The caller gets a plain pointer while the list holds the reference, so do not keep it across
  // clear.
  return unit == unitBeans.end() ? nullptr : unit->get();
}

void MyGameInfo::addUnitBean(UnitBean* unit) {
  // A null is ignored. A later definition with a known id is dropped, not merged, so changed
  // values do not get in this way.
  if (unit && !findUnitBean(unit->cardId)) unitBeans.emplace_back(unit);
}

std::optional<std::string> MyGameInfo::constainsFilterCharacter(std::string_view text) const {
  for (const std::string& word : filterCharacters) {
    // An empty word has to be skipped, because find reports it at position 0 of every text and all
    // input would then match.
    if (!word.empty() && text.find(word) != std::string_view::npos) return word;
  }
  return std::nullopt;
}

void MyGameInfo::addAchievements(const std::vector<AchievementBean>& list) {
  achievements.insert(achievements.end(), list.begin(), list.end());
}

void MyGameInfo::updateAchievements(const AchievementCompletedProgressBean& progress) {
  const auto achievement = std::ranges::find(achievements, progress.id, &AchievementBean::id);
  // Progress for an id that is not in the list is ignored.
  if (achievement != achievements.end()) achievement->setProgress(progress.star, progress.completed);
}

void MyGameInfo::updateAchievementToNextStart(int achievementId) {
  const auto achievement = std::ranges::find(achievements, achievementId, &AchievementBean::id);
  if (achievement == achievements.end()) {
    logDebug("非法的联盟更新数据");
  } else {
    // Stars of 1 and 2 go up to 2 and 3; from 3 on, the next step is kAllDone.
    achievement->star = achievement->star >= 3 ? AchievementBean::kAllDone : achievement->star + 1;
  }
}

MyGameInfo::AchievementMark MyGameInfo::getAchievementMark() const {
  // Tested first, so a reward waiting to be claimed hides the time-limited mark.
  if (std::ranges::any_of(achievements, &AchievementBean::isClaimable)) return AchievementMark::Completed;
  const auto isTimeLimited = [](const AchievementBean& bean) { return !bean.timelimitTitle.empty(); };
  return std::ranges::any_of(achievements, isTimeLimited) ? AchievementMark::TimeLimited : AchievementMark::None;
}

void MyGameInfo::addReinforceArmies(const std::vector<ReinforceBean>& list) {
  reinforceArmies.insert(reinforceArmies.end(), list.begin(), list.end());
}

void MyGameInfo::removeReinforceArmy(int cardId, int level) {
  const auto army = std::ranges::find_if(
      reinforceArmies, [=](const ReinforceBean& bean) { return bean.unitCardId == cardId && bean.level == level; });
  // Erasing at end() is undefined, so a card and level that match nothing must be caught here.
  if (army != reinforceArmies.end()) reinforceArmies.erase(army);
}

void MyGameInfo::addReinforceRequests(const std::vector<ReinforceRequestBean>& list) {
  reinforceRequests.insert(reinforceRequests.end(), list.begin(), list.end());
}

void MyGameInfo::addNewIncomingReinforceRequestItem(const ReinforceRequestBean& request) {
  // One entry per ally is kept by this search; addReinforceRequests appends its list without such
  // a check.
  const auto known = std::ranges::find(reinforceRequests, request.userId, &ReinforceRequestBean::userId);
  if (known == reinforceRequests.end()) {
    reinforceRequests.push_back(request);
  } else {
    known->capacity = request.capacity;
    known->usedCapacity = request.usedCapacity;
  }
}
