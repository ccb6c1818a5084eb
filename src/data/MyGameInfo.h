#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/AchievementBean.h"
#include "data/records/CreatorInfoBean.h"
#include "data/records/Garrison.h"
#include "data/records/ShopRecords.h"
#include "data/records/UnionRecords.h"
#include "data/rules/BuildingCatalogue.h"
#include "data/rules/Codes.h"
#include "data/rules/Prices.h"
#include "engine/core/Object.h"

// Shows the player's figures. MyGameInfo tells it of every change.
class PlayerDisplay : public Object {
 public:
  // Oil, steel, glory or diamonds.
  virtual void showResource(int type, float amount, bool roll) = 0;
  // Experience has been gained, but only the server raises the level.
  virtual void showExperience(double total) = 0;
  // The server has sent a new total.
  virtual void showLevel(int level, double total) = 0;
};

// Everything the client knows about the player and the session. The reply parsers write it and every screen reads it,
// on the main thread only. Whatever is shown by a counter changes through an operation; the rest is plain data.
class MyGameInfo {
 public:
  static constexpr const char* kDefaultAvatar = "avatar0.png";
  static constexpr const char* kDefaultFlag = "defaultFlag.png";
  static constexpr const char* kDefaultExitWarning = "数据发生异常，\n请重新登录";
  // The setting that keeps the last filter words between runs.
  static constexpr const char* kFilterCacheKey = "filterCache";

  enum class AchievementMark { None, Completed, TimeLimited };

  static MyGameInfo* getInstance();
  MyGameInfo();
  ~MyGameInfo();

  // Forgets the account, for the next login. Definitions of buildings, prices and the player's looks stay.
  void clear();

  // Resources. The setters roll the counter, except those named Init.
  float getOil() const { return oil_; }
  float getIron() const { return iron_; }
  float getGlory() const { return glory_; }
  float getDiamond() const { return diamond_; }
  float getPower() const { return power_; }
  void setOil(float oil) { show(ResourceType::kOil, oil_ = oil, true); }
  void setIron(float iron) { show(ResourceType::kIron, iron_ = iron, true); }
  void setGlory(float glory) { show(ResourceType::kGlory, glory_ = glory, true); }
  void setDiamond(float diamond) { show(ResourceType::kDiamond, diamond_ = diamond, true); }
  void setPower(float power) { power_ = power; }
  void setInitOil(float oil) { show(ResourceType::kOil, oil_ = oil, false); }
  void setInitIron(float iron) { show(ResourceType::kIron, iron_ = iron, false); }
  void setInitGlory(float glory) { show(ResourceType::kGlory, glory_ = glory, false); }
  // By ResourceType. An unknown type reads 0, and changing it gives false.
  float getResource(int type) const;
  bool changeResource(int type, int amount);

  double getExperience() const { return experience_; }
  int getLevel() const;
  int getVipLevel() const;
  // A total from the server: the level bar takes the new level and, when on screen, celebrates it.
  void setUpdateLevel(double total);
  // The level bar only fills.
  void setExperience(double total);
  void setExperienceNoFx(double total) { experience_ = total; }

  void setDisplay(PlayerDisplay* display) { display_ = display; }

  // Null for an unknown id.
  UnitBean* findUnitBean(int cardId) const;
  // Keeps the definition unless its id has one already.
  void addUnitBean(UnitBean* unit);

  // The first filter word that occurs in the text.
  std::optional<std::string> constainsFilterCharacter(std::string_view text) const;
  void resetExitWarning() { exitWarning = kDefaultExitWarning; }

  void addAchievements(const std::vector<AchievementBean>& list);
  void updateAchievements(const AchievementCompletedProgressBean& progress);
  // After a claim: on to the next tier.
  void updateAchievementToNextStart(int achievementId);
  // The mark that the achievement button should wear.
  AchievementMark getAchievementMark() const;

  void addReinforceArmies(const std::vector<ReinforceBean>& list);
  // The first such army only.
  void removeReinforceArmy(int cardId, int level);
  void addReinforceRequests(const std::vector<ReinforceRequestBean>& list);
  // A second request of the same ally only updates the capacities of the first.
  void addNewIncomingReinforceRequestItem(const ReinforceRequestBean& request);

  // The player.
  std::string nickname;
  std::string avatar = kDefaultAvatar;
  std::string nationalFlag = kDefaultFlag;
  int vipExperience = 0;  // premium points
  bool canChangeAvatar = false;
  bool canChangeFlag = false;
  bool musicOn = true;
  bool effectsOn = true;
  std::vector<Ref<CreatorInfoBean>> creatorInfoBeans;  // the unit cards; a battle takes the first ones
  std::vector<Ref<CreatorInfoBean>> manoeuvreCards;    // those chosen for a practice battle
  std::vector<AchievementBean> achievements;
  std::vector<HuodongBean> adventureBeans;  // activities not opened yet
  std::vector<StationUnlockBean> stationUnlocks;
  int campaignPage = 0;

  // What the server defines.
  ServerArgs args;
  BuildingCatalogue serverBuildings;
  std::vector<Ref<UnitBean>> unitBeans;
  std::vector<std::string> filterCharacters;
  int playerSpeakerPrice = 0;
  int playerCrossSpeakerPrice = 0;
  int unionCreatePrice = 3000;
  std::string exitWarning = kDefaultExitWarning;  // shown at the login when the server ends the session

  // The base last loaded, the player's or another's. Its producers have run from lastTime to nowTime (milliseconds).
  std::int64_t lastTime = 0;
  std::int64_t nowTime = 0;
  int maxBuildingId = -1;

  // The opponent of the battle in progress.
  int enemyUserId = -1;
  std::string enemyNickname;
  std::string enemyAvatar = kDefaultAvatar;
  std::string enemyFlag = kDefaultFlag;
  int enemyLevel = -1;
  float enemyPower = 20;
  float enemyOil = 0;  // what its headquarters still holds
  float enemyIron = 0;
  float deltaOil = 0;  // what its stock has changed by
  float deltaIron = 0;
  float robberOil = 0;  // the battle's loot
  float robberIron = 0;
  int trophyPower = 0;  // what a victory brings
  int trophyGlory = 0;
  bool battleCountsForQuests = false;
  std::vector<Ref<Object>> battleUnitDeployBeans;

  // The alliance.
  UnionBean unionBean;
  std::vector<MyMemberBean> unionMembers;
  std::vector<UnionApplyBean> unionApplyBeans;
  std::vector<AllianceTechnologyBean> allianceTechnologies;
  std::vector<ReinforceBean> reinforceArmies;
  std::vector<ReinforceRequestBean> reinforceRequests;
  std::vector<Ref<Object>> reinforceUsedArmies;  // the buttons of those deployed in the battle in progress
  bool reinforceWindowLocked = false;            // either keeps the request window shut
  bool reinforceListLocked = false;
  std::int64_t serverCurrentTimeMillis = 0;  // these three for the alliance war
  std::int64_t lastHeartBeatServerTimeMillis = 0;
  std::int64_t lastHeartBeatLocalTimeMillis = 0;

 private:
  void init();
  void show(int type, float amount, bool roll);

  float oil_ = 2000;
  float iron_ = 2000;
  float glory_ = 40;
  float diamond_ = 0;
  float power_ = 0;
  double experience_ = 0;
  Weak<PlayerDisplay> display_;
};
