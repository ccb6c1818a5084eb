#include "shell/TransitonScene.h"

#include "alliance/UnionChallenge.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/dialogs/Overlays.h"
#include "framework/util/TQUtil.h"
#include "net/ChatUtil.h"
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
}

TransitonScene::~TransitonScene() { logDebug("transitonScene has release"); }

void TransitonScene::onEnterTransitionFinished() {
  TQBaseScene::onEnterTransitionFinished();
  scheduleOnce(&TransitonScene::toChangeSceneWait, 0.3F);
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
  if (scene) Director::getInstance()->replaceScene(scene, fades ? kFadeSeconds : 0);
}
