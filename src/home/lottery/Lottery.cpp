/*
 * Runs the lottery from the request to the prize. The entry function checks the level and asks the
 * server for the offer, whose reply opens the panel. Each draw takes a coin at once, sets the
 * reels spinning and sends a request; the reply routed back either stops the reels and brings up
 * the prize dialog, or ends the draw and returns the coin. Replies find the panel by its tag in
 * the scene, so one that arrives after the panel has gone is dropped.
 */
#include "home/Lottery.h"

#include <algorithm>
#include <set>

#include "data/MyGameInfo.h"
#include "data/Sheets.h"
#include "data/replies/ShopReplies.h"
#include "engine/actions/Animate.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Tips.h"
#include "framework/effects/TQActions.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/GuideArrow.h"
#include "framework/widgets/Shapes.h"
#include "home/PrizeViews.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "home/lottery/LotteryScrollView.h"
#include "net/connection/MyHttpConnection.h"
#include "progression/QuestManager.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace {

constexpr int kLotteryLevel = 7;
constexpr int kPanelTag = 1095;
constexpr int kPanelZ = 49;
constexpr Color kCoinColor{231, 219, 138};

// Starts fully transparent and darkens after the delay. Twice the window's size, it still reaches
// past the edges while its layer is moving.
void addBackdrop(Node* layer, float delay, float seconds) {
  Node* backdrop = layer->add(createBlock(Color::Black, winSize() * 2, 0), winCenter(), -1);
  backdrop->runAction(act::sequence({act::delay(delay), act::fadeTo(seconds, 150)}));
}

void addFireWorks(Node* dialog) { addFirework(dialog); }

// The dialog goes first; then the rest of the game hears that the lottery is complete, and the
// server gets the award request.
void sureLotteryResult(MenuItem* button) {
  StartScene::cancelTipDialog(button);
  Audio::playEffect("sounds/sfx_updateBuilding.mp3");
  LotteryCompleteMessage::create()->sendMsg();
  MyHttpConnection::getInstance()->sendAwardLottery();
}

Layer* createPrizeDialog(const LotteryResultBean& outcome) {
  Layer* dialog = Layer::create();
  addBackdrop(dialog, 0.35F, 0.2F);
  dialog->add(MyUtil::getTitleBack(600, 400, "奖 品"), winCenter());

  // Icons and descriptions come as separate lists, so the shorter one sets the number of rows and
  // neither is read past its end.
  const int count = static_cast<int>(std::min(outcome.icons.size(), outcome.descs.size()));
  for (int i = 0; i < count; ++i) {
    // Rows lie 100 apart: the first is 120 above the centre, the second 20 above, the third 80
    // below.
    const Point place = winCenter() + Point{-200, 120 - 100 * i};
    Sprite* light = dialog->add(createTurningLight(0.2F), place);
    fadeInAfter(light, prizeTextDelay(i), 0.5F);
    light->runAction(act::sequence({act::delay(prizeTextDelay(i)), act::scaleTo(0.5F, 0.65F)}));
    addPrizePopIn(dialog, i, outcome.icons[i], outcome.descs[i], place, 80,
                  TQPlayAudioEffectAction::create("sfx_rewardBoxDrop.mp3"));
  }

  MyPriorityMenu* menu = dialog->add(MyPriorityMenu::create(TouchPriority::Prize), winCenter());
  // The count is one past the last row's index, so the button takes the turn after the last prize.
  fadeInAfter(menu->add(createButton(kAcknowledgeLook, sureLotteryResult), {0, -150}), prizeTextDelay(count), 0.25F);
  // Large enough to cover the panel's buttons while the dialog is still sliding up.
  menu->addShield()->setScale(3);

  // The set drops repeats: three equal results leave one value and give five fireworks, a pair
  // leaves two values and gives three, and three different results give none.
  const size_t different = std::set(outcome.result.begin(), outcome.result.end()).size();
  const int fireworks = different == 1 ? 5 : different == 2 ? 3 : 0;
  // Waits out the 0.35 seconds the dialog takes to slide up, then lets off one firework a second.
  dialog->runAction(act::sequence(
      {act::delay(0.35F), act::repeat(act::sequence({act::call(addFireWorks), act::delay(1)}), fireworks)}));
  dialog->setPositionY(-winSize().height);
  dialog->runAction(act::easeElasticOut(act::moveTo(0.35F, {}), 1));
  return dialog;
}

// Upright, or pulled down.
Node* createLever(bool pulled) {
  Sprite* stick = Sprite::create("lotteryStick.png");
  stick->setFlipY(pulled);
  const Point pivot = stick->getContentSize().center();
  if (!pulled)
    stick->add(Sprite::create("lotteryStickShadow.png"), pivot + Point{0, 23}, -1)->setAnchorPoint(Anchor::Top);
  // The ball sits at the stick's free end, above the middle when upright and below it when pulled.
  stick->add(Sprite::create("lotteryStickBall.png"), pivot + Point{0, pulled ? -163 : 163});
  return stick;
}

// One draw runs at a time. While it does, the controls are disabled and awaitsOutcome_ is set
// until the server's reply has been taken; after a result the controls wait further, until the
// reels have stopped.
class LotteryPanel : public Layer {
 public:
  LotteryPanel(StartScene* scene, const LotteryBean& offer, bool guided) : scene_(scene), coins_(offer.coin) {
    const Point centre = winCenter();
    addBackdrop(this, 0.15F, 0.1F);
    add(Sprite::create("lotteryStickDizuo.png"), centre + Point{362, 20});
    add(MyUtil::getTitleBack(790, 570, "大乐透"), centre + Point{-60, 0});
    addReels(offer.icons);
    add(Sprite::create("lotteryCoin.png"), centre + Point{-370, -200})->setScale(0.7F);
    coinLabel_ = addAnchored(Label::create("", 27, kCoinColor), Anchor::Left, centre + Point{-330, -200});
    showCoins();
    add(Sprite::create("lotterySlot.png"), centre + Point{-60, -200})->setRotation(90);

    // Button and lever share this one action.
    const auto pull = [this] { toLottery(); };
    MyPriorityMenu* menu = add(MyPriorityMenu::create(TouchPriority::Confirm), centre, 1);
    drawButton_ = menu->add(createButton({"lotteryButton.png", "lotteryButtonP.png"}, pull), {200, -200});
    // The close cross is among them, so it can't close the panel in the middle of a draw.
    controls_ = {drawButton_, menu->add(SpriteMenuItem::create(createLever(false), createLever(true), pull), {385, 20}),
                 menu->add(createCloseCross(StartScene::cancelTipDialog), {335, 283})};
    menu->addShield();
    // Also starts the button's blinking, and so has to come after drawButton_ and controls_ are
    // filled.
    setBusy(false);
    if (guided) {
      guide_ = add(createGuideArrow(centre + Point{200, -155}, 0, "点击开始摇奖", centre + Point{200, -85}), {}, 2);
    }
  }

  void toStopLottery(const LotteryResultBean& outcome) {
    // Reads and clears the flag in one step, so a repeated reply, or one nobody waits for, does
    // nothing.
    if (!std::exchange(awaitsOutcome_, false)) return;
    // The outcome is captured by value because the reels call back later, when the caller's
    // reference may no longer be valid.
    reels_->stopAt(outcome.result, [this, outcome] {
      setBusy(false);
      scene_->addChild(createPrizeDialog(outcome), kPanelZ);
    });
  }

  // The server has refused the draw, and so has taken no coin.
  void abandon() {
    // The same flag guards the coin: it comes back once for each draw taken, however many refusals
    // arrive.
    if (!std::exchange(awaitsOutcome_, false)) return;
    reels_->abandon();
    ++coins_;
    showCoins();
    setBusy(false);
  }

 private:
  void addReels(const std::vector<std::string>& icons) {
    constexpr Size kSize = LotteryScrollView::kSize;
    // Nearer the title than the coins: below them is the row of coin, slot and draw button.
    const Point corner = winCenter() + Point{-440, -74};
    add(Sprite::create("ui/lotteryScrollBack.png"), corner + kSize.center())->stretchTo(kSize);
    reels_ = LotteryScrollView::create(icons, TouchPriority::Prize, corner);
    addChild(reels_);
    for (const bool top : {false, true}) {
      // The corner is the bottom left of the reels, so the top edge lies one height above it. Both
      // edges use the same pictures, mirrored.
      const Point edge = corner + Point{0, top ? kSize.height : 0};
      Sprite* shadow = addAnchored(Sprite::create("ui/lotteryScrollBottomShadow.png"), {0, top}, edge);
      shadow->setFlipY(!top);
      shadow->stretchTo({kSize.width, shadow->getHeight()});
      // The window holds three reels side by side, 255 apart; the dividers below stand at the two
      // inner borders.
      for (const int x : {0, 255, 510}) {
        addAnchored(Sprite::create("lotteryScrollBottom.png"), {0, !top}, edge + Point{x - 2, 0})->setFlipY(top);
      }
    }
    for (const int x : {255, 510})
      add(Sprite::create("ui/lotteryScrollFenge.png"), corner + Point{x, kSize.height / 2});
  }

  void showCoins() { coinLabel_->setString(strf("剩余%d枚", coins_)); }

  void setBusy(bool busy) {
    for (MenuItem* control : controls_) control->setEnabled(!busy);
    Node* face = drawButton_->getNormalImage();
    // Keeps blinks from piling up when this is called twice with false, and ends the blink when a
    // draw begins.
    face->stopAllActions();
    if (busy) return;
    face->runAction(TQRepeatForever::create(
        Animate::create({{SpriteFrame::named("lotteryButton.png"), SpriteFrame::named("lotteryButtonP.png")}, 0.5F})));
  }

  void toLottery() {
    if (coins_ <= 0) {
      // Holds the scene and not the panel, which removes itself below and is gone by the time the
      // player answers.
      const auto toShop = [scene = scene_] { scene->toShopCallBack(); };
      scene_->addChild(
          MyUtil::getCommonTipDialog("剩余抽奖硬币不足，是否去商城购买？", toShop, MyUtil::TipType::ToShop), kPanelZ);
      return removeFromParent();
    }
    // Taken before the server has answered, so that the count shown is right at once; abandon puts
    // it back after a refusal.
    --coins_;
    showCoins();
    add(Label::create("-1枚硬币", 25, kCoinColor), coinLabel_->getBoundingBox().center() + Point{0, 40})
        ->runAction(act::spawn({act::moveBy(1, {0, 50}), TQFadeOutAndRemoveWhenStop::create(1)}));
    // Null when the draw is not guided, and again once the arrow has gone after the first pull.
    if (guide_) guide_->removeFromParent();

    setBusy(true);
    Audio::playEffect("sounds/sfx_lotteryBegin.mp3");
    reels_->spin();
    // Set before the request goes out, so that no reply can find it still false.
    awaitsOutcome_ = true;
    MyHttpConnection::getInstance()->sendGetLotteryResult();
  }

  StartScene* scene_;
  int coins_;
  bool awaitsOutcome_ = false;
  Ref<LotteryScrollView> reels_;
  Ref<Label> coinLabel_;
  Ref<SpriteMenuItem> drawButton_;
  std::vector<Ref<MenuItem>> controls_;
  // Weak, as the arrow belongs to the node tree and may go before the panel does.
  Weak<Node> guide_;
};

}  // namespace

namespace Lottery {

// A player at level 6 gets the notice and no request is sent; from level 7 on the offer is
// fetched.
void toDisplayLotteryCallBackWait(StartScene* scene) {
  if (MyGameInfo::getInstance()->getLevel() < kLotteryLevel) {
    return scene->addChild(MyUtil::getNolvDialog("抽奖", kLotteryLevel), 2);
  }
  scene->showWait("正在加载抽奖信息");
  MyHttpConnection::getInstance()->sendGetLottery();
}

void toDisplayLotteryCallBack(StartScene* scene, const LotteryBean& offer) {
  scene->removeWaitMenu();
  // The offer's own sheets are added before the panel is made, which shows the icons named in the
  // same offer.
  for (const std::string& sheet : offer.textures) MyUtil::addTexture(sheet);
  // A panel still open is replaced, so the tag leads later replies to the new one.
  scene->removeChildByTag(kPanelTag);
  scene->cancelAllDialog();
  scene->dismissBuildingAllTransition();
  // The sheet is noted for later clean-up only if it has loaded.
  if (TQUtil::loadResourceUtilSucc("ui", "lottery.plist", "lottery.png")) {
    GarbageResourceCollection::getInstance()->addGarbage("ui/lottery.plist", "ui/lottery.png");
  }

  const bool guided = QuestManager::getInstance()->findGuide(QuestRecord::Kind::Lottery);
  growIn(scene->add(make<LotteryPanel>(scene, offer, guided), {}, kPanelZ, kPanelTag));
}

void toStopLottery(StartScene* scene, const LotteryResultBean& outcome) {
  if (auto* panel = scene->getChildByTag<LotteryPanel>(kPanelTag)) panel->toStopLottery(outcome);
}

// Ties each request to its two outcomes. A failed offer only ends the wait with a tip, since no
// panel has been opened for it.
void addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  routes.onSuccess(GameData, "beginLottery", [](StartScene* scene, const TQMessage& reply) {
    toDisplayLotteryCallBack(scene, MyJsonUtil::parseLotteryBean(reply.detail));
  });
  routes.onFailure(GameData, "beginLottery", endWaitWithTip);
  routes.onSuccess(GameData, "lotteryResult", [](StartScene* scene, const TQMessage& reply) {
    toStopLottery(scene, MyJsonUtil::parseLotteryResultBean(reply.detail));
  });
  routes.onFailure(GameData, "lotteryResult", [](StartScene* scene, const TQMessage& reply) {
    // The panel may have gone by now; the tip with the server's message is shown either way.
    if (auto* panel = scene->getChildByTag<LotteryPanel>(kPanelTag)) panel->abandon();
    scene->showTip(reply.msg);
  });
}

}  // namespace Lottery
