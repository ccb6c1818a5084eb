// The air-dropped box on the home screen, and the window that lists what is in it.

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/Sheets.h"
#include "data/records/RewardBean.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Tips.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQListView.h"
#include "home/PrizeViews.h"
#include "home/Rewards.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace {

constexpr char kReceivedSound[] = "sounds/sfx_updateBuilding.mp3";
constexpr Size kWindowSize{630, 470};
constexpr Size kListSize{600, 300};
// The list indents its rows, so they are narrower than it.
constexpr Size kRowSize{560, 80};

// An icon comes from one of two places. If texture and icon are the same name and that file
// exists, it is a picture of its own, noted for later release. Otherwise icon names a frame, and
// the sheet in texture has to be loaded before the frame is looked up.
Sprite* createRewardPicture(const RewardBean& reward) {
  const bool isFile = reward.texture == reward.icon && Assets::exists(reward.icon);
  if (isFile) {
    GarbageResourceCollection::getInstance()->addGarbage(reward.icon);
  } else if (!reward.texture.empty()) {
    MyUtil::addTexture(reward.texture);
  }
  Sprite* picture = isFile ? Sprite::create(reward.icon) : createGoodsIcon(reward.icon);
  // A negative scale asks for a fit into 64: a 128 x 96 picture gets 64 / 128 = 0.5. The 1 guards
  // against dividing by zero.
  picture->setScale(reward.scale >= 0 ? reward.scale : 64 / std::max({picture->getWidth(), picture->getHeight(), 1.F}));
  return picture;
}

// One line of the list, with a single button that either uses or sells the reward. It keeps its
// own copy of the reward but only a bare pointer to the scene, which must therefore outlive it.
class RewardRow : public Node {
 public:
  RewardRow(StartScene* scene, const RewardBean& reward) : scene_(scene), reward_(reward) {
    Node::setContentSize(kRowSize);
    // Lets a row be found by its reward's id through plain Node, without a cast.
    setUserData(reward.id);
    Sprite* glow = add(createTinted("creatorLight.png", {155, 145, 135}), {35, 42});
    glow->setScale(0.4F);
    glow->setOpacity(170);
    add(createRewardPicture(reward), {35, 42});
    addAnchored(createBlock({182, 165, 107}, {kRowSize.width, 2}), Anchor::Left, {});
    addAnchored(Label::create(reward.desc, 24, {255, 158, 0}), Anchor::Left, {95, 58});
    addAnchored(Label::create(reward.count, 23, {255, 234, 0}), Anchor::Left, {95, 24});

    // The mode is read at the tap, so setSelling need not replace the callback.
    button_ = createButton({"metalButton.png", "metalButtonP.png"},
                           [this] { selling_ ? toSureSellDialog() : toGetReward(); });
    button_->setScale(0.9F);
    // Starts without a picture; a reward with a negative type keeps it so until setSelling gives
    // it one.
    label_ = button_->add(Sprite::create(), button_->getContentSize().center());
    add(MyPriorityMenu::create(TouchPriority::Popup, {button_}), {480, 42});
    if (reward.type >= 0) label_->setPicture(reward.isResource() ? "rewardReceiveLabel.png" : "rewardUseLabel.png");
  }

  const RewardBean& getReward() const { return reward_; }

  // Rewards with a negative price cannot be sold, so their rows ignore the toggle and go on being
  // used. A price of 0 does count as sellable.
  void setSelling(bool selling) {
    if (reward_.price < 0) return;
    selling_ = selling;
    label_->setPicture(selling ? "rewardSellLabel.png" : "rewardUseLabel.png");
    // A jump to 1.5 that shrinks back to the usual 0.9 draws the eye to the changed button.
    button_->setScale(1.5F);
    button_->runAction(act::scaleTo(0.2F, 0.9F));
  }

 private:
  void toGetReward() {
    // Using the reward can take this row off the list while its own button's callback is still
    // running. The reference keeps the row, and with it reward_, until the method returns.
    const Ref<RewardRow> alive = this;
    Audio::playEffect(kReceivedSound);
    // False means that the row must stay for now, for instance because a dialog has yet to be
    // answered.
    if (RewardUse::toUseOrRecieveCallBack(reward_, scene_)) Rewards::removeRewardRow(scene_, reward_.id);
  }

  void toSureSellDialog() {
    playClick();
    // Captures values and not the row, which may be gone by the time the player answers.
    const auto sureSellDialog = [scene = scene_, id = reward_.id, price = reward_.price](MenuItem* button) {
      // The diamonds are added here at once, without waiting for a reply to the sale.
      MyGameInfo::getInstance()->changeResource(ResourceType::kDiamond, price);
      MyHttpConnection::getInstance()->sendSellReward(id);
      MyUtil::dismiss(button);
      Audio::playEffect(kReceivedSound);
      Rewards::removeRewardRow(scene, id);
    };
    const std::string question = strf("确定以价格『%d钻石』出售『%s』吗？", reward_.price, reward_.count);
    scene_->addChild(MyUtil::getCommonTipDialog(question, sureSellDialog, MyUtil::TipType::Confirm), 2);
  }

  StartScene* scene_;
  RewardBean reward_;
  Ref<MenuItem> button_;
  Ref<Sprite> label_;
  // Whether a tap sells. Only setSelling changes it, and only for rows with a price.
  bool selling_ = false;
};

// A copy that holds references, because callers remove rows while they walk through it, which
// would upset a walk over the list's own children. It expects every child to be a RewardRow.
std::vector<Ref<RewardRow>> rowsOf(const TQListView* list) {
  std::vector<Ref<RewardRow>> rows;
  for (Node* row : list->getChildren()) rows.emplace_back(as<RewardRow>(row));
  return rows;
}

// The newest row is the highest; all are laid out afresh from the top, so that no gap is left.
void restack(TQListView* list) {
  const float pitch = kRowSize.height + 10;
  // Rows are 80 high with gaps of 10, and the last needs no gap: three rows take 3 * 90 - 10 =
  // 260.
  list->setMapSize({kListSize.width, pitch * static_cast<float>(list->getChildCount()) - 10});
  // With that height, the first row lies at 260 + 10 - 270 = 0 and the others at 90 and 180.
  // Working back from the map's height keeps the last row at the top even if the list reports a
  // greater one.
  float y = list->getMapSize().height + 10 - pitch * static_cast<float>(list->getChildCount());
  for (Node* row : list->getChildren()) {
    // A move still under way from an earlier removal would pull against the new one.
    row->stopAllActions();
    // exchange hands out the present height and moves y on to the next row.
    row->runAction(act::moveTo(0.2F, {row->getPositionX(), std::exchange(y, y + pitch)}));
  }
  // Brings the map's top level with the view's top. For 260 in a view of 300 the list sits 40
  // above its origin; five rows, 440 high, put it 140 below.
  const float top = list->getOriPosition().y + kListSize.height - list->getMapSize().height;
  list->stopAllActions();
  list->runAction(act::moveTo(0.2F, {list->getPositionX(), top}));
}

// To be called after any removal, since it also closes the gaps when rows are left. With none
// left, the window, which is the list's parent, shrinks and removes itself, and the box on the
// home screen goes at once.
void closeIfEmpty(StartScene* scene, TQListView* list) {
  if (list->getChildCount() > 0) return restack(list);
  list->getParent()->runAction(act::sequence({act::scaleTo(0.3F, 0.6F), TQRemoveFromParentsAction::create()}));
  scene->removeChildByTag(HomeTag::kRewardBox);
}

MenuItem* createReceiveAllButton(StartScene* scene, TQListView* list) {
  const auto toGetAllReward = [scene, list](MenuItem* button) {
    MyHttpConnection::getInstance()->sendRecieveAllRewards();
    // Disabled before it fades, so that a second tap during that second cannot send the request
    // again.
    button->setEnabled(false);
    button->runAction(TQFadeOutAndRemoveWhenStop::create(1));
    Audio::playEffect(kReceivedSound);
    for (RewardRow* row : rowsOf(list)) {
      // Other items have to be used one by one, so their rows stay and the window may remain open.
      if (!row->getReward().isResource()) continue;
      row->getReward().toRecieveCallBack(false);
      row->removeFromParent();
    }
    // Once, after the loop, so that the rows left are moved a single time.
    closeIfEmpty(scene, list);
  };
  MenuItem* button = createButton({"uiDialogCommonMetalButton.png", "uiDialogCommonMetalButtonP.png"}, toGetAllReward);
  button->add(Sprite::create("rewardReceiveAllLabel.png"), button->getContentSize().center());
  button->setScaleX(0.9F);
  return button;
}

MenuItem* createSellToggle(TQListView* list) {
  const auto toSellAllReward = [list](MenuItem* toggle) {
    playClick();
    // Index 1 is the second picture, shown while selling is on; going back to 0 restores the use
    // labels.
    for (RewardRow* row : rowsOf(list)) row->setSelling(as<ToggleMenuItem>(toggle)->getSelectedIndex() == 1);
  };
  MenuItem* toggle = ToggleMenuItem::create(
      {createGreyingButton("rewardSell.png", {}), createGreyingButton("rewardArcheive.png", {})}, toSellAllReward);
  toggle->setScale(1.05F);
  return toggle;
}

}  // namespace

namespace Rewards {

void toDisplayRewardBox(StartScene* scene) {
  constexpr Point kPlace{220, 160};
  // A box that is already there is replaced, so repeated news of rewards never stacks them.
  scene->removeChildByTag(HomeTag::kRewardBox);
  Layer* layer = scene->add(Layer::create(), {}, 0, HomeTag::kRewardBox);
  Audio::playEffect("sounds/sfx_rewardBoxDrop.mp3");

  Sprite* shadow = layer->add(Sprite::create("rewardBoxShadow.png"), kPlace);
  shadow->setScale(0.15F);
  // Grows in the same 0.3 seconds that the box takes to fall, so both arrive together.
  shadow->runAction(act::spawn({act::scaleTo(0.3F, 0.95F), TQFadeTo::create(0.3F, 255, 100)}));

  // A tap only asks for the list; the window opens when the reply comes. The box stays on the
  // screen until its list is emptied or the request fails.
  const auto toDisplayRewardCallBackWait = [scene] {
    MyHttpConnection::getInstance()->sendGetRewardList();
    scene->cancelAllDialog();
    scene->showWait("正在加载物资");
  };
  MenuItem* box = SpriteMenuItem::create(Sprite::create("rewardBoxBody.png"), nullptr, toDisplayRewardCallBackWait);
  box->add(createTurningLight(0.88F), box->getContentSize().center(), -2);
  // Ten up and ten down in half a second each, so the shell is back in its place every second and
  // does not drift.
  box->add(Sprite::create("rewardBoxShell.png"), box->getContentSize().center())
      ->runAction(act::repeatForever(act::sequence({act::moveBy(0.5F, {0, 10}), act::moveBy(0.5F, {0, -10})})));
  // It often drops while a window is open over it, and must not take that window's taps.
  layer->add(MyPriorityMenu::create(TouchPriority::Panel + 1), {})->add(box, {kPlace.x, winSize().height + 60});
  // Falls from 60 above the screen's upper edge, gaining speed on the way.
  box->runAction(act::easeIn(act::moveTo(0.3F, kPlace), 2));
}

// Builds the window for a fetched list. The panel's tag on the window and the list's tag within it
// are what findRewardList goes by, so they must be kept in step with it.
void toDisplayRewardCallBack(StartScene* scene, const std::vector<RewardBean>& rewards) {
  scene->cancelAllDialog();
  Layer* window = Layer::create();
  window->add(MyUtil::getTitleBack(kWindowSize.width, kWindowSize.height, "空投物资"), winCenter());
  Label* note = Label::create("注意:最多存储20个物资,\n多余物资将会消失.", 20, {}, Align::Left);
  window->addAnchored(note, Anchor::Left, winCenter() + Point{-285, -175})->setColor({255, 234, 0});
  note->setOpacity(122);

  TQListView* list = TQListView::create(TouchPriority::Shell - 1);
  // Must come before restack, which reckons the list's resting place from this origin.
  list->setOriPosition(winCenter() + Point{-315, -120});
  list->setContentSize(kListSize);
  for (const RewardBean& reward : rewards) list->addChildNoAction(make<RewardRow>(scene, reward));
  // The rows were added without places of their own; this sets the map's height and slides them
  // into line.
  restack(list);
  window->addChild(list, 0, HomeTag::kRewardList);

  Menu* menu = window->add(MyPriorityMenu::create(TouchPriority::Shell), winCenter());
  menu->add(TQShieldTouchMenuItem::create(kWindowSize), {});
  menu->add(createCloseCross(StartScene::cancelTipDialog), kWindowSize.center() - Point{5, 5});
  // Each button appears only if some reward needs it. The sell toggle stands at 50, left of the
  // other button at 200, or at 230 when it is alone.
  const bool anyResource = std::ranges::any_of(rewards, &RewardBean::isResource);
  if (anyResource) menu->add(createReceiveAllButton(scene, list), {200, -175});
  if (std::ranges::any_of(rewards, [](const RewardBean& reward) { return reward.price >= 0; })) {
    menu->add(createSellToggle(list), {anyResource ? 50 : 230, -175});
  }
  growIn(scene->add(window, {}, 2, HomeTag::kBottomPanel));
}

// Null when no bottom panel is up, or when the one there holds no such list.
TQListView* findRewardList(StartScene* scene) {
  const Node* panel = scene->getChildByTag(HomeTag::kBottomPanel);
  return panel ? panel->getChildByTag<TQListView>(HomeTag::kRewardList) : nullptr;
}

// Does nothing while the window is closed. Otherwise the list is restacked, or closed if this was
// the last row.
void removeRewardRow(StartScene* scene, int rewardId) {
  TQListView* list = findRewardList(scene);
  if (!list) return;
  for (RewardRow* row : rowsOf(list)) {
    if (row->getReward().id == rewardId) row->removeFromParent();
  }
  closeIfEmpty(scene, list);
}

}  // namespace Rewards
