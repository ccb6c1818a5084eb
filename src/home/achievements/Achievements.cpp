/*
 * Builds the achievements dialog and lets the player claim rewards from it. The entry point puts a
 * window on the scene and fills it with a scroll list holding one row per record. Each row looks
 * its record up by id in MyGameInfo, draws the current tier from it, and offers a claim button. A
 * claim goes to the server, moves the local record on and redraws that row, so MyGameInfo is the
 * state that the rows, the badge refresh and the claim share.
 */
#include "home/Achievements.h"

#include <algorithm>
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "home/HudBadges.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr int kListPriority = -600;
constexpr int kRowPriority = -605;
constexpr Size kListSize{840, 440};
constexpr Size kRowSize{796, 100};
// A row is 100 high, so this pitch leaves a gap of 8 between neighbours.
constexpr float kPitch = 108;
constexpr Color kTitleColor{238, 200, 170};

// One achievement. It knows only the id, as a push may replace the records while the dialog is open.
class AchievementRow : public Node {
 public:
  AchievementRow(StartScene* scene, int id) : scene_(scene), id_(id) {
    Node::setContentSize(kRowSize);
    asembleeAchievementItem();
  }

 private:
  // Draws the row from nothing, so it serves both the constructor and the redraw after a claim.
  // Old children go first, or the new labels would lie over them.
  void asembleeAchievementItem() {
    removeAllChildren();
    const auto& achievements = MyGameInfo::getInstance()->achievements;
    const auto achievement = std::ranges::find(achievements, id_, &AchievementBean::id);
    // With no record under this id the row stays blank, since its children are already gone.
    if (achievement == achievements.end()) return;
    const AchievementAssembleBean tier = achievement->assembleTmpData();

    // Four thin blocks make the border: left, top, right and bottom, each 2 thick.
    for (const Rect& line : {Rect{1, 1, 2, 100}, {1, 99, 796, 2}, {795, 1, 2, 100}, {1, 1, 796, 2}}) {
      addAnchored(createBlock({176, 157, 115}, line.size), Anchor::BottomLeft, line.origin);
    }
    addAnchored(Label::create(achievement->title, 22, kTitleColor), Anchor::Left, {180, 73});
    add(Sprite::create(tier.starFrameName), {85, 50}, 2)->setScale(1.4F);
    addAnchored(Label::create(tier.content, 18), Anchor::Left, {180, 47});
    addProgress(tier);
    refreshAchievementRewards(tier.rewards);

    Menu* menu = add(MyPriorityMenu::create(kRowPriority), {});
    if (!achievement->timelimitTitle.empty()) addTimeLimit(menu, achievement->timelimitTitle);
    assembleAchievementGetRewardsButton(menu, tier.claimable, achievement->star == AchievementBean::kAllDone);
  }

  void addProgress(const AchievementAssembleBean& tier) {
    TQProgressBar* bar = TQProgressBar::create(Sprite::create("ui/expBarUp.png"), Sprite::create("ui/BarDown.png"));
    bar->setContentSize({170, 20});
    bar->updatePercentage(tier.ratio);
    add(bar, {180, 10})->setColor({53, 229, 233});
    addAnchored(Label::create(tier.completeProcessStr, 16), Anchor::Bottom, {265, 11});
    if (tier.claimable) add(Sprite::create("completedFlagIcon.png"), {370, 20}, 2)->setScale(0.9F);
  }

  // Spreads the rewards down the right half, closer together when there are more than two. Three
  // sit at y 82, 50 and 18; two sit at 68 and 30.
  void refreshAchievementRewards(const std::vector<AchievementReward>& rewards) {
    float y = rewards.size() > 2 ? 82 : 68;
    for (const AchievementReward& reward : rewards) {
      // A reward whose icon is not in the frame cache still gets its text.
      if (SpriteFrame* icon = SpriteFrameCache::getInstance()->find(reward.icon)) {
        addAnchored(Sprite::create(icon), {reward.anchorX, reward.anchorY}, {550, y})->setScale(reward.scale);
      }
      addAnchored(Label::create(reward.desc, 18), Anchor::Left, {590, y});
      y -= rewards.size() > 2 ? 32 : 38;
    }
  }

  // The title pulses between yellow and its own colour, one second each way. The menu item over it
  // has no picture; it gives the title a touch area of 250 by 40 that opens the explanation.
  void addTimeLimit(Menu* menu, std::string_view title) {
    addAnchored(Label::create(title, 17, kTitleColor), Anchor::Right, {535, 72})
        ->runAction(act::repeatForever(act::sequence({act::tintTo(1, Color::Yellow), act::tintTo(1, kTitleColor)})));
    add(Sprite::create("hasLimitTimeAchievementIcon.png"), {310, 72}, 2)->setScale(0.8F);
    menu->addAnchored(MenuItem::create(toShowTimeListAchievementTip), Anchor::Right, {536, 60})
        ->setContentSize({250, 40});
  }

  // Three states: a finished achievement gets a plain label and no button, a claimable tier gets a
  // live button, and an unfinished tier gets the same button disabled and faded to opacity 70.
  void assembleAchievementGetRewardsButton(Menu* menu, bool claimable, bool allDone) {
    constexpr Point kPlace{742, 50};
    if (allDone) {
      add(Label::create("已领取", 20, DialogColor::kAmber), kPlace);
      return;
    }
    MenuItem* button = createStretchedButton(kPlainLook, {88, 44}, "领取", 20, DialogColor::kAmber,
                                             [this] { toGetAchievemnetRewards(); });
    button->setEnabled(claimable);
    button->setOpacity(claimable ? 255 : 70);
    menu->add(button, kPlace);
  }

  // The server's answer is not awaited.
  void toGetAchievemnetRewards() {
    playClick();
    MyHttpConnection::getInstance()->sendAchievementReward(id_);
    MyUtil::addToast("奖励已经发送到您的空投盒子中");
    // The local record must move on before the row is rebuilt, because the rebuild reads it. In
    // the other order the row would show the tier just claimed, with its button still live.
    MyGameInfo::getInstance()->updateAchievementToNextStart(id_);
    HudBadges::refreshAchievementsTip(scene_);
    asembleeAchievementItem();
  }

  static void toShowTimeListAchievementTip() {
    MyUtil::showWarningDialog("副官:\n        『限时成就』需要在截止时间前完成并领取奖励,过期无效");
  }

  StartScene* scene_;
  int id_;
};

// Makes the list and lays the rows from the top down. Map height is 108 per row plus 40, so three
// records ask for 364.
TQScrollView* displayAchieve(StartScene* scene, const std::vector<AchievementBean>& achievements) {
  const Point corner = winCenter() + Point{-430, -230};
  TQScrollView* list = TQScrollView::create(kListPriority);
  list->setOriPosition(corner);
  list->setContentSize(kListSize);
  list->setMapSize({240, kPitch * static_cast<float>(achievements.size()) + 40});

  const float height = list->getMapSize().height;
  // Lines the top of the map up with the top of the visible area, so the list opens at its first
  // row. A map 580 high in the 440 view starts 140 below the corner.
  list->setPositionY(corner.y + kListSize.height - height);
  // The first row hangs 2 below the map's top edge. At a height of 364 the rows start at 362, 254
  // and 146.
  for (float top = height - 2; const AchievementBean& achievement : achievements) {
    list->addAnchored(make<AchievementRow>(scene, achievement.id), Anchor::TopLeft, {20, top});
    top -= kPitch;
  }
  return list;
}

}  // namespace

void Achievements::toAchievementCallBack(StartScene* scene) {
  // A second tap while the dialog is up changes nothing.
  if (scene->getChildByTag(HomeTag::kAchievements)) return;
  scene->cancelAllDialog();
  // A reward may be a troop type.
  for (UnitBean* unit : MyGameInfo::getInstance()->unitBeans) unit->loadPortrait();

  Layer* dialog = Layer::create();
  dialog->add(MyUtil::getTitleBack(900, 520, "成   就"), winCenter());
  Menu* menu = dialog->add(MyPriorityMenu::create(TouchPriority::Shell), winCenter());
  menu->add(createCloseCross(StartScene::cancelTipDialog), {440, 250});
  menu->add(TQShieldTouchMenuItem::create({900, 520}), {});
  // The list works out its place from the window centre itself, so it is added without a position.
  dialog->addChild(displayAchieve(scene, MyGameInfo::getInstance()->achievements));

  dialog->setScale(0.75F);
  dialog->runAction(act::scaleTo(0.25F, 1));
  scene->addChild(dialog, 49, HomeTag::kAchievements);
}
