#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "framework/bus/ReplyCallback.h"
#include "net/connection/SocketChannel.h"

class JsonObject;
struct ManoeuvreResult;
struct UserBean;

// The connection to the game server, with one operation for each command. Commands are queued and go out together
// every 0.5 s; while there is no connection they are dropped. Replies, pushes and the loss of the connection
// ("system.disconnect") arrive on the message bus.
class MyHttpConnection : public TimerOwner {
 public:
  static MyHttpConnection* getInstance();
  static bool isConn();

  // Connects to "host:port" off the main thread, and tells in a later frame whether it worked. With a connection
  // there already, that is left as it is and the answer is yes at once; so is no for an address that is not one. A
  // connect that is still under way gives way to this one.
  void initSocket(std::string_view address, int serverId, SocketChannel::ConnectCallback onConnected);
  bool isConnecting() const { return channel_.isConnecting(); }
  // The connect under way is no longer wanted: it is told to nobody, and its socket is closed.
  void abandonConnect() { channel_.abandonConnect(); }
  // The address of the last successful connect.
  const std::string& getCacheHostUrl() const { return cacheHostUrl_; }
  // Sends what is queued now, and waits until it has gone out.
  void sendbyPipline();
  SocketChannel& channel() { return channel_; }

  void sendCmd(const JsonObject& command);
  // A whole command that was stored as text; skipped unless it is a JSON object.
  void sendCmdText(std::string_view json);
  // A command given as its members without the braces, as dialog buttons carry it.
  void sendCmdisOrderId(std::string_view members, bool ordered);
  // Repeats the last request that a scene change waited for.
  void sendCacheCmd();
  void dropCacheCmd() { cacheCmd_.clear(); }

  // Commands that change saved state are numbered and kept until the server has them. Given the number that it
  // expects next, this sends every kept command from there on again.
  void sendResendGameDataListArray(int expectedOrderId);
  // Forgets the kept commands and numbers from 0 again.
  void resetOrders();

  // Bases and battles to load.
  void sendGetGameData(bool attachCreatorStyle);
  void sendGetOthers(int userId, bool searchNick, int isBreakShield);
  void sendHideGetOthers(int userId, bool searchNick, int isBreakShield, int type);
  void setGetViewOthers(int userId);
  void sendGetDefend(int level);
  void sendForManoeuvre();
  void sendGetRobInfo();
  void sendGetGameDataList();
  void sendGetAttackWarList(int type);
  void sendGetHideWarList(int difficulty, int type);
  void sendGetHideWarCount(ReplyCallback callback);
  void sendGetCaptiveAttackWarList();
  void sendSearchEnemyByNickname(std::string_view like);
  void sendStartRescueCaptiveWar(int master, int captive);
  void sendStartCaptiveWar(int userId);

  // The home base.
  void sendCompleteLoadStartScene();
  void sendUpdateGameData();
  void sendUpdateResource(int oil, int iron, int glory);
  void sendConversionResource(int resourceTag, float rate, bool useDiamond);
  void sendGetIsFreeBoost();
  void sendSureBoost();
  void sendGetLottery();
  void sendGetLotteryResult();
  void sendAwardLottery();
  void sendGetInviteInfo();
  void sendAchievementReward(int id);

  // Rankings.
  void sendGetRankTabs();
  void sendGetHuodongRank(int tabId, int page);
  void sendGetTopRankTop(int page);
  void sendGetTopRankUpspeed(int page);
  void sendGetTopRankMyself(int page);
  void sendGetTopRank(int page);

  // Buildings; places are in tiles.
  void sendConstructBuilding(int id, int tag, float x, float y);
  void sendMovingBuilding(int id, Point tile);
  void sendRemoveBuildingById(int id);
  void sendRecycleBuildingById(int id);
  void sendRepiarBuildingById(int id);
  void sendChangeStateById(int id, int stateId);
  void sendUpdateBuildingById(int id, int diamonds);
  void sendUpdateBuildingByDiamond(int id, int diamonds);
  void sendUpdateBuildingByTimeStart(int id, int cost);
  void sendUpdateBuildingByTimeEnd(int id);
  void sendUpdateBuildingByTimeRapid(int id, int diamonds);
  void sendOneKeyUpdate(int tag, int level, int diamonds);
  void sendCollectResource(int id);
  void sendOneKeyCollect();
  void sendCollectAllMubei();
  void sendCollectMubeiById(int id);
  void sendSplitBuilding(int id);
  void sendContinueBuildingById(int id, int direction, int combineId);
  void sendUnLockStationArmyUnit(int tag, int index);
  void sendAddOrDelStationArmy(int id, int armyId, bool add);
  void sendGetOrderId();

  // Troops and the training camp.
  void sendGetCreatorStyle();
  void sendGetCampBean();
  void addBuildingUnit(int cardId);
  void addCancelBuildingUnit(int cardId);
  void sendBoostCamp();
  void sendGetCampRemainTime();
  void sendUpdateArmyId(int cardId);
  void sendCreateSort(const std::array<int, 6>& cardIds);

  // Results of battles.
  void realTimeArmyCost(int cardId, int level);
  void sendUpdateBattleOtherData(std::string_view packedBuildings, int takenOil, int takenIron);
  void sendAddMatchInfo(bool won, float oil, float iron, std::string_view packedUnits, int searchType,
                        float destroyRate, int isBreakShield);
  void sendAddHideMatchInfo(bool won, int difficulty, float completeRate);
  void sendAddMatchNote(std::string_view note);
  void sendGetWhoAttackMeMatch(int filter);
  void sendManoeureResult(const ManoeuvreResult& result);
  void sendFinishChief(int oil, int iron, int glory, int hits);

  // Defence against waves, and prize boxes.
  void sendGetDefendList();
  void sendUpdateDefendGameData(std::string_view packedBuildings);
  void sendFinishCPUWar(int level, bool won);
  void sendOpenBox(int boxId, float rate);
  void sendHideOpenBox(int boxId, float rate);
  void sendGetCpuWar();
  void sendGetUionWar(int userId, int unionId);

  // Mentors.
  void sendGetMasappInfo();
  void sendEstablishMasapp(int other);
  void sendConfirmMasapp(int other, int agree);
  void sendReliveShitu(int other);

  // The alliance.
  void readUnionByMovraId(ReplyCallback callback = {});
  void sendCreateUnionCmd(std::string_view name, std::string_view declaration, std::string_view emblem,
                          std::string_view limitPower);
  void getAllUnionByPage(int pageIndex, int pageSize);
  void getAllUnion4Captive();
  void sendJoinUnion(int unionId);
  void sendReplyApplicant(std::string_view applicant, bool agree);
  void getAllMemberByPage(int pageIndex, int pageSize);
  void sendGetCanCaptiveAllianceMembers(int unionId);
  void sendKickUnion(std::string_view member);
  void sendAppointUnionDeputyLeader(int userId);
  void sendRecallUnioinDeputyLeader(int userId);
  void sendTransferUnionLeader(int userId);
  void sendExitUnion();
  void sendDissolveUnion();
  void sendModifyUnionName(std::string_view name);
  void sendDeclaration(std::string_view description);
  void sendNotice(std::string_view notice, int unionId);
  void sendUpdateLimitPower(int power);
  void sendUnionContribute(int64_t oil, int64_t iron, int64_t diamond, int64_t glory);
  void sendUpgradeUnion();
  void sendUpgradeUnionST(std::string_view tag);
  void sendUpgradeAccelerateUnionST(std::string_view tag);
  void sendGetUnionST();
  void sendOpenCaptiveCenter();

  // Reinforcements.
  void sendReinforceRequest(std::string_view note);
  void sendReinforceRequestList(int unionId);
  void sendGoReinforcingArmy(const std::vector<int>& ids, const std::vector<int>& counts, int userId);

  // The alliance challenge.
  void readCHAPStatus(ReplyCallback callback);
  void readUnionInfoAbility(int unionId, ReplyCallback callback);
  void sendChallenge(int unionId, int targetUnionId, ReplyCallback callback);
  void sendChallengeRequest(bool accept, int targetUnionId, int64_t stake, ReplyCallback callback);
  void sendMatchInfo(int userId, int unionId, int type, ReplyCallback callback);
  void sendSoliderSelect(int roomId, int unionId, int cardId, int count);
  void sendLoadingSucc(int unionId, int roomId);
  void readUnionRanksCHAP(ReplyCallback callback);
  void readUserRanksCHAP(ReplyCallback callback);
  void sendUionFightstop(int userId, int roomId);
  void sendUionFightforward(int userId, int roomId);
  void sendUionFighttreat(int userId, int roomId);
  void sendUionFightgather(int userId, int roomId, Point place);

  // The rooms of the alliance war.
  void sendUionFightRoomList(int userId);
  void sendUionFightList(int userId, int roomId, int position);
  void sendUfRoomRolesList(int userId, int roomId);
  void sendUionFightLook(int userId, int roomId);
  void sendRemoveUionfitUser(int userId, int roomId);
  void startUionFight(int userId, int roomId);
  void sendUionFightEnd(int userId, int roomId);
  void sendsurderUser(int userId, int roomId);
  void sendUionftroomreload(int userId, int roomId);
  void sendUionftreborn(int userId, int roomId);
  void sendUionFightjineng(int userId, int roomId);
  void sendRemoveUionftroom(int roomId);
  void sendRemoveAllUfightInfo();
  void sendgetUfrank(int userId);
  void sendgetUserCreator(int userId);
  void sendUnionChallengeSoldierList();
  void sendRandcreator(int userId, int costType);
  void sendSurecreator(int userId, int cardId);
  void sendRoleFightInfo(int x, int y);

  // The account.
  void commonThirdRegisterOrLogin(std::string_view accountId, bool reconnect);
  void sendLogin(const UserBean& user, bool reconnect);
  void sendFastEnterGame(bool reconnect);
  void sendRegister(const UserBean& user);
  void sendDisconnect();
  void sendGetUserInfo();
  void sendChangeNickName(std::string_view nickname, int rewardId);
  void sendPlayerSpeaker(std::string_view content, bool crossServer);
  void sendGetCheckEverydayInfo();
  void sendCheckEverydayInfo();
  void sendRewardCheckEveryDayInfo(int rewardId);
  void sendInviteCode(std::string_view code);
  void sendSkipInvite();

  // Mail; `other` is a user id.
  void sendSendEmail(int other, std::string_view content);
  void senDeleteMail(int other);
  void sendMailSearchName(std::string_view like);
  void sendaddBlacklist(int other);
  void sendRemoveBlacklist(int other);
  void sendRemoveAllBlackList();
  void sendGetAllBlackList();
  void sendFeedBack(std::string_view title, std::string_view content);

  // The shop.
  void sendGetResourceSellersList();
  void sendGetArmySellersList();
  void sendGetContructionSellersList();
  void sendGetBestSellersList();
  void sendBuyCommodity(int shopTag);
  void sendGetRecharge();
  void sendGetGiftContentList(int type);
  void sendBuyGiftCommodity(int shopTag, int type);

  // Stored rewards and quests.
  void sendGetRewardList();
  void sendObtainReward(int rewardId);
  void sendRecieveAllRewards();
  void sendSellReward(int rewardId);
  void sendConstructBuildingByReward(int id, float x, float y, int rewardId);
  void sendUpdateMissionProgress(std::string_view progress, int missionId);
  void sendCompleteQuest(int missionId);
  void sendRequestGuide();

 private:
  struct ResendOrder {
    int orderId;
    std::string text;
  };

  // The protocol writes most flags as texts.
  static const char* flagText(bool flag) { return flag ? "true" : "false"; }
  static int ownUserId();
  static JsonObject withCallback(JsonObject command, std::string_view name, ReplyCallback callback);

  void sendOrdered(JsonObject command);
  void sendOrdered(JsonObject command, const JsonObject& afterOrderId);
  void sendCached(const JsonObject& command);
  // `first` puts the frame ahead of those already waiting.
  void enqueue(std::string_view text, bool first = false);
  void scan();

  SocketChannel channel_;
  std::string cacheHostUrl_;
  std::string sendQueue_;
  // Frames left over from a lost connection wait for the first new command.
  bool sendDue_ = false;
  std::string cacheCmd_;
  std::vector<ResendOrder> resendOrderArray_;
  int nextOrderId_ = 0;
};
