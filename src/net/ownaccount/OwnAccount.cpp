/*
 * Carries out registration, login and fast entry for the own account, from the stored credentials
 * to the request. Each entry sets user_, checks that the server is open, connects, and sends its
 * request only once connected. The answer comes back through remember, which stores the account if
 * it succeeded and clears user_ in any case. Account names, nicknames and passwords are kept per
 * server.
 */
#include "net/ownaccount/OwnAccount.h"

#include "data/rules/Names.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Overlays.h"
#include "framework/util/TQUtil.h"
#include "net/AccountKeys.h"
#include "net/ServerScene.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/HostClasses.h"
#include "shell/bridge/LumetNative.h"

namespace {

constexpr char kChatUrlKey[] = "chatUrl";
constexpr char kShortMaintenanceTip[] = "服务器正在维护,详\n情请关注官方公告";
constexpr float kWaitSeconds = 0.5F;

// Server 12 gives "s12_password", so accounts on different servers do not overwrite each other.
std::string passwordKey(int serverId) { return strf("s%d_password", serverId); }

void storePassword(int serverId, const std::string& password) {
  hostClass(HostClass::kUtil).call("storeCredential", {passwordKey(serverId), password});
}

// Gives an empty text when the host call fails or its answer is not a string, so callers cannot
// tell these from an empty password.
std::string loadPassword(int serverId) {
  const HostValue stored =
      hostClass(HostClass::kUtil).call("loadCredential", {passwordKey(serverId)}).value_or(HostValue());
  return std::holds_alternative<std::string>(stored) ? std::get<std::string>(stored) : "";
}

bool isWord(std::string_view text, size_t shortest) {
  return TQUtil::checkWordandNum(text) && text.size() >= shortest && text.size() <= 11;
}

}  // namespace

std::string OwnAccount::getCacheChatServerUrl() { return Settings::getString(kChatUrlKey); }

// The order decides which tip is shown, as the first fault ends the search. Sizes are bytes: a
// Chinese character takes three in UTF-8, so 18 bytes hold 6 of them and 120 hold 40, while plain
// letters may fill the whole number.
std::string_view OwnAccount::findFault(const UserBean& user, std::string_view passwordAgain) {
  if (!isWord(user.movraId, 4)) return "请输入正确的账号\n4-11个英文或数字";
  if (!isWord(user.password, 6)) return "请输入正确的密码\n6-11个英文或数字";
  if (user.password != passwordAgain) return "两次密码输入不一致";
  if (!TQUtil::isDigit(user.qq)) return "QQ只能输入数字";
  if (user.nickname.empty() || user.nickname.size() > 18) return "昵称请在6字以内";
  if (Names::hasControlCharacter(user.nickname)) return Names::kNicknameWithControls;
  if (user.signature.size() > 120) return "签名档请在40字以内";
  return {};
}

OwnAccount::OwnAccount(ServerScene* scene) : scene_(scene) {}

void OwnAccount::connect(std::string_view maintenanceTip, Callback onConnected) {
  // When the check fails, onConnected is never called and no request goes out.
  if (!scene_->checkServerIsOpen(maintenanceTip)) return;
  // The scene owns this, and calls back only while it lives.
  scene_->connect([this, onConnected = std::move(onConnected)] {
    Settings::setString(kChatUrlKey, scene_->getCurrentServer()->chatServerUrl);
    onConnected();
  });
}

void OwnAccount::registerGameWait(UserBean user) {
  user_ = std::move(user);
  user_.avatar = "avatar.png";
  scene_->addChild(MyUtil::getWaitLayer("正在注册账号"), 15);
  scene_->scheduleOnce("registerGame", kWaitSeconds, [this] {
    connect(kShortMaintenanceTip, [this] { MyHttpConnection::getInstance()->sendRegister(user_); });
  });
}

void OwnAccount::loginEnterGameWait(UserBean user) {
  user_ = std::move(user);
  scene_->addChild(MyUtil::getWaitLayer("正在登陆账号"), 15);
  scene_->scheduleOnce("loginEnterGame", kWaitSeconds, [this] {
    connect(ServerScene::kMaintenanceTip, [this] { MyHttpConnection::getInstance()->sendLogin(user_, false); });
  });
}

void OwnAccount::fastEnterGame() {
  // The empty user_ tells remember that no account was typed, so what is stored for this server
  // stays as it is.
  user_ = {};
  connect(kShortMaintenanceTip, [this] {
    const int serverId = scene_->getCurrentServer()->serverId;
    const std::string account = Settings::getString(AccountKeys::accountId(serverId));
    if (account.empty()) return MyHttpConnection::getInstance()->sendFastEnterGame(false);
    MyHttpConnection::getInstance()->sendLogin({.movraId = account, .password = loadPassword(serverId)}, false);
  });
}

void OwnAccount::remember(const TQMessage& reply) {
  if (reply.succ) {
    // A registration's nickname is taken from what was sent; for other replies the message text is
    // the nickname.
    const std::string& nickname = reply.cmd == "register" ? user_.nickname : reply.msg;
    Settings::setString(AccountKeys::nickname(scene_->getCurrentServer()->serverId), nickname);
    if (!user_.movraId.empty()) storeAccount();
    if (const std::string& who = reply.cmd == "login" ? user_.movraId : nickname; !who.empty()) {
      CrashReport::getInstance()->setUserInfo(who);
    }
  }
  // Also after a failure, so the typed password does not linger in memory. It must come last,
  // since storeAccount reads user_.
  user_ = {};
}

void OwnAccount::storeAccount() {
  const int serverId = scene_->getCurrentServer()->serverId;
  Settings::setString(AccountKeys::accountId(serverId), user_.movraId);
  storePassword(serverId, user_.password);
}

void OwnAccount::updateGame() {
  LumetNative::toUpdateGame();
  scene_->exitGameByForced();
}
