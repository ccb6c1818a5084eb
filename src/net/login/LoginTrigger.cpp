/*
 * Takes the messages of a login and moves the scene on step by step. A platform result that is an
 * account id is stored and sent to the game server once the scene has connected. The server's
 * reply then either enters the game or is refused with a tip and a disconnect. In between, the
 * server may push a request for an invitation code, which opens the dialog. The trigger holds the
 * scene weakly and keeps no other state.
 */
#include "net/login/LoginTrigger.h"

#include "data/replies/SessionReplies.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Settings.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/TQMessage.h"
#include "net/AccountKeys.h"
#include "net/PushTrigger.h"
#include "net/ServerScene.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "net/ownaccount/OwnAccount.h"
#include "shell/bridge/LumetNative.h"

LoginTrigger* LoginTrigger::create(ServerScene* scene) { return make<LoginTrigger>(scene); }

LoginTrigger::LoginTrigger(ServerScene* scene) : scene_(scene) {}

bool LoginTrigger::excuteMsg(MyBaseMessage* message) {
  // The handlers below use the scene and its current server without checking them again, so this
  // test has to come first.
  if (!scene_ || !scene_->getCurrentServer()) return false;
  if (const auto* result = as<ThirdLoginCallBackMessage>(message)) onPlatformResult(result->userId);

  const auto* reply = as<TQMessage>(message);
  if (!reply) return false;
  // This is the server's push that asks for a code. The reply to a code that was sent has the same
  // command name but arrives as a UserReply.
  if (reply->is(MessageType::OtherPush, "fillinInvitationCode")) {
    scene_->stopWaiting();
    scene_->displayInvite(reply->msg);
  } else if (reply->type == MessageType::UserReply) {
    onUserReply(*reply);
  }
  return false;
}

// The text is either one of three fixed words or the account id itself, so the words must be
// sorted out before it is used as an id.
void LoginTrigger::onPlatformResult(const std::string& result) {
  if (result == "error") return scene_->stopWaiting("登陆失败，请检测网络，\n账户和密码是否正确");
  if (result == "exit") return scene_->stopWaiting("取消登陆，请注册账号");
  if (result == "cancel") return scene_->stopWaiting();
  if (result.empty()) return;

  // The lambda holds copies of the id and the server's id, so it depends neither on the message
  // nor on the server chosen when it runs.
  scene_->connect([result, serverId = scene_->getCurrentServer()->serverId] {
    Settings::setString(AccountKeys::accountId(serverId), result);
    MyHttpConnection::getInstance()->commonThirdRegisterOrLogin(result, false);
  });
}

void LoginTrigger::onUserReply(const TQMessage& reply) {
  if (reply.cmd == "commonThirdRegisterOrLogin") {
    reply.succ ? onPlatformAccountAccepted(reply) : onRefused(reply);
  } else if (reply.cmd == "login" || reply.cmd == "loginNoRegister" || reply.cmd == "register") {
    // Runs for refused replies too, and before the branch, so the chat address is read after the
    // reply has been remembered.
    scene_->getOwnAccount().remember(reply);
    reply.succ ? enterGame(reply, OwnAccount::getCacheChatServerUrl()) : onRefused(reply);
  } else if (reply.cmd == "fillinInvitationCode" && !reply.succ) {
    // Only a refusal is handled here; after an accepted code the wait goes on.
    scene_->stopWaiting(reply.msg, 11);
  }
}

void LoginTrigger::onPlatformAccountAccepted(const TQMessage& reply) {
  const SeverInfoBean& server = *scene_->getCurrentServer();
  // On success `msg` holds the nickname. createNicknameLine reads it back under this key.
  Settings::setString(AccountKeys::nickname(server.serverId), reply.msg);
  CrashReport::getInstance()->setUserInfo(reply.msg);
  CrashReport::getInstance()->leaveBreadcrumb("login successed");
  enterGame(reply, server.chatServerUrl);
}

void LoginTrigger::enterGame(const TQMessage& reply, const std::string& chatAddress) {
  MyJsonUtil::parseLoginInfo(reply.detail);
  // The result is kept per user id, so one account does not send what another owes. It goes out
  // here because the login has just been accepted.
  const std::string owed = Settings::getString(AccountKeys::owedBattleResult(LumetNative::userId()));
  if (!owed.empty()) MyHttpConnection::getInstance()->sendCmdText(owed);
  scene_->toStartScene();
  TQChatHandler::getInstance()->startChat(chatAddress);
}

void LoginTrigger::onRefused(const TQMessage& reply) {
  scene_->stopWaiting();
  scene_->showTip(reply.msg);
  // The reason is set before the disconnect is sent, so it is already in place when the connection
  // ends.
  PushTrigger::getInstance()->disconnectReason = DisconnectReason::LoginFailed;
  MyHttpConnection::getInstance()->sendDisconnect();
}
