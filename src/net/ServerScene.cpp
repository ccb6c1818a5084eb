/*
 * Picks the current server, runs a login against a time limit and ends in the home scene, a new
 * login scene or the end of the game. `myInit` reads the server list once, and `current_` then
 * points into it for the scene's life. A login goes through `toLogin` or `connect`. The timer
 * `giveUpLogin` runs from `connect` or `awaitAnswer` until `stopWaiting` or `toStartScene` cancels
 * it. Before this scene cuts a connection it records the reason in PushTrigger, which decides by
 * it what follows.
 */
#include "net/ServerScene.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/replies/SessionReplies.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "net/AccountKeys.h"
#include "net/PushTrigger.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "net/login/InviteDialog.h"
#include "net/login/LoginTrigger.h"
#include "net/ownaccount/OwnAccount.h"
#include "net/push/Disconnects.h"
#include "progression/QuestManager.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

// What all login scenes share. The plain form's own screens are in login/PlainTitle.cpp.

namespace {

constexpr int kServerPanelTag = 16;
constexpr char kSheet[] = "ui/server.plist";
constexpr char kSheetTexture[] = "ui/server.pvr.ccz";
constexpr char kConnectionTip[] = "服务器连接异常\n请检查网络后重试";
constexpr char kNetworkTip[] = "你的网络不给力啊~!";

// The next login scene would take a connection left open for one that cannot be trusted, and end the game.
void closeUnusedConnection() {
  if (!MyHttpConnection::isConn()) return;
  // The reason has to be in place before the cut: left at Unexpected, the loss would be taken for
  // a dropped game connection.
  PushTrigger::getInstance()->disconnectReason = DisconnectReason::LoginFailed;
  MyHttpConnection::getInstance()->channel().cut();
}

}  // namespace

ServerScene* ServerScene::create() {
  // `myInit` calls the virtual `createServerPanel` and `addTitle`. From the constructor these
  // would run as ServerScene's own, whatever the derived scene, so it waits until the object is
  // whole.
  auto* scene = make<ServerScene>();
  scene->myInit();
  return scene;
}

void ServerScene::forgetAccount() {
  MyGameInfo::getInstance()->clear();
  PushTrigger::getInstance()->clear();
  QuestManager::getInstance()->clear();
}

ServerScene::~ServerScene() {
  // Named with its class because a destructor no longer reaches an override in a derived class.
  ServerScene::releaseResource();
  Audio::stopMusic();
}

void ServerScene::loadResource() { TQUtil::loadResourceUtilSucc(kSheet, kSheetTexture); }

void ServerScene::releaseResource() {
  SpriteFrameCache::getInstance()->removeSheet(kSheet);
  for (const char* texture : {"loading.jpg", "logo.png", kSheetTexture}) TextureCache::getInstance()->remove(texture);
}

void ServerScene::myInit() {
  loadResource();
  servers_ = MyJsonUtil::parseServerInfo();
  Audio::playMusic("sounds/bgm_server.mp3", true);
  // The push trigger must be the older one, and be there before the login's first push.
  PushTrigger::getInstance();
  trigger_.reset(LoginTrigger::create(this));
  // With no servers `current_` stays null and neither panel nor title is built; the one way on is
  // the tip, which ends the game.
  if (servers_.empty()) {
    return showFinalTip("连接服务器失败,\n请检测网络！", guarded(this, &ServerScene::exitGameByForced), 5);
  }

  // The stored id may be absent or belong to a server no longer listed; the last one listed then
  // steps in. With ids 1, 2, 3 and a stored 7, server 3 is chosen. The choice is not written back,
  // so 7 stays stored until `chooseServer` runs.
  const auto chosen =
      std::ranges::find(servers_, Settings::getInt(AccountKeys::kChosenServer, -1), &SeverInfoBean::serverId);
  initServerInfo(chosen == servers_.end() ? servers_.back() : *chosen);
  addTitle();
}

void ServerScene::onEnter() {
  TQBaseScene::onEnter();
  KeyDispatcher::getInstance()->add(this);
}

void ServerScene::onExit() {
  KeyDispatcher::getInstance()->remove(this);
  TQBaseScene::onExit();
}

void ServerScene::onEnterTransitionFinished() {
  TQBaseScene::onEnterTransitionFinished();
  forgetAccount();
  // Whichever way the player came here, a reconnect would log in behind this scene and take the player home unasked.
  Disconnects::stopReconnecting();
  // A connection that another account has left open is never reused.
  if (MyHttpConnection::isConn()) {
    // Confirming this tip ends the game, so no login can go out over the old connection.
    showFinalTip(kConnectionTip, guarded(this, &ServerScene::exitGameByForced));
    logDebug("连接过于危险，容易串号，所以强制退出");
  }
  if (TQChatHandler::isConn()) TQChatHandler::getInstance()->sendDisconnect();
}

void ServerScene::initServerInfo(const SeverInfoBean& server) {
  // Keeps a pointer, so `server` must be an element of `servers_`, and that vector must not be
  // changed afterwards. It is set ahead of the panel, which is built for the current server.
  current_ = &server;
  removeChildByTag(kServerPanelTag);
  addChild(createServerPanel(), 2, kServerPanelTag);
}

void ServerScene::chooseServer(const SeverInfoBean& server) {
  initServerInfo(server);
  Settings::setInt(AccountKeys::kChosenServer, server.serverId);
}

bool ServerScene::isServerKnown() const {
  // The account is stored per server. Both an empty entry and one equal to the device id, as a
  // player without an account of their own has, give false.
  const std::string account = Settings::getString(AccountKeys::accountId(current_->serverId));
  return !account.empty() && account != LumetNative::getDeviceId();
}

OwnAccount& ServerScene::getOwnAccount() {
  if (!ownAccount_) ownAccount_ = makeRef<OwnAccount>(this);
  return *ownAccount_;
}

Layer* ServerScene::openList(int z) {
  // `list_` is weak, so it does not keep a removed list alive. Removing the old one first keeps
  // two lists from lying on top of each other.
  if (list_) list_->removeFromParent();
  Audio::playEffect("sounds/sfx_popCreator.mp3");
  list_ = add(Layer::create(), {}, z);
  return list_;
}

void ServerScene::closeList(MenuItem* button, Action* move) {
  // Disabled before anything else, so that a second tap during the animation cannot start another
  // close.
  button->setEnabled(false);
  if (!list_) return;
  // The closing call removes the node that ran the action and does not look at `list_`, which may
  // refer to a newer list by then.
  list_->runAction(
      act::sequence({act::easeElasticIn(move, 1), act::call([](Node* list) { list->removeFromParent(); })}));
}

void ServerScene::showTip(std::string_view text, int z) { addChild(MyUtil::getServerTipDialog(text), z); }

void ServerScene::showFinalTip(std::string_view text, Callback onConfirm, int z) {
  addChild(MyUtil::getServerTipDialog(text, std::move(onConfirm)), z);
}

void ServerScene::stopWaiting(std::string_view tip, int z) {
  // The timer goes first: left running, it would put the bad network tip over a login that has
  // already ended for another reason.
  unschedule(&ServerScene::giveUpLogin);
  removeChildByTag(DialogTag::kWait);
  if (!tip.empty()) showTip(tip, z);
}

bool ServerScene::checkServerIsOpen(std::string_view maintenanceTip) {
  logDebug("服务器名字为：%s", current_->serverName);
  switch (current_->serverStatusId) {
    case SeverInfoBean::kMaintenance: stopWaiting(maintenanceTip); return false;
    case SeverInfoBean::kFull: stopWaiting("服务器已经爆满,\n请稍微等待或进入\n新服游玩"); return false;
    default: return true;
  }
}

void ServerScene::connect(Callback onConnected) {
  // The clock starts before the socket does, so the time spent connecting counts towards the
  // limit.
  awaitAnswer();
  // The scene may be gone when the answer comes, hence the weak reference; `alive` then holds the
  // scene until the callback is through. A connection that succeeds for a vanished scene is closed
  // at once, as nobody would log in over it.
  const auto told = [scene = Weak<ServerScene>(this), onConnected = std::move(onConnected)](bool connected) {
    const Ref<ServerScene> alive = scene.get();
    if (!alive) {
      if (connected) closeUnusedConnection();
      return;
    }
    if (!connected) return alive->stopWaiting(kConnectionTip);
    onConnected();
  };
  MyHttpConnection::getInstance()->initSocket(current_->hostUrl, current_->serverId, told);
}

void ServerScene::awaitAnswer() {
  // Cancelling first makes the full time run anew. If `connect` starts at 0 s and `awaitAnswer` is
  // called at 15 s, the login is given up at 35 s, not at 20 s.
  unschedule(&ServerScene::giveUpLogin);
  scheduleOnce(&ServerScene::giveUpLogin, kLoginPatienceSeconds);
}

void ServerScene::giveUpLogin() {
  logWarning("the server has not answered the login in %g s", kLoginPatienceSeconds);
  removeChildByTag(DialogTag::kWait);
  // Covers both stages of a login: a connect still under way is abandoned, and one already
  // established is cut with the reason LoginFailed.
  MyHttpConnection::getInstance()->abandonConnect();
  closeUnusedConnection();
  gaveUp_ = true;
  showFinalTip(kNetworkTip, guarded(this, &ServerScene::backToLogin));
}

void ServerScene::backToLogin() {
  playClick();
  TransitonScene::switchTo(SceneCode::Login);
}

void ServerScene::onBackKey() {
  // After giving up, the back key does the same as confirming the tip, instead of leaving the
  // game.
  if (gaveUp_) return backToLogin();
  keyBackClicked();
}

void ServerScene::toLogin() {
  if (checkServerIsOpen()) LumetNative::thirdAccountlogin();
}

void ServerScene::displayInvite(std::string_view text) { addChild(InviteDialog::create(this, text), 10); }

void ServerScene::toStartScene() {
  // Without this the limit could still run out during the change of scene and cut the connection
  // just logged in.
  unschedule(&ServerScene::giveUpLogin);
  // An earlier failed attempt may have left LoginFailed behind. From here on a loss is unexpected
  // unless someone sets another reason.
  PushTrigger::getInstance()->disconnectReason = DisconnectReason::Unexpected;
  TransitonScene::switchTo(SceneCode::Home, "true");
}

void ServerScene::exitGameByForced() { Director::getInstance()->end(); }

void ServerScene::keyBackClicked() {
  logDebug("ServerScene::keyBackClicked");
  exitGameByForced();
}
