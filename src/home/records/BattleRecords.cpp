/*
 * Runs the dialog of past attacks on the player. toRecordCallBack opens it with two side tabs,
 * which request either records or rankings. The records arrive in disPlayRecordView, which stacks
 * a band for each match it shows and makes that list the dialog's content. The filter buttons
 * above the bands repeat the request for one outcome. Closing goes through toCancelRecorder, which
 * also clears the badge for new records when there is a HUD.
 */
#include "home/BattleRecords.h"

#include "data/MyGameInfo.h"
#include "data/records/RankRecords.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Buttons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "home/HomeHud.h"
#include "home/HudBadges.h"
#include "home/Rankings.h"
#include "home/StartScene.h"
#include "home/records/RecordBand.h"
#include "home/records/RecordDialog.h"
#include "home/social/Pieces.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/i18n/I18nSetting.h"

namespace BattleRecords {
namespace {

using RecordDialog::kSize;

// By how the defence ended.
enum Filter { kAll = -1, kLost = 0, kWon = 1 };

void displayRecordCallBack(StartScene* scene, Filter filter) {
  if (!RecordDialog::isOpen(scene)) return;
  scene->showWait("正在加载战绩");
  RecordDialog::setContent(scene, nullptr);
  // The filter is sent as its number, so the enum's values are part of the request.
  MyHttpConnection::getInstance()->sendGetWhoAttackMeMatch(filter);
}

MenuItem* createFilterButton(StartScene* scene, const char* captionKey, Filter filter) {
  return createStretchedButton(kPlainLook, {140, 44}, localText(captionKey), 25, Color::White,
                               [scene, filter] { displayRecordCallBack(scene, filter); });
}

// The argument first decides the order of adding, not the place: Records stays at 124 and Ranking
// at -50 either way.
void addSideTabs(StartScene* scene, Node& dialog, Tab first) {
  TQRadioMenu* tabs = TQRadioMenu::create(TouchPriority::Popup);
  const auto addTab = [tabs](ButtonLook look, float y, MenuCallback onTap) {
    tabs->add(createButton(look, std::move(onTap)), {0, y})->setScale(1.2F);
  };
  // The menu chooses the tab that was added first.
  for (const Tab tab : {first, first == Tab::Records ? Tab::Ranking : Tab::Records}) {
    if (tab == Tab::Records) {
      addTab({"recordButton.png", "recordButtonP.png"}, 124, [scene] { displayRecordCallBack(scene, kAll); });
    } else {
      addTab({"topButton.png", "topButtonP.png"}, -50, [scene] { Rankings::displayTopRankCallBackWait(scene); });
    }
  }
  dialog.add(tabs, Social::fromCenter({-375, 0}));
}

}  // namespace

void toRecordCallBack(StartScene* scene, Tab first) {
  // A second tap while the dialog is up must not stack another one.
  if (scene->getChildByTag(HomeTag::kRecordDialog)) return;
  scene->cancelAllDialog();
  playClick();
  addSideTabs(scene, *RecordDialog::open(scene), first);
}

void toCancelRecorder(StartScene* scene) {
  if (!scene->getChildByTag(HomeTag::kRecordDialog)) return;
  scene->removeChildByTag(HomeTag::kRecordDialog);
  const HomeHud* hud = scene->getHud();
  // Without a HUD there is no badge to clear and no sound; the dialog has been removed by then.
  if (!hud) return;
  playClick();
  hud->getNavigationButton(HomeTag::kRecordButton)->removeChildByTag(HomeTag::kNewRecordBadge);
  HudBadges::removeMainIcon(scene);
}

void disPlayRecordView(StartScene* scene, const std::vector<MatchInfoBean>& records) {
  scene->removeWaitMenu();
  if (!RecordDialog::isOpen(scene)) RecordDialog::open(scene);
  Layer* content = Layer::create();
  const Rect window{RecordDialog::kOffset - kSize.center() + Point{0, 30}, {kSize.width, kSize.height - 90}};
  // The 60 is a strip above the bands for the filter buttons, so three records need three band
  // heights plus 60.
  TQScrollView* list =
      Social::addList(*content, TouchPriority::Panel, window, kBandHeight * static_cast<float>(records.size()) + 60);

  float top = list->getMapSize().height - 60;
  // An empty answer gets no filter buttons.
  if (!records.empty()) {
    list->add(createFilterButton(scene, "onleyViewVictoryBattleRecord", kWon), {kSize.width / 2 + 75, top + 30});
    list->add(createFilterButton(scene, "onleyViewFailureBattleRecord", kLost), {kSize.width / 2 - 75, top + 30});
  }
  for (const MatchInfoBean& record : records) {
    // The player's own attacks are skipped before top moves, so they leave no gap between the
    // bands.
    if (record.attackerNickname == MyGameInfo::getInstance()->nickname) continue;
    addBand(scene, *list, record, top);
    top -= kBandHeight;
  }
  RecordDialog::setContent(scene, content);
}

}  // namespace BattleRecords
