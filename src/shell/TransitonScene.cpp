#include "shell/TransitonScene.h"

#include "alliance/UnionChallenge.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Overlays.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "net/ChatUtil.h"
#include "net/PushTrigger.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/resources/GarbageResourceCollection.h"
#include "shell/resources/ResourceUtil.h"
#include "shell/transition/Targets.h"
#include "shell/transition/TransitionTrigger.h"

namespace {

// Textures that scenes load by file name, so that no sheet releases them.
// clang-format off
constexpr const char* kLoneTextures[] = {
    "ui/levelBarUp.png", "ui/BarDown.png", "ui/xuetiao.png",
    "publish/unionEmblem.png", "publish/ui.png", "publish/avatar.png", "publish/GUI/labelatlasimg.png",  // not an asset
    "publish/share0.png", "publish/share1.png", "publish/share2.png", "publish/share3.png",              // not an asset
};
// clang-format on

// Longer than any target takes on a working network, short enough that a player still waits for it. After it the
// transition gives up: a server that never answers or a reply that cannot be read would otherwise leave the wait
// screen up for good. It counts from when the bus has delivered what it held when the scene entered, since the
// target's replies come behind that: a healthy server may leave 25 s of it.
constexpr float kPatienceSeconds = 20;

// The home scene's own reload, which finds no map to save here.
void reloadHome() {
  logDebug("---StartScene::toRefreshStartScene()被调用---");
  playClick();
  Audio::stopMusic();
  MyGameInfo::getInstance()->enemyOil = MyGameInfo::getInstance()->enemyIron = 0;
  TransitonScene::switchTo(SceneCode::Home);
}

// Where the home base itself did not come, asking for it again would end on the same tip for as long as the server
// fails it: the way on is the login scene, from which the player logs in again or picks another server. The
// connection goes first, and quietly: the login scene takes one left open as another account's and ends the game, and
// a reconnect, under way or due, would log in behind it.
void backToLogin() {
  playClick();
  auto* server = MyHttpConnection::getInstance();
  server->abandonConnect();
  PushTrigger::getInstance()->disconnectReason = DisconnectReason::LoginFailed;
  if (MyHttpConnection::isConn()) server->channel().cut();
  TransitonScene::switchTo(SceneCode::Login);
}

// Gives the back key to the way back, once there is one.
class BackKeyLayer : public Layer {
 public:
  explicit BackKeyLayer(TransitonScene* scene) : scene_(scene) { setKeysEnabled(true); }

  void onBackKey() override {
    if (scene_ && scene_->isAbandoned()) scene_->leave();
  }

 private:
  Weak<TransitonScene> scene_;
};

}  // namespace

TransitonScene* TransitonScene::create(int code, Payload payload) {
  return make<TransitonScene>(code, std::move(payload));
}

void TransitonScene::switchTo(int code, Payload payload) {
  Director::getInstance()->replaceScene(create(code, std::move(payload)), kFadeSeconds);
}

TransitonScene::TransitonScene(int code, Payload payload)
    : code_(code), target_(TransitionTarget::find(code)), payload_(std::move(payload)) {
  ChatUtil::getInstance()->quickHideChatUI();
  trigger_.reset(TransitionTrigger::create(this));
  if (code == SceneCode::Login) ChatUtil::getInstance()->clean();

  addChild(ColorLayer::create(Color::Black));
  tip_ = addAnchored(Sprite::create("ui/transitionTip.png"), Anchor::Bottom, {winSize().width / 2, 50});
  tip_->setOpacity(0);
  tip_->runAction(act::sequence({act::delay(0.5F), act::fadeIn(0.1F)}));
  addChild(MyUtil::getWaitLayer("努力加载中"));
  addChild(make<BackKeyLayer>(this));
}

TransitonScene::~TransitonScene() { logDebug("transitonScene has release"); }

void TransitonScene::onEnterTransitionFinished() {
  TQBaseScene::onEnterTransitionFinished();
  scheduleOnce(&TransitonScene::toChangeSceneWait, 0.3F);
  backlog_ = MyMessageManage::getInstance()->posted();
  schedule(&TransitonScene::awaitBacklog);
}

void TransitonScene::showNetworkTip() {
  if (gaveUp_) return;
  abandoned_ = true;
  // Nothing is loading any more.
  removeChildByTag(DialogTag::kWait);
  addChild(MyUtil::getCommonTipDialog("你的网络不给力啊~!", guarded(this, &TransitonScene::leave)), 10);
}

void TransitonScene::leave() {
  if (gaveUp_ && code_ == SceneCode::Home) return backToLogin();
  reloadHome();
}

void TransitonScene::awaitBacklog() {
  if (!MyMessageManage::getInstance()->hasLeft(backlog_)) return;
  unschedule(&TransitonScene::awaitBacklog);
  scheduleOnce(&TransitonScene::giveUp, kPatienceSeconds);
}

void TransitonScene::giveUp() {
  if (abandoned_) return;
  logWarning("the scene of code %d has not come in %g s", code_, kPatienceSeconds);
  endWaiting();
}

void TransitonScene::endWaiting() {
  unschedule(&TransitonScene::awaitBacklog);
  unschedule(&TransitonScene::giveUp);
  showNetworkTip();
  gaveUp_ = true;
}

void TransitonScene::toChangeSceneWait() {
  auto* garbage = GarbageResourceCollection::getInstance();
  for (const char* texture : kLoneTextures) garbage->addGarbage(texture);
  garbage->GarbageCollection();
  TQUtil::releaseAllUnusedResource();
  // The purge stops every action, and it comes just as the tip is due.
  tip_->runAction(act::fadeTo(0.1F, 255));
  UnionChallenge::clean();
  scheduleOnce(&TransitonScene::toChangeScene, 0.5F);
}

void TransitonScene::toChangeScene() {
  logDebug("%s->toSceneTag: %d", "toChangeScene", code_);
  if (!target_ || abandoned_) return;
  if (target_->request) {
    requested_ = payload_;
    target_->request(std::exchange(payload_, {}));
  }
  if (!target_->sheets) return showTarget();
  scheduleOnce(&TransitonScene::loadSheets, 0);
}

bool TransitonScene::requestAgain() {
  if (!requested_ || abandoned_ || (arrived_ & target_->awaited) == target_->awaited) return false;
  target_->request(*requested_);
  return true;
}

void TransitonScene::loadSheets() {
  target_->sheets->queue();
  ResourceUtil::getInstance()->loadResourceFrameByFrame(this, guarded(this, &TransitonScene::isLoadResourceCallback));
  schedule(&TransitonScene::waitForTarget);
}

void TransitonScene::waitForTarget() {
  if (!sheetsLoaded_ || (arrived_ & target_->awaited) != target_->awaited) return;
  unschedule(&TransitonScene::waitForTarget);
  scheduleOnce(&TransitonScene::showTarget, 0.5F);
}

void TransitonScene::showTarget() {
  if (abandoned_) return;
  const auto* text = std::get_if<std::string>(&payload_);
  const auto [scene, fades] = target_->build(text ? *text : std::string());
  if (!scene) {
    // All that it waited for has come, and nothing more will.
    logWarning("the scene of code %d cannot be built from what came", code_);
    return endWaiting();
  }
  unschedule(&TransitonScene::awaitBacklog);
  unschedule(&TransitonScene::giveUp);
  Director::getInstance()->replaceScene(scene, fades ? kFadeSeconds : 0);
}
