/*
 * Builds the home scene's navigation menu out of plain buttons, which open a feature, and toggles,
 * which flip between a closed and an open face. Small adapters bind the scene to plain functions,
 * so that each entry is a picture, a function and perhaps a tag. The system toggle is served here
 * as well: it hangs out a fly-out with web pages and a few dialogs. Places are not set here, for
 * HomeHud spreads the buttons by their order in the menu.
 */
#include "home/hud/Navigation.h"

#include "framework/dialogs/Buttons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "home/Achievements.h"
#include "home/Army.h"
#include "home/BattleEntries.h"
#include "home/BattleRecords.h"
#include "home/BuildPanel.h"
#include "home/CheckIn.h"
#include "home/Diplomacy.h"
#include "home/HomeHud.h"
#include "home/Lottery.h"
#include "home/OfficerProfile.h"
#include "home/PremiumTools.h"
#include "home/SettingsDialog.h"
#include "home/Shop.h"
#include "home/StartScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

// The tag is what HomeHud's getNavigationButton looks for, so a button that others must find, for
// a badge say, needs one of its own.
MenuItem* createUINavigationMenuItemSprite(const char* picture, int tag, MenuCallback onTap) {
  MenuItem* button = createGreyingButton(picture, std::move(onTap));
  button->setScale(1.1F);
  button->setTag(tag);
  return button;
}

// Grey for as long as it is open.
MenuItem* createUINavigation(const char* picture, int tag, MenuCallback onFlip) {
  // The open face has its pictures the other way round, tinted at rest and plain while pressed.
  // Neither face has a callback of its own; taps are answered by the toggle's onFlip.
  MenuItem* open = SpriteMenuItem::create(createTinted(picture), Sprite::create(picture), {});
  MenuItem* toggle = ToggleMenuItem::create({createGreyingButton(picture, {}), open}, std::move(onFlip));
  toggle->setTag(tag);
  return toggle;
}

void openPage(std::string_view path, const std::string& title) {
  playClick();
  LumetNative::openWebView(LumetNative::activityPage(path), title);
}

void toAnnouncementShow() { openPage("/activity-1745/htmls/notice-2015-01-27_and.html", "公  告"); }

void toStrategyShow() { openPage("/activity-1745/htmls/gongnuedd.html", "攻  略"); }

// The toggle has flipped before this runs, so index 0 means that it has just been closed and its
// fly-out must go. Any other index means that it has just been opened.
void displayMenu(StartScene* scene, ToggleMenuItem* toggle) {
  scene->dismissBuildingAllTransition();
  playClick();
  if (toggle->getSelectedIndex() == 0) return toggle->removeChildByTag(HomeTag::kFlyOut);
  // The places are offsets from the toggle's centre, 100 apart to the left; they, and not the
  // order of this list, decide who sits where.
  addFlyOut(toggle, {{"strategyIcon.png", {-200, 0}, toStrategyShow, 0.9F},
                     {"announcementIcon.png", {-100, 0}, toAnnouncementShow, 0.9F},
                     {"checkIcon.png", {-300, 0}, [scene] { CheckIn::toGetCheckInfoCallBack(scene); }},
                     {"commanderIcon.png", {-400, 0}, [scene] { OfficerProfile::toInformationCallBackWait(scene); }},
                     {"setting.png", {-500, 0}, [scene] { SettingsDialog::toSetting(scene); }, 0.9F}});
}

}  // namespace

MyPriorityMenu* createNavigationMenu(StartScene* scene) {
  // Takes a plain function pointer, so the lambdas passed below must not capture anything; the
  // scene reaches them as their argument.
  const auto button = [scene](const char* picture, void (*open)(StartScene*), int tag = Node::kNoTag) {
    return createUINavigationMenuItemSprite(picture, tag, [scene, open] { open(scene); });
  };
  const auto toggle = [scene](const char* picture, void (*flip)(StartScene*, ToggleMenuItem*), int tag) {
    return createUINavigation(picture, tag, [scene, flip](MenuItem* item) { flip(scene, as<ToggleMenuItem>(item)); });
  };

  MenuItem* battle = button("battleIcon.png", [](StartScene* home) { home->toBattleScene(); });
  // Must follow the call to button, which has just set the common scale of 1.1.
  battle->setScale(0.7F);
  // The order is the layout: HomeHud sends the first six up the right edge and the other seven
  // along the bottom. Battle, at index 6, comes to lie 100 left of the menu button, close to the
  // separate battle button that is hidden while the navigation is open. An entry put in before it
  // shifts all that follow.
  return MyPriorityMenu::createAtOrigin(
      TouchPriority::Panel,
      {
          toggle("diplomacyIcon.png", Diplomacy::displayConmunication, HomeTag::kDiplomacyToggle),
          button("createIcon.png", BuildPanel::toCreateCallBack),
          toggle("vipIcon.png", PremiumTools::displayVip, HomeTag::kVipToggle),
          button("armyIcon.png", Army::toArmyCallBackSimple),
          toggle("systemIcon.png", displayMenu, HomeTag::kSystemToggle),
          toggle(
              "logoutIcon.png", [](StartScene* home, ToggleMenuItem*) { home->doLogout(); }, HomeTag::kSystemToggle),
          battle,
          button(
              "recordIcon.png", [](StartScene* home) { home->toRecordCallBack(); }, HomeTag::kRecordButton),
          button("achievementIcon.png", Achievements::toAchievementCallBack, HomeTag::kAchievementButton),
          button("manoeuvre.png", BattleEntries::toManoeuvre),
          button("lotteryIcon.png", Lottery::toDisplayLotteryCallBackWait),
          button("vipShopIcon.png", Shop::toShopCallBack),
          button("campaignIcon.png", BattleEntries::judgeEnterHideWarLevel),
      });
}
