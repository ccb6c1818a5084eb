// The commands of the account, mail, the shop, rewards and quests.

#include "framework/util/NTPTime.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/UserBean.h"
#include "net/wire/BuildSettings.h"
#include "net/wire/JsonWriter.h"
#include "shell/bridge/LumetNative.h"

namespace {

// What the four ways of logging in have in common, each in an order of its own.
JsonObject password() { return {{"pwd", wire::clientPassword()}}; }
// Three of the four logins build their command by chained merges of these small objects;
// sendRegister also merges a literal one. A member added here therefore reaches each command that
// merges the helper.
JsonObject device() { return {{"deviceId", LumetNative::getDeviceId()}}; }
JsonObject edition() { return {{"movraChannel", LumetNative::getMovraChannel()}, {"version", wire::kProtocolVersion}}; }
// sendLogin is the one login that leaves these two codes out. The third-party login, the fast
// entry and the registration all send them.
JsonObject deviceCodes() { return {{"uc1", LumetNative::getUniqueCode1()}, {"uc2", LumetNative::getUniqueCode2()}}; }

}  // namespace

// The account.

void MyHttpConnection::commonThirdRegisterOrLogin(std::string_view accountId, bool reconnect) {
  // The clock is reset before the command is built and queued. sendLogin does the same, while
  // sendFastEnterGame and sendRegister leave it alone.
  NTPTime::getInstance()->resetCurrentTime(0);
  // The account id stands alone here: no password of the player goes along, and `pwd` is the
  // client's own. isReconnect is sent with either value, whereas sendLogin and sendFastEnterGame
  // add it only when it is true.
  const JsonObject command = JsonObject{{"cmd", "user.commonThirdRegisterOrLogin"}, {"thirdId", accountId}}
                                 .merge(password())
                                 .merge(device())
                                 .merge(edition())
                                 .merge(deviceCodes())
                                 .add("isReconnect", flagText(reconnect));
  // The server takes commands only after a login. What a lost connection left unsent is this player's, so it follows
  // the login that picks the connection up; before any other login the server passes over it.
  enqueue(command.text(), reconnect);
}

// Two passwords travel in this command. `cipher` carries the one from the form, just as the bean
// holds it, and `pwd` carries the client's, which does not depend on the user.
void MyHttpConnection::sendLogin(const UserBean& user, bool reconnect) {
  NTPTime::getInstance()->resetCurrentTime(0);
  JsonObject command{{"cmd", "user.login"}, {"movraId", user.movraId}, {"cipher", user.password}};
  command.merge(password()).merge(device()).merge(edition());
  // On a fresh login the member is missing altogether and is not sent as "false".
  if (reconnect) command.add("isReconnect", "true");
  sendCmd(command);
}

// No account id and no form password are sent, so the device id and the two unique codes are all
// that can tell the server which player this is.
void MyHttpConnection::sendFastEnterGame(bool reconnect) {
  JsonObject command{{"cmd", "user.loginNoRegister"}};
  command.merge(device()).merge(password()).merge(edition()).merge(deviceCodes());
  if (reconnect) command.add("isReconnect", "true");
  sendCmd(command);
}

// The one command that sends all six fields of the bean. There is no reconnect flag, since a
// registration is not repeated to pick up a lost connection.
void MyHttpConnection::sendRegister(const UserBean& user) {
  JsonObject command{
      {"cmd", "user.register"}, {"nickname", user.nickname}, {"movraId", user.movraId}, {"cipher", user.password}};
  command.merge(device()).merge({{"qq", user.qq}, {"signature", user.signature}, {"avatar", user.avatar}});
  sendCmd(command.merge(password()).merge(edition()).merge(deviceCodes()));
}

// LoginTrigger also sends this after a refused login, so it can go out when no login has
// succeeded.
void MyHttpConnection::sendDisconnect() { sendCmd({{"cmd", "user.loginout"}, {"validateCode", wire::logoutCode()}}); }

void MyHttpConnection::sendGetUserInfo() { sendCmd({{"cmd", "user.getUserInfo"}}); }

void MyHttpConnection::sendChangeNickName(std::string_view nickname, int rewardId) {
  sendCmd({{"cmd", "user.updateNickname"}, {"nickname", nickname}, {"rewardId", rewardId}});
}

// The braces turn the flag into an int, so `cross` is the number 1 or 0 and not a JSON true or
// false.
void MyHttpConnection::sendPlayerSpeaker(std::string_view content, bool crossServer) {
  sendCmd({{"cmd", "user.playerSpeaker"}, {"content", content}, {"cross", int{crossServer}}});
}

void MyHttpConnection::sendGetCheckEverydayInfo() { sendCmd({{"cmd", "user.checkEveryday"}}); }

void MyHttpConnection::sendCheckEverydayInfo() { sendCmd({{"cmd", "user.getCheckEverydayInfo"}}); }

void MyHttpConnection::sendRewardCheckEveryDayInfo(int rewardId) {
  sendCmd({{"cmd", "user.rewardCheckEveryday"}, {"rewardId", rewardId}});
}

// The length is not checked here; InviteDialog does that before it calls. A refusal comes back as
// a user reply with the same command name, which LoginTrigger shows as a tip.
void MyHttpConnection::sendInviteCode(std::string_view code) {
  sendCmd({{"cmd", "user.fillinInvitationCode"}, {"invitationCode", code}});
}

// The same command as sendInviteCode, but without invitationCode. The missing member is all that
// marks a skip, so an empty code must not be sent in its place.
void MyHttpConnection::sendSkipInvite() { sendCmd({{"cmd", "user.fillinInvitationCode"}}); }

// Mail; `other` is a user id.

void MyHttpConnection::sendSendEmail(int other, std::string_view content) {
  sendCmd({{"cmd", "mail.sendMessage"}, {"other", other}, {"content", content}});
}

// What is deleted is named by the other user's id and not by the id of a single message.
void MyHttpConnection::senDeleteMail(int other) { sendCmd({{"cmd", "mail.delete"}, {"other", other}}); }

void MyHttpConnection::sendMailSearchName(std::string_view like) {
  sendCmd({{"cmd", "mail.searchUser"}, {"like", like}});
}

void MyHttpConnection::sendaddBlacklist(int other) { sendCmd({{"cmd", "mail.addBlacklist"}, {"other", other}}); }

void MyHttpConnection::sendRemoveBlacklist(int other) { sendCmd({{"cmd", "mail.removeBlacklist"}, {"other", other}}); }

// This differs from sendRemoveBlacklist only by the missing `other`. Keep that member in the
// command for a single user, or the two become the same request.
void MyHttpConnection::sendRemoveAllBlackList() { sendCmd({{"cmd", "mail.removeBlacklist"}}); }

void MyHttpConnection::sendGetAllBlackList() { sendCmd({{"cmd", "mail.allBlacklist"}}); }

void MyHttpConnection::sendFeedBack(std::string_view title, std::string_view content) {
  sendCmd({{"cmd", "mail.sendFeedback"}, {"title", title}, {"content", content}});
}

// The shop.

void MyHttpConnection::sendGetResourceSellersList() { sendCmd({{"cmd", "store.allMerch"}, {"tab", "activity"}}); }

// The four shop lists share one command and differ only in `tab`. The tab's word belongs to the
// protocol and need not resemble the method's name.
void MyHttpConnection::sendGetArmySellersList() { sendCmd({{"cmd", "store.allMerch"}, {"tab", "limitsell"}}); }

void MyHttpConnection::sendGetContructionSellersList() {
  sendCmd({{"cmd", "store.allMerch"}, {"tab", "limitexchange"}});
}

void MyHttpConnection::sendGetBestSellersList() { sendCmd({{"cmd", "store.allMerch"}, {"tab", "sellwell"}}); }

void MyHttpConnection::sendBuyCommodity(int shopTag) { sendCmd({{"cmd", "store.buyNewStore"}, {"shopTag", shopTag}}); }

void MyHttpConnection::sendGetRecharge() { sendCmd({{"cmd", "store.hasRecharge"}}); }

void MyHttpConnection::sendGetGiftContentList(int type) { sendCmd({{"cmd", "gift.contentList"}, {"type", type}}); }

// A gift is bought by its tag and type together, while sendBuyCommodity sends a tag alone.
void MyHttpConnection::sendBuyGiftCommodity(int shopTag, int type) {
  sendCmd({{"cmd", "gift.buy"}, {"shopTag", shopTag}, {"type", type}});
}

// Stored rewards and quests.

void MyHttpConnection::sendGetRewardList() { sendCmd({{"cmd", "reward.getRewardList"}}); }

// Taking, selling or placing a reward and finishing a quest go through sendOrdered. Reading the
// reward list and reporting progress use the plain sendCmd.
void MyHttpConnection::sendObtainReward(int rewardId) {
  sendOrdered({{"cmd", "reward.obtain"}, {"rewardId", rewardId}});
}

void MyHttpConnection::sendRecieveAllRewards() { sendOrdered({{"cmd", "reward.receiveAll"}}); }

void MyHttpConnection::sendSellReward(int rewardId) { sendOrdered({{"cmd", "reward.sold"}, {"rewardId", rewardId}}); }

void MyHttpConnection::sendConstructBuildingByReward(int id, float x, float y, int rewardId) {
  // Widening a float to a double is exact, so the position keeps the float's value: 0.5F stays
  // 0.5, and 0.1F becomes about 0.100000001.
  sendOrdered(
      {{"cmd", "reward.createBuilding"}, {"id", id}, {"rewardId", rewardId}, {"x", double{x}}, {"y", double{y}}});
}

// The progress is passed on as ready text and not parsed here. The user id is added from the
// session, so callers give only the quest.
void MyHttpConnection::sendUpdateMissionProgress(std::string_view progress, int missionId) {
  sendCmd({{"cmd", "mission.progress"}, {"userId", ownUserId()}, {"missionId", missionId}, {"progressStr", progress}});
}

void MyHttpConnection::sendCompleteQuest(int missionId) {
  sendOrdered({{"cmd", "mission.finished"}, {"userId", ownUserId()}, {"missionId", missionId}});
}

void MyHttpConnection::sendRequestGuide() { sendCmd({{"cmd", "achievement.request"}}); }
