#include "net/push/Disconnects.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Overlays.h"
#include "home/StartScene.h"
#include "net/AccountKeys.h"
#include "net/PushTrigger.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

MyHttpConnection& server() { return *MyHttpConnection::getInstance(); }

void leaveChat() { TQChatHandler::getInstance()->sendDisconnect(); }

constexpr char kLoginDue[] = "backToLogin";
constexpr char kReconnectDue[] = "reconnect";
constexpr char kSteady[] = "steadyConnection";

// A server that drops each connection soon after it is made would be called again at once, for ever: each connection
// that ends within kSteadySeconds of its reconnect doubles the wait before the next one, from kFirstWait up to
// kLongestWait. The first reconnect is at once, and so is any after a connection that held.
constexpr float kSteadySeconds = 30;
constexpr float kFirstWait = 1;
constexpr float kLongestWait = 30;

constexpr int kWaitZ = 1000;  // over every dialog

struct Pacing {
  float wait = 0;         // before the next reconnect
  Weak<Node> connecting;  // the wait layer while a reconnect's connect is under way
};

Pacing& pacing() { return *singleton<Pacing>(); }

// The player waits while the connect is under way, as for any reply: what the scene sent meanwhile would be lost.
// A scene change brings its own wait screen.
void showConnecting() {
  auto* scene = TQBaseScene::entered();
  if (!scene || as<TransitonScene>(scene) || scene->getChildByTag(DialogTag::kWait)) return;
  pacing().connecting = scene->add(MyUtil::getWaitLayer("努力加载中"), {}, kWaitZ);
}

void hideConnecting() {
  if (const Ref<Node> layer = std::exchange(pacing().connecting, {}).get()) layer->removeFromParent();
}

void resetPacing() {
  server().unschedule(kSteady);
  server().unschedule(kReconnectDue);
  pacing().wait = 0;
  server().abandonConnect();
  hideConnecting();
}

// During a scene change the login waits until the new scene has entered: that scene would wait for ever for replies
// on the closed connection.
void backToLogin(int code, const TransitonScene::Payload& notice) {
  const auto leave = [code, notice](float /*elapsed*/) {
    if (!TQBaseScene::entered()) return;
    server().unschedule(kLoginDue);
    Director::getInstance()->replaceScene(TransitonScene::create(code, notice));
  };
  server().unschedule(kLoginDue);
  resetPacing();
  if (TQBaseScene::entered()) return leave(0);
  server().schedule(kLoginDue, 0, leave);
}

void logInAgain() {
  const std::string account = Settings::getString(AccountKeys::accountId(LumetNative::serverId()), "0");
  if (account == "0") return logDebug("userId,%s", account);
  server().commonThirdRegisterOrLogin(account, true);
}

void restartChat() {
  auto* chat = TQChatHandler::getInstance();
  const std::string address = chat->getCacheChatServerUrl();
  if (!TQChatHandler::isConn() && !chat->isConnecting() && !address.empty()) chat->startChat(address);
}

void resume(bool reloadHome);

void reconnect(bool reloadHome) {
  showConnecting();
  server().initSocket(server().getCacheHostUrl(), LumetNative::serverId(), [reloadHome](bool connected) {
    hideConnecting();
    if (connected) return resume(reloadHome);
    backToLogin(SceneCode::Login, "与服务器连接已断开");
    leaveChat();
  });
}

void resume(bool reloadHome) {
  server().scheduleOnce(kSteady, kSteadySeconds, [](float /*elapsed*/) { pacing().wait = 0; });
  logInAgain();
  auto* transition = as<TransitonScene>(runningScene());
  if (reloadHome) {
    TransitonScene::switchTo(SceneCode::Home);
  } else if (transition && transition->isAbandoned()) {
    // Its target will not be built, so nothing is asked for it; the tip's button leads on.
  } else if (!transition || !transition->requestAgain()) {
    server().sendCacheCmd();
    // A reply that was on its way died with the connection, and nothing else would end the wait for it.
    if (Scene* scene = runningScene(); scene && !transition) scene->removeChildByTag(DialogTag::kWait);
  }
  restartChat();
}

void showExitWarning(int code) {
  auto* player = MyGameInfo::getInstance();
  logDebug("uMsg->getMsg():%s", player->exitWarning);
  backToLogin(code, player->exitWarning);
  player->resetExitWarning();
  leaveChat();
}

void logOut(const std::string& warning, DisconnectReason reason) {
  server().sendDisconnect();
  leaveChat();
  MyGameInfo::getInstance()->exitWarning = warning;
  PushTrigger::getInstance()->disconnectReason = reason;
  server().sendCacheCmd();
}

// By the reason as it stands now, which may have changed while a reconnect waited.
void actOnLoss() {
  DisconnectReason& reason = PushTrigger::getInstance()->disconnectReason;
  switch (reason) {
    case DisconnectReason::Unexpected: reconnect(false); break;
    // A connection that outlived the pause says nothing about the home base once the player has left it.
    case DisconnectReason::Paused: reconnect(StartScene::running() != nullptr); break;
    case DisconnectReason::Logout: backToLogin(SceneCode::Login, {}); break;
    case DisconnectReason::LoginElsewhere:
      backToLogin(SceneCode::Login, "账号在另一台设备\n上登陆,您逼迫下线");
      leaveChat();
      break;
    case DisconnectReason::OrderedOut: showExitWarning(SceneCode::Login); break;
    case DisconnectReason::OrderedToUpdate: showExitWarning(SceneCode::LoginThenExit); break;
    // The login scene is showing the refusal; only its next success changes the reason.
    case DisconnectReason::LoginFailed: return;
  }
  reason = DisconnectReason::Unexpected;
}

}  // namespace

void Disconnects::onConnectionLost() {
  using enum DisconnectReason;
  if (const auto reason = PushTrigger::getInstance()->disconnectReason; reason != Unexpected && reason != Paused) {
    return actOnLoss();
  }
  server().unschedule(kSteady);
  const float wait = std::exchange(pacing().wait, std::clamp(pacing().wait * 2, kFirstWait, kLongestWait));
  if (wait <= 0) return actOnLoss();
  logInfo("reconnecting in %g s", wait);
  server().scheduleOnce(kReconnectDue, wait, [](float /*elapsed*/) { actOnLoss(); });
}

void Disconnects::onLogout() {
  // Else the server closes the connection, and its loss leads to the login scene.
  if (!MyHttpConnection::isConn()) actOnLoss();
}

void Disconnects::stopReconnecting() { resetPacing(); }

void Disconnects::obeyExit(const std::string& warning) { logOut(warning, DisconnectReason::OrderedOut); }

void Disconnects::obeyUpdate(const std::string& warning) {
  logOut(warning, DisconnectReason::OrderedToUpdate);
  logDebug("deleteSoFile------------");
  LumetNative::deleteSoFile();
}
