/*
 * Runs the connection's command builders one by one against a loopback server and compares the
 * bytes that arrive with exact JSON. A table pairs a call with the text it must send and a kind
 * that says how many copies to expect. For each row the test queues the command, asks for ordered
 * commands to be resent, asks for the remembered cached command, flushes, and then reads the
 * copies back in that same order. All rows share one singleton connection and one player object,
 * so row order matters: a cached command keeps turning up after later rows, and order numbers must
 * be reset between rows.
 */
#include <gtest/gtest.h>

#include "data/BattleReport.h"
#include "data/MyGameInfo.h"
#include "framework/bus/MyCallbackUtil.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/UserBean.h"
#include "net/wire/BuildSettings.h"
#include "net/wire/JsonNode.h"
#include "shell/bridge/LumetNative.h"
#include "tests/net/LoopbackPeer.h"

namespace {

// How a command is treated after its first sending. Plain goes out once. Ordered carries an
// orderId and is kept, so a resend from order 0 gives a second, identical copy. Cached carries no
// orderId but is remembered as the latest of its kind, and sendCacheCmd sends it again until
// another Cached command takes its place.
enum Kind { Plain, Ordered, Cached };

// One row of the table: a builder call and what it must put on the wire. Arguments within a call
// mostly differ (11, 12, 13), so that two swapped parameters show up in the JSON:
// getAllUnionByPage(11, 12) must give pageSize 12 and pageIndex 11. The values near 5000000000 do
// not fit in 32 bits, so a parameter narrowed to int on its way would fail the comparison. The
// rows are aggregate-initialized, so the fields must stay in the order the table uses.
struct Case {
  // Decides how many copies the test reads back. A wrong kind fails at this row or the next,
  // because an unread copy stays in the stream and is taken for the next row's command.
  Kind kind;
  // A plain function pointer is enough because the lambdas in the table capture nothing. It
  // returns void, so whatever a builder returns is dropped and only the sent text is judged.
  void (*call)(MyHttpConnection&);
  // The full text expected, with key order and number format included: a float 8 must arrive as
  // 8.0, and 0.1f as 0.10000000149011612, the float's value widened to double. Fractions such as
  // 1.5 and 2.5 are exact in binary and print short. Some rows pin down conversions: trophies of
  // 1.9 and 2.9 are cut to 1 and 2, robbed oil of 300 is sent as -300, and the list 51, 52, -1,
  // -1, -1, -1 is sent back to front. The marks <password> and <code> are filled in by withSecrets
  // before comparing.
  std::string_view json;
};

// Pastes a method call after "connection." inside a lambda, so CALL(sendGetDefend(11)) becomes a
// function that runs connection.sendGetDefend(11). Commas in the arguments do not split the macro
// argument, since they stand inside the call's own parentheses; this holds for braced lists such
// as {7.5f, 8} too. Nothing is captured, so arguments must be literals or other expressions that
// need no local variable. They are evaluated when the row runs, not when the table is built.
#define CALL(builder) [](MyHttpConnection& connection) { connection.builder; }

// clang-format off
const Case kCases[] = {
  {Plain, CALL(setGetViewOthers(11)), R"({"cmd":"gameData.getViewOthers","userId":11})"},
  {Plain, CALL(sendGetDefend(11)), R"({"cmd":"gameData.getForDefend","level":11})"},
  {Plain, CALL(sendForManoeuvre()), R"({"cmd":"gameData.getForManoeuvre"})"},
  {Plain, CALL(sendGetRobInfo()), R"({"cmd":"gameData.getRobInfo"})"},
  {Cached, CALL(sendGetGameDataList()), R"({"cmd":"gameData.getGameDataList"})"},
  {Cached, CALL(sendGetAttackWarList(11)), R"({"cmd":"gameData.getAttackWarList","type":11})"},
  {Cached, CALL(sendGetHideWarList(11, 12)), R"({"cmd":"gameData.getHideWarList","diff":11,"type":12})"},
  {Cached, CALL(sendGetCaptiveAttackWarList()), R"({"cmd":"gameData.getCaptiveAttackWarList"})"},
  {Plain, CALL(sendSearchEnemyByNickname("a")), R"({"cmd":"gameData.searchByNickname","like":"a"})"},
  {Plain, CALL(sendStartRescueCaptiveWar(11, 12)),
   R"({"cmd":"gameData.startRescueCaptiveWar","master":11,"captive":12})"},
  {Plain, CALL(sendStartCaptiveWar(11)), R"({"cmd":"gameData.startCrawlCaptiveWar","userId":11})"},
  {Plain, CALL(sendCompleteLoadStartScene()), R"({"cmd":"gameData.loaded"})"},
  {Plain, CALL(sendUpdateResource(11, 12, 13)),
   R"({"cmd":"gameData.changeResource","deltaOil":11,"deltaIron":12,"deltaGlory":13})"},
  {Ordered, CALL(sendConversionResource(11, 1.5f, true)),
   R"({"cmd":"gameData.conversionResource","resourceTag":11,"changeRate":1.5,"isUseDiamond":"true","orderId":0})"},
  {Plain, CALL(sendGetIsFreeBoost()), R"({"cmd":"gameData.isBoost"})"},
  {Ordered, CALL(sendSureBoost()), R"({"cmd":"gameData.boostProduce","orderId":0})"},
  {Plain, CALL(sendGetLottery()), R"({"cmd":"gameData.beginLottery"})"},
  {Plain, CALL(sendGetLotteryResult()), R"({"cmd":"gameData.lotteryResult"})"},
  {Plain, CALL(sendAwardLottery()), R"({"cmd":"gameData.awardLottery"})"},
  {Plain, CALL(sendGetInviteInfo()), R"({"cmd":"gameData.getInviteInfo"})"},
  {Plain, CALL(sendAchievementReward(11)), R"({"cmd":"gameData.achievementReward","id":11})"},
  {Plain, CALL(sendGetRankTabs()), R"({"cmd":"gameData.getRankTabs"})"},
  {Plain, CALL(sendGetHuodongRank(11, 12)), R"({"cmd":"gameData.getRank","tabId":11,"pageNo":12,"pageSize":20})"},
  {Plain, CALL(sendGetTopRankTop(11)), R"({"cmd":"gameData.getPowerRankTop","pageNo":11,"pageSize":20})"},
  {Plain, CALL(sendGetTopRankUpspeed(11)), R"({"cmd":"gameData.getPowerRankUpSpeed","pageNo":11,"pageSize":20})"},
  {Plain, CALL(sendGetTopRankMyself(11)), R"({"cmd":"gameData.getPowerRankMyself","pageNo":11,"pageSize":20})"},
  {Plain, CALL(sendGetTopRank(11)), R"({"cmd":"gameData.getPowerRank","pageNo":11,"pageSize":20})"},
  {Ordered, CALL(sendConstructBuilding(11, 12, 2.5f, 3.5f)),
   R"({"cmd":"building.create","id":11,"tag":12,"x":2.5,"y":3.5,"orderId":0})"},
  {Ordered, CALL(sendMovingBuilding(11, {7.5f, 8})), R"({"cmd":"building.move","id":11,"x":7.5,"y":8.0,"orderId":0})"},
  {Ordered, CALL(sendRemoveBuildingById(11)), R"({"cmd":"building.remove","id":11,"orderId":0})"},
  {Ordered, CALL(sendRecycleBuildingById(11)), R"({"cmd":"building.recycle","id":11,"orderId":0})"},
  {Ordered, CALL(sendRepiarBuildingById(11)), R"({"cmd":"building.repair","id":11,"orderId":0})"},
  {Ordered, CALL(sendChangeStateById(11, 12)), R"({"cmd":"building.changeState","id":11,"sid":12,"orderId":0})"},
  {Ordered, CALL(sendUpdateBuildingById(11, 12)), R"({"cmd":"building.update","id":11,"costDiamond":12,"orderId":0})"},
  {Ordered, CALL(sendUpdateBuildingByDiamond(11, 12)),
   R"({"cmd":"building.updatebyDiamond","id":11,"costDiamond":12,"orderId":0})"},
  {Ordered, CALL(sendUpdateBuildingByTimeStart(11, 12)),
   R"({"cmd":"building.updatebyTimeStart","id":11,"cost":12,"orderId":0})"},
  {Ordered, CALL(sendUpdateBuildingByTimeEnd(11)), R"({"cmd":"building.updatebyTimeEnd","id":11,"orderId":0})"},
  {Ordered, CALL(sendUpdateBuildingByTimeRapid(11, 12)),
   R"({"cmd":"building.updateRapid","id":11,"orderId":0,"costDiamond":12})"},
  {Ordered, CALL(sendOneKeyUpdate(11, 12, 13)),
   R"({"cmd":"building.oneKeyUpdate","tag":11,"level":12,"costDiamond":13,"orderId":0})"},
  {Ordered, CALL(sendCollectResource(11)), R"({"cmd":"building.resourceCollect","id":11,"orderId":0})"},
  {Ordered, CALL(sendOneKeyCollect()), R"({"cmd":"building.oneKeyCollect","orderId":0})"},
  {Ordered, CALL(sendCollectAllMubei()), R"({"cmd":"building.tombCollect","action":"all","id":1,"orderId":0})"},
  {Ordered, CALL(sendCollectMubeiById(11)), R"({"cmd":"building.tombCollect","action":"single","id":11,"orderId":0})"},
  {Ordered, CALL(sendSplitBuilding(11)), R"({"cmd":"building.wallSplit","id":11,"orderId":0})"},
  {Ordered, CALL(sendContinueBuildingById(11, 12, 13)),
   R"({"cmd":"building.wallCombine","id":11,"orderId":0,"direction":12,"combineId":13})"},
  {Ordered, CALL(sendUnLockStationArmyUnit(11, 12)),
   R"({"cmd":"building.unlockStationUnit","tag":11,"index":12,"orderId":0})"},
  {Ordered, CALL(sendAddOrDelStationArmy(11, 12, true)),
   R"({"cmd":"building.stationArmy","id":11,"armyId":12,"flag":true,"orderId":0})"},
  {Plain, CALL(sendGetOrderId()), R"({"cmd":"building.getOrderId"})"},
  {Plain, CALL(sendGetCreatorStyle()), R"({"cmd":"gameData.getCreatorStyle"})"},
  {Plain, CALL(sendGetCampBean()), R"({"cmd":"creator.camp"})"},
  {Ordered, CALL(addBuildingUnit(11)), R"({"cmd":"creator.addCamp","unitCardId":11,"orderId":0})"},
  {Ordered, CALL(addCancelBuildingUnit(11)), R"({"cmd":"creator.cancelCamp","unitCardId":11,"orderId":0})"},
  {Ordered, CALL(sendBoostCamp()), R"({"cmd":"creator.boostCamp","orderId":0})"},
  {Ordered, CALL(sendGetCampRemainTime()), R"({"cmd":"creator.campRemainTime","orderId":0})"},
  {Ordered, CALL(sendUpdateArmyId(11)), R"({"cmd":"creator.update","unitCardId":11,"orderId":0})"},
  {Plain, CALL(realTimeArmyCost(11, 12)), R"({"cmd":"match.dispatchArmy","uid":11,"level":12})"},
  {Plain, CALL(sendAddHideMatchInfo(true, 12, 2.5f)),
   R"({"cmd":"match.addHideMatches","completeRate":2.5,"diff":12,"won":"true"})"},
  {Plain, CALL(sendAddMatchNote("a")), R"({"cmd":"match.addMatchNote","note":"a"})"},
  {Plain, CALL(sendFinishChief(11, 12, 13, 14)),
   R"({"cmd":"gameData.finishRob","deltaOil":11,"deltaIron":12,"deltaGlory":13,"hitCount":14})"},
  {Plain, CALL(sendGetDefendList()), R"({"cmd":"cpuwar.getCPUWarList"})"},
  {Plain, CALL(sendUpdateDefendGameData("a")), R"({"cmd":"building.refreshBuildings","buildingStyle":"a"})"},
  {Plain, CALL(sendFinishCPUWar(11, true)), R"({"cmd":"cpuwar.finishCPUWar","userId":77,"level":11,"won":"true"})"},
  {Plain, CALL(sendOpenBox(11, 1.5f)), R"({"cmd":"cpuwar.openBox","prizeBoxId":11,"interceptRate":1.5})"},
  {Plain, CALL(sendHideOpenBox(11, 1.5f)), R"({"cmd":"cpuwar.openHideBox","prizeBoxId":11,"interceptRate":1.5})"},
  {Plain, CALL(sendGetCpuWar()), R"({"cmd":"cpuwar.getCPUWar","userId":77})"},
  {Plain, CALL(sendGetUionWar(11, 12)), R"({"cmd":"cpuwar.getUionWar","userId":11,"uionId":12})"},
  {Plain, CALL(sendGetMasappInfo()), R"({"cmd":"masapp.getMasappInfo"})"},
  {Plain, CALL(sendEstablishMasapp(11)), R"({"cmd":"masapp.establishMasapp","other":11})"},
  {Plain, CALL(sendConfirmMasapp(11, 12)), R"({"cmd":"masapp.confirmMasapp","other":11,"agree":12})"},
  {Plain, CALL(sendReliveShitu(11)), R"({"cmd":"masapp.relieve","other":11})"},
  {Plain, CALL(readUnionByMovraId([] {})), R"({"cmd":"union.getByMovraId","funcTag":"readUnionByMovraId.O.0"})"},
  {Plain, CALL(sendCreateUnionCmd("a", "b", "c", "d")),
   R"({"cmd":"union.found","name":"a","declaration":"b","emblem":"c","limitPower":"d"})"},
  {Plain, CALL(getAllUnionByPage(11, 12)), R"({"cmd":"union.pagging","pageSize":12,"pageIndex":11})"},
  {Plain, CALL(getAllUnion4Captive()), R"({"cmd":"union.unions","pageSize":1,"pageIndex":999})"},
  {Plain, CALL(sendJoinUnion(11)), R"({"cmd":"union.applyJoin","unionId":11})"},
  {Plain, CALL(sendReplyApplicant("a", true)), R"({"cmd":"union.approveApply","applicant":"a","agree":"true"})"},
  {Plain, CALL(getAllMemberByPage(11, 12)), R"({"cmd":"union.members","pageSize":12,"pageIndex":11})"},
  {Cached, CALL(sendGetCanCaptiveAllianceMembers(11)), R"({"cmd":"union.getMembers","unionId":11})"},
  {Plain, CALL(sendKickUnion("a")), R"({"cmd":"union.remove","removedMember":"a"})"},
  {Plain, CALL(sendAppointUnionDeputyLeader(11)), R"({"cmd":"union.appoint","userId":11,"role":2})"},
  {Plain, CALL(sendRecallUnioinDeputyLeader(11)), R"({"cmd":"union.appoint","userId":11,"role":4})"},
  {Plain, CALL(sendTransferUnionLeader(11)), R"({"cmd":"union.transferMengzhu","userId":11})"},
  {Plain, CALL(sendExitUnion()), R"({"cmd":"union.exit"})"},
  {Plain, CALL(sendDissolveUnion()), R"({"cmd":"union.dissolve"})"},
  {Plain, CALL(sendModifyUnionName("a")), R"({"cmd":"union.updateName","name":"a"})"},
  {Plain, CALL(sendDeclaration("a")), R"({"cmd":"union.updateDescription","description":"a","unionId":55})"},
  {Plain, CALL(sendNotice("a", 12)), R"({"cmd":"union.publishNotice","notice":"a","unionId":12})"},
  {Plain, CALL(sendUpdateLimitPower(11)), R"({"cmd":"union.updateLimitPower","power":11})"},
  {Plain, CALL(sendUnionContribute(5000000001, 5000000002, 5000000003, 5000000004)),
   R"({"cmd":"union.contribute","diamond":5000000003,"oil":5000000001,"iron":5000000002,"glory":5000000004})"},
  {Plain, CALL(sendUpgradeUnion()), R"({"cmd":"union.upgrade"})"},
  {Plain, CALL(sendUpgradeUnionST("a")), R"({"cmd":"union.upgradeUnionST","tag":"a"})"},
  {Plain, CALL(sendUpgradeAccelerateUnionST("a")), R"({"cmd":"union.upgradeAccelerateUnionST","tag":"a"})"},
  {Plain, CALL(sendGetUnionST()), R"({"cmd":"union.getUnionST"})"},
  {Plain, CALL(sendOpenCaptiveCenter()), R"({"cmd":"union.openCaptiveCenter"})"},
  {Plain, CALL(sendReinforceRequest("a")), R"({"cmd":"union.reinforceRequest","note":"a"})"},
  {Plain, CALL(sendReinforceRequestList(11)), R"({"cmd":"union.reinRequestHandler","unionId":11})"},
  {Plain, CALL(readCHAPStatus([] {})), R"({"cmd":"uf.getstart","funcTag":"readCHAPStatus.O.0"})"},
  {Plain, CALL(readUnionInfoAbility(11, [] {})),
   R"({"cmd":"union.readUnionInfoAbility","unionId":11,"funcTag":"readUnionInfoAbility.O.0"})"},
  {Plain, CALL(sendChallenge(11, 12, [] {})),
   R"({"cmd":"union.sendCHAP","unionId":11,"targetUnionId":12,"funcTag":"sendChallenge.O.0"})"},
  {Plain, CALL(sendChallengeRequest(true, 12, 5000000003, [] {})),
   R"({"cmd":"union.requestCHAP","targetUnionId":12,"accept":1,"resNum":5000000003,)"
   R"("funcTag":"sendChallengeRequest.O.0"})"},
  {Plain, CALL(sendMatchInfo(11, 12, 13, [] {})),
   R"({"cmd":"union.sendMatchCHAP","userId":11,"unionId":12,"type":13,"funcTag":"sendMatchInfo.O.0"})"},
  {Plain, CALL(sendSoliderSelect(11, 12, 13, 14)),
   R"({"cmd":"union.sendArmsSelectCHAP","roomId":11,"unionId":12,"creatorId":13,"creatorNum":14})"},
  {Plain, CALL(sendLoadingSucc(11, 12)), R"({"cmd":"union.sendLoadingSuccCHAP","unionId":11,"roomId":12})"},
  {Plain, CALL(readUnionRanksCHAP([] {})), R"({"cmd":"union.sendUnionRank","funcTag":"readUnionRanksCHAP.O.0"})"},
  {Plain, CALL(readUserRanksCHAP([] {})), R"({"cmd":"union.sendUserRank","funcTag":"readUserRanksCHAP.O.0"})"},
  {Plain, CALL(sendUionFightstop(11, 12)), R"({"cmd":"uf.rolestop","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionFightforward(11, 12)), R"({"cmd":"uf.roleforward","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionFighttreat(11, 12)), R"({"cmd":"uf.roletreat","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionFightgather(11, 12, {7.5f, 8})),
   R"({"cmd":"uf.rolegather","userId":11,"roomId":12,"x":7.5,"y":8.0})"},
  {Plain, CALL(sendUionFightRoomList(11)), R"({"cmd":"uf.getroomlist","userId":11})"},
  {Plain, CALL(sendUionFightList(11, 12, 13)), R"({"cmd":"uf.addroom","userId":11,"roomId":12,"position":13})"},
  {Plain, CALL(sendUfRoomRolesList(11, 12)), R"({"cmd":"uf.getroomroles","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionFightLook(11, 12)), R"({"cmd":"uf.roomlook","userId":11,"roomId":12})"},
  {Plain, CALL(sendRemoveUionfitUser(11, 12)), R"({"cmd":"uf.removeuser","userId":11,"roomId":12})"},
  {Plain, CALL(startUionFight(11, 12)), R"({"cmd":"uf.rm","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionFightEnd(11, 12)), R"({"cmd":"uf.endroom","userId":11,"roomId":12})"},
  {Plain, CALL(sendsurderUser(11, 12)), R"({"cmd":"uf.surder","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionftroomreload(11, 12)), R"({"cmd":"uf.reload","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionftreborn(11, 12)), R"({"cmd":"uf.reborn","userId":11,"roomId":12})"},
  {Plain, CALL(sendUionFightjineng(11, 12)), R"({"cmd":"uf.rolejn","userId":11,"roomId":12})"},
  {Plain, CALL(sendRemoveUionftroom(11)), R"({"cmd":"uf.removeroom","roomId":11})"},
  {Plain, CALL(sendRemoveAllUfightInfo()), R"({"cmd":"uf.removeall"})"},
  {Plain, CALL(sendgetUfrank(11)), R"({"cmd":"uf.getrank","userId":11})"},
  {Plain, CALL(sendgetUserCreator(11)), R"({"cmd":"uf.getmycreator","userId":11})"},
  {Plain, CALL(sendUnionChallengeSoldierList()), R"({"cmd":"uf.getcreatorlist"})"},
  {Plain, CALL(sendRandcreator(11, 12)), R"({"cmd":"uf.getrandcreator","userId":11,"costtype":12})"},
  {Plain, CALL(sendSurecreator(11, 12)), R"({"cmd":"uf.surecreator","userId":11,"creatortype":12})"},
  {Plain, CALL(sendRoleFightInfo(11, 12)), R"({"cmd":"uf.ri","x":11,"y":12})"},
  {Plain, CALL(sendDisconnect()), R"({"cmd":"user.loginout","validateCode":"<code>"})"},
  {Plain, CALL(sendGetUserInfo()), R"({"cmd":"user.getUserInfo"})"},
  {Plain, CALL(sendChangeNickName("a", 12)), R"({"cmd":"user.updateNickname","nickname":"a","rewardId":12})"},
  {Plain, CALL(sendPlayerSpeaker("a", true)), R"({"cmd":"user.playerSpeaker","content":"a","cross":1})"},
  {Plain, CALL(sendGetCheckEverydayInfo()), R"({"cmd":"user.checkEveryday"})"},
  {Plain, CALL(sendCheckEverydayInfo()), R"({"cmd":"user.getCheckEverydayInfo"})"},
  {Plain, CALL(sendRewardCheckEveryDayInfo(11)), R"({"cmd":"user.rewardCheckEveryday","rewardId":11})"},
  {Plain, CALL(sendInviteCode("a")), R"({"cmd":"user.fillinInvitationCode","invitationCode":"a"})"},
  {Plain, CALL(sendSkipInvite()), R"({"cmd":"user.fillinInvitationCode"})"},
  {Plain, CALL(sendSendEmail(11, "b")), R"({"cmd":"mail.sendMessage","other":11,"content":"b"})"},
  {Plain, CALL(senDeleteMail(11)), R"({"cmd":"mail.delete","other":11})"},
  {Plain, CALL(sendMailSearchName("a")), R"({"cmd":"mail.searchUser","like":"a"})"},
  {Plain, CALL(sendaddBlacklist(11)), R"({"cmd":"mail.addBlacklist","other":11})"},
  {Plain, CALL(sendRemoveBlacklist(11)), R"({"cmd":"mail.removeBlacklist","other":11})"},
  {Plain, CALL(sendRemoveAllBlackList()), R"({"cmd":"mail.removeBlacklist"})"},
  {Plain, CALL(sendGetAllBlackList()), R"({"cmd":"mail.allBlacklist"})"},
  {Plain, CALL(sendFeedBack("a", "b")), R"({"cmd":"mail.sendFeedback","title":"a","content":"b"})"},
  {Plain, CALL(sendGetResourceSellersList()), R"({"cmd":"store.allMerch","tab":"activity"})"},
  {Plain, CALL(sendGetArmySellersList()), R"({"cmd":"store.allMerch","tab":"limitsell"})"},
  {Plain, CALL(sendGetContructionSellersList()), R"({"cmd":"store.allMerch","tab":"limitexchange"})"},
  {Plain, CALL(sendGetBestSellersList()), R"({"cmd":"store.allMerch","tab":"sellwell"})"},
  {Plain, CALL(sendBuyCommodity(11)), R"({"cmd":"store.buyNewStore","shopTag":11})"},
  {Plain, CALL(sendGetRecharge()), R"({"cmd":"store.hasRecharge"})"},
  {Plain, CALL(sendGetGiftContentList(11)), R"({"cmd":"gift.contentList","type":11})"},
  {Plain, CALL(sendBuyGiftCommodity(11, 12)), R"({"cmd":"gift.buy","shopTag":11,"type":12})"},
  {Plain, CALL(sendGetRewardList()), R"({"cmd":"reward.getRewardList"})"},
  {Ordered, CALL(sendObtainReward(11)), R"({"cmd":"reward.obtain","rewardId":11,"orderId":0})"},
  {Ordered, CALL(sendRecieveAllRewards()), R"({"cmd":"reward.receiveAll","orderId":0})"},
  {Ordered, CALL(sendSellReward(11)), R"({"cmd":"reward.sold","rewardId":11,"orderId":0})"},
  {Ordered, CALL(sendConstructBuildingByReward(11, 1.5f, 2.5f, 14)),
   R"({"cmd":"reward.createBuilding","id":11,"rewardId":14,"x":1.5,"y":2.5,"orderId":0})"},
  {Plain, CALL(sendUpdateMissionProgress("a", 12)),
   R"({"cmd":"mission.progress","userId":77,"missionId":12,"progressStr":"a"})"},
  {Ordered, CALL(sendCompleteQuest(11)), R"({"cmd":"mission.finished","userId":77,"missionId":11,"orderId":0})"},
  {Plain, CALL(sendRequestGuide()), R"({"cmd":"achievement.request"})"},
  {Cached, CALL(sendGetGameData(false)), R"({"cmd":"gameData.getMyself"})"},
  {Cached, CALL(sendGetGameData(true)), R"({"cmd":"gameData.getMyself","attachCreatorStyle":"true"})"},
  {Cached, CALL(sendGetOthers(1, false, 2)), R"({"cmd":"gameData.getOthers","userId":1,"isBreakShield":2})"},
  {Cached, CALL(sendHideGetOthers(1, true, 2, 3)),
   R"({"cmd":"gameData.getOthers","userId":1,"action":"searchNick","isBreakShield":2,"type":3})"},
  {Cached, CALL(sendGetHideWarCount([] {})),
   R"({"cmd":"gameData.getHideWarCount","funcTag":"sendGetHideWarCount.O.0"})"},
  {Plain, CALL(sendUpdateGameData()),
   R"({"cmd":"gameData.updateMyself","boardOil":100,"boardIron":200,"updateLastTime":"true"})"},
  {Plain, CALL(sendCreateSort({51, 52, -1, -1, -1, -1})),
   R"({"cmd":"creator.updateSort","creatorSort":"-1,-1,-1,-1,52,51"})"},
  {Plain, CALL(sendUpdateBattleOtherData("b", 300, 0)),
   R"({"cmd":"gameData.updateOthers","userId":66,"deltaOil":-3,"deltaIron":-4,"robberOil":-300,"robberIron":0,)"
   R"("version":8,"buildingStyle":"b"})"},
  {Plain, CALL(sendAddMatchInfo(true, 1.9f, 2.9f, "{\"ids\":[1,2]}", 1, 0.5f, 3)),
   R"({"cmd":"match.addMatches","defender":66,"won":"true","trophyOil":1,"trophyIron":2,"action":"searchNick",)"
   R"("destroyRate":0.5,"isBreakShield":3,"ids":"[1,2]"})"},
  {Plain, CALL(sendAddMatchInfo(false, 1, 2, "{", 0, 0.1f, 0)),
   R"({"cmd":"match.addMatches","defender":66,"won":"false","trophyOil":1,"trophyIron":2,)"
   R"("destroyRate":0.10000000149011612,"isBreakShield":0})"},
  {Plain, CALL(sendGetWhoAttackMeMatch(-1)), R"({"cmd":"match.getWhoAttackedMe"})"},
  {Plain, CALL(sendGetWhoAttackMeMatch(1)), R"({"cmd":"match.getWhoAttackedMe","deltaOil":"true"})"},
  {Plain, CALL(sendManoeureResult({{1, 2}, {3}, {4}, {5}, {6}, {}})),
   R"({"cmd":"gameData.finishManoeuvre","selectedIds":[1,2],"selectedCounts":[3],"selectedLevels":[4],"usedIds":[5],)"
   R"("usedCounts":[6],"usedLevels":[]})"},
  {Plain, CALL(sendGoReinforcingArmy({1}, {}, 3)), R"({"ids":[1],"counts":[],"cmd":"union.reinforceArmy","userId":3})"},
  {Plain, CALL(readUnionByMovraId()), R"({"cmd":"union.getByMovraId"})"},
  {Plain, CALL(sendMailSearchName("a\"b")), R"({"cmd":"mail.searchUser","like":"a\"b"})"},
  {Plain, CALL(commonThirdRegisterOrLogin("a", false)),
   R"({"cmd":"user.commonThirdRegisterOrLogin","thirdId":"a","pwd":"<password>","deviceId":"","movraChannel":"",)"
   R"("version":8,"uc1":"","uc2":"","isReconnect":"false"})"},
  {Plain, CALL(sendLogin({"a", "b"}, true)),
   R"({"cmd":"user.login","movraId":"a","cipher":"b","pwd":"<password>","deviceId":"","movraChannel":"",)"
   R"("version":8,"isReconnect":"true"})"},
  {Plain, CALL(sendFastEnterGame(false)),
   R"({"cmd":"user.loginNoRegister","deviceId":"","pwd":"<password>","movraChannel":"","version":8,"uc1":"",)"
   R"("uc2":""})"},
  {Plain, CALL(sendRegister({"a", "b", "c", "d", "e", "f"})),
   R"({"cmd":"user.register","nickname":"c","movraId":"a","cipher":"b","deviceId":"","qq":"d","signature":"e",)"
   R"("avatar":"f","pwd":"<password>","movraChannel":"","version":8,"uc1":"","uc2":""})"},
  {Plain, CALL(sendCmdisOrderId("\"cmd\":\"a.b\",\"n\":[1]", false)), R"({"cmd":"a.b","n":[1]})"},
  {Ordered, CALL(sendCmdisOrderId("\"cmd\":\"a.b\"", true)), R"({"cmd":"a.b","orderId":0})"},
};
// clang-format on

std::string withSecrets(std::string_view pattern) {
  // The pattern is a view of a string literal, so the marks have to be replaced in a copy.
  std::string json(pattern);
  // The first element spells out its pair type so that the type of the braced list can be deduced;
  // the second can then be a bare pair of braces. A new mark needs only another element here.
  for (const auto& [mark, secret] : {std::pair<std::string, std::string_view>{"<password>", wire::clientPassword()},
                                     {"<code>", wire::logoutCode()}}) {
    // Most patterns hold neither mark, and find then gives npos and the text stays as it is. Only
    // the first occurrence of a mark is replaced, so a pattern may hold each mark once.
    if (const size_t at = json.find(mark); at != std::string::npos) json.replace(at, mark.size(), secret);
  }
  // Returned by value, because the filled-in text must outlive this call: the test compares it
  // several times and may keep it as the cached command.
  return json;
}

// Each row adds one copy for the command itself, one more if it is Ordered, and one of the latest
// Cached command once there has been one. Example: sendSureBoost comes after several Cached rows,
// the last of them sendGetCaptiveAttackWarList, so the server must read boostProduce, boostProduce
// and getCaptiveAttackWarList, in that order.
TEST(CommandSocket, EveryBuilderSendsItsExactJsonAndIsKeptOrCachedByItsKind) {
  LoopbackPeer server;
  // The instance is shared with other tests in the same process, so what is queued, kept or cached
  // here belongs to it and not to this test.
  MyHttpConnection& connection = *MyHttpConnection::getInstance();
  // Fatal, because without a connection there would be nothing for the server to read in the loop.
  ASSERT_TRUE(connectGame(server));

  // Some builders take no user id and fill it in themselves: sendGetCpuWar() must send userId 77.
  // Builders that are given an id send that one, as sendGetUionWar(11, 12) sends 11.
  LumetNative::setUserId(77);
  MyGameInfo& player = *MyGameInfo::getInstance();
  // sendDeclaration takes the union from the player and must send 55, while sendNotice takes it as
  // an argument and sends 12.
  player.unionBean.unionId = 55;
  // Expected as userId by sendUpdateBattleOtherData and as defender by sendAddMatchInfo, neither
  // of which is passed an id.
  player.enemyUserId = 66;
  // Half values tell truncation from rounding down: -3.5 must be sent as -3 and -4.5 as -4, where
  // a floor would give -4 and -5. The deltas have to last until the row for
  // sendUpdateBattleOtherData, well down the table.
  player.deltaOil = -3.5f;
  player.deltaIron = -4.5f;
  // With .9 the same check is made for positive amounts: sendUpdateGameData must send 100 and 200,
  // where rounding would give 101 and 201.
  player.setOil(100.9f);
  player.setIron(200.9f);

  // Lives outside the loop because the connection's remembered command also lasts from row to row.
  std::string cached;
  // The names bind to the fields of Case by position, so pattern is the field json, still with its
  // marks in place.
  for (const auto& [kind, call, pattern] : kCases) {
    // Filled in once, so that the comparisons, the cached copy and the funcTag lookup below all
    // use the same text.
    const std::string json = withSecrets(pattern);
    // The builder only queues its command; nothing has to reach the server until the flush below.
    call(connection);
    // Resends the kept ordered commands from order 0 on. After a Plain or Cached row there are
    // none, as the orders were reset at the end of the row before, so this adds a copy for Ordered
    // rows only.
    connection.sendResendGameDataListArray(0);
    // Comes after the resend, so the cached command is the last copy of each row. Swapping the two
    // calls would break the reads below for Ordered rows.
    connection.sendCacheCmd();
    // Queued commands otherwise wait for a timed check driven by the Scheduler, which this loop
    // does not advance, so the queue is written out by hand.
    connection.sendbyPipline();

    // Fatal rather than EXPECT: the commands form one stream, and after one mismatch or missing
    // copy the later rows would be compared with the wrong commands.
    ASSERT_EQ(server.readCommand(), json);
    if (kind == Ordered) {
      // The resent copy must be the same to the last byte, its orderId of 0 included, and not be
      // numbered anew.
      ASSERT_EQ(server.readCommand(), json);
    }
    // Set before the check below, because a Cached row replaces the remembered command at once.
    // sendGetAttackWarList, which follows sendGetGameDataList, must therefore be read twice, and
    // the older command not at all.
    if (kind == Cached) cached = json;
    // Empty for the rows ahead of sendGetGameDataList, the first Cached one, which therefore
    // expect no extra copy. From there on the check is made for every row, whatever its kind.
    if (!cached.empty()) {
      // The cached text may come from a row far above, so the message names the row that was
      // running when the comparison failed.
      ASSERT_EQ(server.readCommand(), cached) << "after " << json;
    }

    // Every Ordered row expects orderId 0, but the connection counts upwards: without this,
    // sendConversionResource would send 0 and sendSureBoost 1. The kept command would also stay,
    // and be resent in later rows.
    connection.resetOrders();
    // Rows that pass a callback send a funcTag, and each expects its tag to end in .O.0 however
    // many such rows have run before. The callback is called by that tag here, before the next row
    // registers its own.
    MyCallbackUtil::getInstance()->doCallback(JsonDocument(json)["funcTag"].asString(), nullptr);
  }
  // The test itself does not clear the deltas, so one of the builders must have done so. They were
  // still -3.5 and -4.5 when sendUpdateBattleOtherData read them, and must be gone by the end of
  // the table, so that the same change is not reported twice.
  EXPECT_EQ(player.deltaOil, 0);
  EXPECT_EQ(player.deltaIron, 0);
}

}  // namespace
