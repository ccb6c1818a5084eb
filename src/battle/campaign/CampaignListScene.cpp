/*
 * Shows a page of bases to attack and lets the player leaf through the list. The paging buttons
 * move the position kept in MyGameInfo and ask the server for that part; the answer reaches
 * onReply through the trigger, which sets the two end-of-list flags and rebuilds the page. Cards
 * and buttons hang on one page node, so a rebuild replaces them together.
 */
#include "battle/CampaignListScene.h"

#include "data/MyGameInfo.h"
#include "data/replies/BaseReplies.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Buttons.h"
#include "net/ChatUtil.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"

namespace {

constexpr char kBackground[] = "ui/area2.jpg";
constexpr int kPageSize = BattleSelectScene::kTargetsShown;

class CampaignListTrigger : public MyBaseTrigger {
 public:
  explicit CampaignListTrigger(CampaignListScene* scene) : scene_(scene) {}

  bool excuteMsg(MyBaseMessage* message) override {
    const auto* reply = as<TQMessage>(message);
    if (scene_ && reply && reply->type == MessageType::GameData) scene_->onReply(*reply);
    // False lets the message go on to other triggers, whether or not the scene used it.
    return false;
  }

 private:
  // Weak because the scene holds this trigger; an owning reference back would keep both alive.
  Weak<CampaignListScene> scene_;
};

}  // namespace

CampaignListScene* CampaignListScene::create(std::vector<BaseInfoBean> bases, int sceneCode) {
  logDebug("CampaignListScene::create type : %d", sceneCode);
  auto* scene = make<CampaignListScene>(sceneCode);
  scene->refreshUI(std::move(bases));
  ChatUtil::getInstance()->addChatUI(scene);
  return scene;
}

CampaignListScene::CampaignListScene(int sceneCode) : sceneCode_(sceneCode) {
  trigger_.reset(make<CampaignListTrigger>(this));
}

CampaignListScene::~CampaignListScene() { CampaignListScene::releaseResource(); }

void CampaignListScene::releaseResource() { TextureCache::getInstance()->remove(kBackground); }

void CampaignListScene::onReply(const TQMessage& reply) {
  logDebug("cmd:%s", reply.cmd);
  if (reply.cmd == "getAttackWarList") {
    // An ordinary list brings both paging buttons back.
    noNextPage_ = noPrevPage_ = false;
  } else if (reply.cmd == "maxLevel") {
    // turnPage moved the position on before asking, so the step is taken back when there is no
    // further page. The exchange does this once: a second "maxLevel" in a row finds the flag set
    // and leaves the position alone.
    if (!std::exchange(noNextPage_, true)) MyGameInfo::getInstance()->campaignPage -= kPageSize;
  } else if (reply.cmd == "minLevel") {
    noPrevPage_ = true;
  } else {
    return;
  }
  refreshUI(MyJsonUtil::parseReadyNativeInfo(reply.detail));
}

void CampaignListScene::refreshUI(std::vector<BaseInfoBean> bases) {
  if (page_) page_->removeFromParent();
  page_ = add(Node::create(), {});
  page_->add(Sprite::create(kBackground), winCenter());

  addCards(*page_, std::move(bases), sceneCode_);

  Menu* buttons = page_->add(Menu::create(), {}, kButtonsZ);
  buttons->add(createGreyingButton("backToBuild.png", [this] { toHomeCallBack(); }), {100, 200});
  if (sceneCode_ != SceneCode::Attack) return;
  if (!noNextPage_) {
    buttons->add(createButton({"nextPageButton.png", "nextPageButtonP.png"}, [] { turnPage(1); }),
                 {winSize().width - 100, 100});
  }
  if (!noPrevPage_)
    buttons->add(createButton({"prePageButton.png", "prePageButtonP.png"}, [] { turnPage(-1); }), {100, 100});
}

void CampaignListScene::turnPage(int pages) {
  // The position counts targets, not pages, so turnPage(1) adds kPageSize. It is stored before the
  // request goes out, and the new value is what gets sent.
  MyHttpConnection::getInstance()->sendGetAttackWarList(MyGameInfo::getInstance()->campaignPage += pages * kPageSize);
}
