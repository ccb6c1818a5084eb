/*
 * Lets the player choose a wave to defend against. toGetDefendList() asks the server and removes
 * an older dialog; the answer comes to displayDefendList(), which builds a scrolling list with one
 * row per wave. A row's button passes its level to toDefendScene(), which leaves the home scene
 * with that level as payload.
 */
#include "home/entries/DefendList.h"

#include "data/records/RankRecords.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "home/BattleEntries.h"
#include "home/StartScene.h"
#include "home/entries/Departure.h"
#include "home/records/TroopTile.h"
#include "net/connection/MyHttpConnection.h"

namespace BattleEntries {
namespace {

constexpr Size kPanel{600, 450};
constexpr Size kView{600, 400};
constexpr float kRowHeight = 140;

// y is the middle of the troop tiles; the heading is 66 above it and the two lines bound the tiles
// at +44 and -46. A negative power hides the level behind question marks, yet the button still
// uses the true level.
void addRow(StartScene* scene, Node& list, const MatchInfoBean& wave, int level, float y) {
  const float heading = y + 66;
  list.add(MyUtil::getRankSprite(static_cast<float>(wave.attackerPower)), {55, heading})->setScale(0.5F);
  list.addAnchored(Label::create(wave.attackerPower < 0 ? "??级" : strf("%d级", level), 30), Anchor::Left,
                   {85, heading});
  list.addAnchored(Label::create(wave.attackerNickname, 26, {255, 255, 122}), Anchor::Left, {175, heading});

  Sprite* line = list.add(Sprite::create("uiDialogCommonLine.png"), {kView.width / 2, y + 44});
  // Stretches the picture to a width of 550; the lower bound of 1 prevents a division by zero.
  line->setScaleX(550 / std::max(line->getWidth(), 1.F));
  Sprite* divider = list.add(Sprite::create("dividingline.png"), {kView.width / 2, y - 46});
  divider->setScaleX(550 / std::max(divider->getWidth(), 1.F));
  divider->setOpacity(200);

  float x = 70;
  for (const MatchInfoBean::Troop& troop : wave.troops) {
    list.add(createTroopTile(troop.frameName + "bp", troop.count, troop.level), {x, y})->setScale(0.75F);
    x += 80;
  }

  // Keeps copies of the scene and the level, so the wave itself need not outlive the list's
  // construction.
  MenuItem* start = createButton({"metalButton.png", "metalButtonP.png"}, [=] { toDefendScene(scene, level); });
  start->add(Sprite::create("startDefendLabel.png"), start->getContentSize().center());
  list.add(start, {492, y})->setScale(1.1F);
}

}  // namespace

void toDefendScene(StartScene* scene, int level) { depart(scene, "正在搜索基地", SceneCode::Defend, level); }

void toGetDefendList(StartScene* scene) {
  scene->showWait("正在加载信息列表", 10);
  MyHttpConnection::getInstance()->sendGetDefendList();
  scene->removeChildByTag(HomeTag::kRecordDialog);
}

void displayDefendList(StartScene* scene, const std::vector<MatchInfoBean>& waves) {
  // The tag holds one dialog at a time, so a repeated answer replaces the list.
  scene->removeChildByTag(HomeTag::kRecordDialog);
  scene->dismissBuildingAllTransition();
  Layer* dialog = scene->add(Layer::create(), {}, 2, HomeTag::kRecordDialog);
  dialog->add(MyUtil::getTitleBack(kPanel.width, kPanel.height, "防守战"), winCenter());
  dialog->setScale(0.75F);
  dialog->runAction(act::scaleTo(0.25F, 1));

  const int count = static_cast<int>(waves.size());
  // At least the height of the view, so that a short list still begins at the top.
  const float height = std::max(kRowHeight * static_cast<float>(count), kView.height);
  TQScrollView* list = dialog->add(TQScrollView::create(TouchPriority::Panel), {});
  list->setOriPosition(winCenter() - Point{kView.width / 2, kPanel.height / 2 - 12});
  list->setViewSize(kView);
  list->setMapSize({kView.width, height});
  // Brings the top row into view: four waves make 560, which is 160 more than the view, so the
  // list goes down by 160.
  list->setPositionY(list->getPositionY() - (height - kView.height));
  // The highest level comes first, and waves[0] is level 1. With four waves, level 4 is at 560 -
  // 90 = 470 and level 1 at 50. No waves leave the list empty.
  for (int level = count; level >= 1; --level) {
    addRow(scene, *list, waves[level - 1], level, height - 90 - kRowHeight * static_cast<float>(count - level));
  }

  dialog->add(MyPriorityMenu::create(TouchPriority::Page, {createCloseCross(MyUtil::dismiss)}),
              winCenter() + Point{kPanel.width / 2 - 10, kPanel.height / 2 - 10});
}

}  // namespace BattleEntries
