#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/BaseHost.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/dialogs/HomeShortcuts.h"
#include "home/HomeTags.h"
#include "home/RewardUse.h"
#include "shell/ExitPress.h"
#include "shell/TQBaseScene.h"
#include "shell/TransitonScene.h"

class HomeHud;
class Menu;
class MenuItem;
class MyMap;
class ProtectShield;
struct BuildingBean;
struct HomeBase;

// The player's own base: the map, the head-up display, and the stage on which every home dialog opens.
//
// The dialogs are not its business. Each feature has a namespace in a header of this folder (home/Shop.h), whose
// functions take the scene and which adds its own ReplyRoutes. A node of the scene may capture the scene's pointer.
class StartScene : public TQBaseScene, public BaseHost, public HomeShortcuts, public RewardScene {
 public:
  static StartScene* create(const HomeBase& base);
  // The running scene if it is a home scene, or null.
  static StartScene* running();
  ~StartScene() override;

  // The first two are null in a derived scene that builds its own.
  MyMap* getMap() const;
  HomeHud* getHud() const;
  Menu* getSideMenu() const;

  // A request shows the wait layer, and whatever handles its reply removes it.
  void showWait(std::string_view text, int z = 2);
  void removeWaitMenu() { removeChildByTag(HomeTag::kWait); }
  // The adjutant's notice with one button; without a z, above everything.
  void showTip(std::string_view text);
  void showTip(std::string_view text, int z);

  // A close button's callback, in any scene: removes the node that holds the button's menu.
  static void cancelTipDialog(MenuItem* button);
  // Comes before a dialog opens.
  void cancelAllDialog() override;
  // Closes the bottom panel, and takes the resource counters back from it.
  void quitCreator();
  // For a panel that shows the counters itself; closing it by either of the above brings the bar back.
  void hideResourceBar();
  // Closes the fly-outs of the VIP and system buttons.
  void toCancelSecond();
  void dismissBuildingAllTransition();

  // The head-up display makes way while a building is placed.
  virtual void hiddenControlUI();
  void displayControlUI() override;

  void addProtectShild(int seconds) override;
  // 0 ends the protection.
  void setProtectShild(int seconds);

  // Leaving.
  void toExit() override;
  void doPause() override;
  void doLogout();
  void toRefreshStartScene();
  // Reports the stock first.
  void leaveFor(int sceneCode, TransitonScene::Payload payload = {});

  void onEnterTransitionFinished() override;

  // What buildings, common dialogs and reward items ask of the scene; it passes each on to its feature.
  MyBuilding* createReady(int tag, int rewardId) override;
  void removeRewardButton() override { removeChildByTag(HomeTag::kRewardBox); }
  void toUnionCallBack() override;
  void toConscriptionCallbackWait() override;
  void subMubei() override;
  void removeCampButton() override;
  Rect getSideButtonsBox() const override;
  void toRankCallBack(int tab) override;
  void toRecordCallBack() override;
  void toBattleScene() override;
  void toCreateCallBack() override;
  void toArmyCallBackSimple() override;
  void toShopCallBack() override;
  void toDisplayCharge() override;
  void toChangeName(int rewardId) override;
  void toReadyNoLimitCallback(int buildingCode, int rewardId) override;
  void doYiJainShouKuang() override;
  void doOneKeyUpdate() override;
  void doChangeConversionResource() override;
  void doBoostProduce() override;
  void refreshNameColor() override;
  void refreshAvatar() override;
  void refreshFalg() override;
  void removeRewardRow(int rewardId) override;

 protected:
  virtual void init(const std::vector<BuildingBean>& buildings);
  // A demonstration base in place of the player's.
  virtual void init() { initUI(); }
  virtual void initUI();
  virtual void initControl();
  virtual void updateMyData();
  virtual void doSaveToExit();
  // Whether the back key has been pressed for the second time; the first press shows the host's notice.
  bool confirmExit();

 private:
  struct PracticeSlot {
    int cardId = 0;
    int count = 0;
    int level = 25;
  };

  void addSideButtons();
  void restoreResourceBar();
  void freezeAndSwitchTo(int sceneCode, TransitonScene::Payload payload);

  Ref<HomeHud> hud_;
  Weak<ProtectShield> shield_;
  TriggerRegistration unionTrigger_;
  TriggerRegistration storeTrigger_;
  TriggerRegistration challengeTrigger_;
  std::array<PracticeSlot, 6> practiceSlots_;
  ExitPress exitPress_;
};
