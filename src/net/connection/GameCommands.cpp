// The commands of bases, buildings, troops and battles.

#include "data/BattleReport.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/BuildSettings.h"
#include "net/wire/Decimal.h"
#include "net/wire/JsonNode.h"
#include "net/wire/JsonWriter.h"

namespace {

// One size for the ranking requests below, so that they all page alike.
constexpr int kRankPageSize = 20;

// Builds what sendGetOthers and sendHideGetOthers have in common. "action" is present only when
// searchNick is set; otherwise the member is absent, not empty or "false".
JsonObject getOthers(int userId, bool searchNick, int isBreakShield) {
  JsonObject command{{"cmd", "gameData.getOthers"}, {"userId", userId}};
  if (searchNick) command.add("action", "searchNick");
  return command.add("isBreakShield", isBreakShield);
}

}  // namespace

// Bases and battles to load.

void MyHttpConnection::sendGetGameData(bool attachCreatorStyle) {
  JsonObject command{{"cmd", "gameData.getMyself"}};
  if (attachCreatorStyle) command.add("attachCreatorStyle", "true");
  // sendCached keeps this text as the one request that sendCacheCmd can repeat, in place of the
  // one before. It is kept even when there is no connection and the queue drops it, so it can
  // still go out after a reconnect.
  sendCached(command);
}

void MyHttpConnection::sendGetOthers(int userId, bool searchNick, int isBreakShield) {
  sendCached(getOthers(userId, searchNick, isBreakShield));
}

void MyHttpConnection::sendHideGetOthers(int userId, bool searchNick, int isBreakShield, int type) {
  sendCached(getOthers(userId, searchNick, isBreakShield).add("type", type));
}

// Goes through sendCmd, so unlike sendGetOthers it leaves the cached request as it was, and
// sendCacheCmd will not repeat it.
void MyHttpConnection::setGetViewOthers(int userId) {
  sendCmd({{"cmd", "gameData.getViewOthers"}, {"userId", userId}});
}

void MyHttpConnection::sendGetDefend(int level) { sendCmd({{"cmd", "gameData.getForDefend"}, {"level", level}}); }

void MyHttpConnection::sendForManoeuvre() { sendCmd({{"cmd", "gameData.getForManoeuvre"}}); }

void MyHttpConnection::sendGetRobInfo() { sendCmd({{"cmd", "gameData.getRobInfo"}}); }

void MyHttpConnection::sendGetGameDataList() { sendCached({{"cmd", "gameData.getGameDataList"}}); }

void MyHttpConnection::sendGetAttackWarList(int type) {
  sendCached({{"cmd", "gameData.getAttackWarList"}, {"type", type}});
}

void MyHttpConnection::sendGetHideWarList(int difficulty, int type) {
  sendCached({{"cmd", "gameData.getHideWarList"}, {"diff", difficulty}, {"type", type}});
}

void MyHttpConnection::sendGetHideWarCount(ReplyCallback callback) {
  // __func__ registers the callback under this method's name. The "funcTag" is added only when
  // there is a callback, and because it becomes part of the cached text, a repeat by sendCacheCmd
  // carries the same tag.
  sendCached(withCallback({{"cmd", "gameData.getHideWarCount"}}, __func__, std::move(callback)));
}

void MyHttpConnection::sendGetCaptiveAttackWarList() { sendCached({{"cmd", "gameData.getCaptiveAttackWarList"}}); }

void MyHttpConnection::sendSearchEnemyByNickname(std::string_view like) {
  sendCmd({{"cmd", "gameData.searchByNickname"}, {"like", like}});
}

void MyHttpConnection::sendStartRescueCaptiveWar(int master, int captive) {
  sendCmd({{"cmd", "gameData.startRescueCaptiveWar"}, {"master", master}, {"captive", captive}});
}

void MyHttpConnection::sendStartCaptiveWar(int userId) {
  sendCmd({{"cmd", "gameData.startCrawlCaptiveWar"}, {"userId", userId}});
}

// The home base.

void MyHttpConnection::sendCompleteLoadStartScene() { sendCmd({{"cmd", "gameData.loaded"}}); }

// The amounts are read and written into the command at the call, not when the queue goes out, so
// what the player gains in between is not in it.
void MyHttpConnection::sendUpdateGameData() {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  sendCmd({{"cmd", "gameData.updateMyself"},
           {"boardOil", Decimal::truncate(player.getOil())},
           {"boardIron", Decimal::truncate(player.getIron())},
           {"updateLastTime", "true"}});
}

void MyHttpConnection::sendUpdateResource(int oil, int iron, int glory) {
  sendCmd({{"cmd", "gameData.changeResource"}, {"deltaOil", oil}, {"deltaIron", iron}, {"deltaGlory", glory}});
}

// Numbered, so it is kept and can be sent again after a lost connection. The flag travels as the
// text "true" or "false".
void MyHttpConnection::sendConversionResource(int resourceTag, float rate, bool useDiamond) {
  sendOrdered({{"cmd", "gameData.conversionResource"},
               {"resourceTag", resourceTag},
               {"changeRate", double{rate}},
               {"isUseDiamond", flagText(useDiamond)}});
}

void MyHttpConnection::sendGetIsFreeBoost() { sendCmd({{"cmd", "gameData.isBoost"}}); }

// Takes an order number, unlike the question in sendGetIsFreeBoost, so the boost can be sent again
// if the connection breaks.
void MyHttpConnection::sendSureBoost() { sendOrdered({{"cmd", "gameData.boostProduce"}}); }

void MyHttpConnection::sendGetLottery() { sendCmd({{"cmd", "gameData.beginLottery"}}); }

void MyHttpConnection::sendGetLotteryResult() { sendCmd({{"cmd", "gameData.lotteryResult"}}); }

void MyHttpConnection::sendAwardLottery() { sendCmd({{"cmd", "gameData.awardLottery"}}); }

void MyHttpConnection::sendGetInviteInfo() { sendCmd({{"cmd", "gameData.getInviteInfo"}}); }

void MyHttpConnection::sendAchievementReward(int id) { sendCmd({{"cmd", "gameData.achievementReward"}, {"id", id}}); }

// Rankings.

void MyHttpConnection::sendGetRankTabs() { sendCmd({{"cmd", "gameData.getRankTabs"}}); }

void MyHttpConnection::sendGetHuodongRank(int tabId, int page) {
  sendCmd({{"cmd", "gameData.getRank"}, {"tabId", tabId}, {"pageNo", page}, {"pageSize", kRankPageSize}});
}

void MyHttpConnection::sendGetTopRankTop(int page) {
  sendCmd({{"cmd", "gameData.getPowerRankTop"}, {"pageNo", page}, {"pageSize", kRankPageSize}});
}

void MyHttpConnection::sendGetTopRankUpspeed(int page) {
  sendCmd({{"cmd", "gameData.getPowerRankUpSpeed"}, {"pageNo", page}, {"pageSize", kRankPageSize}});
}

void MyHttpConnection::sendGetTopRankMyself(int page) {
  sendCmd({{"cmd", "gameData.getPowerRankMyself"}, {"pageNo", page}, {"pageSize", kRankPageSize}});
}

void MyHttpConnection::sendGetTopRank(int page) {
  sendCmd({{"cmd", "gameData.getPowerRank"}, {"pageNo", page}, {"pageSize", kRankPageSize}});
}

// Buildings; places are in tiles.

void MyHttpConnection::sendConstructBuilding(int id, int tag, float x, float y) {
  // sendOrdered adds "orderId" and, once the server's clock is known, "time". After resetOrders
  // the first such command gets number 0 and the next 1; if the server then expects 1, only the
  // second is sent again.
  sendOrdered({{"cmd", "building.create"}, {"id", id}, {"tag", tag}, {"x", double{x}}, {"y", double{y}}});
}

void MyHttpConnection::sendMovingBuilding(int id, Point tile) {
  sendOrdered({{"cmd", "building.move"}, {"id", id}, {"x", double{tile.x}}, {"y", double{tile.y}}});
}

void MyHttpConnection::sendRemoveBuildingById(int id) { sendOrdered({{"cmd", "building.remove"}, {"id", id}}); }

void MyHttpConnection::sendRecycleBuildingById(int id) { sendOrdered({{"cmd", "building.recycle"}, {"id", id}}); }

void MyHttpConnection::sendRepiarBuildingById(int id) { sendOrdered({{"cmd", "building.repair"}, {"id", id}}); }

void MyHttpConnection::sendChangeStateById(int id, int stateId) {
  sendOrdered({{"cmd", "building.changeState"}, {"id", id}, {"sid", stateId}});
}

void MyHttpConnection::sendUpdateBuildingById(int id, int diamonds) {
  sendOrdered({{"cmd", "building.update"}, {"id", id}, {"costDiamond", diamonds}});
}

void MyHttpConnection::sendUpdateBuildingByDiamond(int id, int diamonds) {
  sendOrdered({{"cmd", "building.updatebyDiamond"}, {"id", id}, {"costDiamond", diamonds}});
}

// The price goes under "cost" here, not under "costDiamond" as in the update commands around it.
void MyHttpConnection::sendUpdateBuildingByTimeStart(int id, int cost) {
  sendOrdered({{"cmd", "building.updatebyTimeStart"}, {"id", id}, {"cost", cost}});
}

void MyHttpConnection::sendUpdateBuildingByTimeEnd(int id) {
  sendOrdered({{"cmd", "building.updatebyTimeEnd"}, {"id", id}});
}

void MyHttpConnection::sendUpdateBuildingByTimeRapid(int id, int diamonds) {
  // The second list is merged in after the order number. With id 7, 5 diamonds and order number 3,
  // the members are added as cmd, id 7, orderId 3, costDiamond 5 and then the time, while
  // sendUpdateBuildingByDiamond adds costDiamond before the number.
  sendOrdered({{"cmd", "building.updateRapid"}, {"id", id}}, {{"costDiamond", diamonds}});
}

void MyHttpConnection::sendOneKeyUpdate(int tag, int level, int diamonds) {
  sendOrdered({{"cmd", "building.oneKeyUpdate"}, {"tag", tag}, {"level", level}, {"costDiamond", diamonds}});
}

void MyHttpConnection::sendCollectResource(int id) { sendOrdered({{"cmd", "building.resourceCollect"}, {"id", id}}); }

void MyHttpConnection::sendOneKeyCollect() { sendOrdered({{"cmd", "building.oneKeyCollect"}}); }

void MyHttpConnection::sendCollectAllMubei() {
  // Shares its command name with sendCollectMubeiById; "action" tells the two apart. The id is a
  // fixed 1 here, not a building that the caller chose.
  sendOrdered({{"cmd", "building.tombCollect"}, {"action", "all"}, {"id", 1}});
}

void MyHttpConnection::sendCollectMubeiById(int id) {
  sendOrdered({{"cmd", "building.tombCollect"}, {"action", "single"}, {"id", id}});
}

void MyHttpConnection::sendSplitBuilding(int id) { sendOrdered({{"cmd", "building.wallSplit"}, {"id", id}}); }

void MyHttpConnection::sendContinueBuildingById(int id, int direction, int combineId) {
  // The direction and the partner are added after the order number, as the price is in
  // sendUpdateBuildingByTimeRapid.
  sendOrdered({{"cmd", "building.wallCombine"}, {"id", id}}, {{"direction", direction}, {"combineId", combineId}});
}

void MyHttpConnection::sendUnLockStationArmyUnit(int tag, int index) {
  sendOrdered({{"cmd", "building.unlockStationUnit"}, {"tag", tag}, {"index", index}});
}

void MyHttpConnection::sendAddOrDelStationArmy(int id, int armyId, bool add) {
  // The flag is handed over as a bool, not as the text that flagText makes. Using flagText here
  // would change what the server receives.
  sendOrdered({{"cmd", "building.stationArmy"}, {"id", id}, {"armyId", armyId}, {"flag", add}});
}

// Asks without taking a number: through sendOrdered the question would itself move nextOrderId_ on
// and be kept for resending.
void MyHttpConnection::sendGetOrderId() { sendCmd({{"cmd", "building.getOrderId"}}); }

// Troops and the training camp.

void MyHttpConnection::sendGetCreatorStyle() { sendCmd({{"cmd", "gameData.getCreatorStyle"}}); }

void MyHttpConnection::sendGetCampBean() { sendCmd({{"cmd", "creator.camp"}}); }

void MyHttpConnection::addBuildingUnit(int cardId) {
  sendOrdered({{"cmd", "creator.addCamp"}, {"unitCardId", cardId}});
}

void MyHttpConnection::addCancelBuildingUnit(int cardId) {
  sendOrdered({{"cmd", "creator.cancelCamp"}, {"unitCardId", cardId}});
}

void MyHttpConnection::sendBoostCamp() { sendOrdered({{"cmd", "creator.boostCamp"}}); }

// Numbered like the camp commands around it, so it is kept and repeated along with them, and it
// carries the time at which it was asked.
void MyHttpConnection::sendGetCampRemainTime() { sendOrdered({{"cmd", "creator.campRemainTime"}}); }

void MyHttpConnection::sendUpdateArmyId(int cardId) {
  sendOrdered({{"cmd", "creator.update"}, {"unitCardId", cardId}});
}

void MyHttpConnection::sendCreateSort(const std::array<int, 6>& cardIds) {
  const auto& [a, b, c, d, e, f] = cardIds;
  // The cards are written from last to first: {1, 2, 3, 4, 5, 6} goes out as "6,5,4,3,2,1". The
  // binding needs exactly six names, so another array size would not compile until this line is
  // changed too.
  sendCmd({{"cmd", "creator.updateSort"}, {"creatorSort", strf("%d,%d,%d,%d,%d,%d", f, e, d, c, b, a)}});
}

// Results of battles.

void MyHttpConnection::realTimeArmyCost(int cardId, int level) {
  // The card's id goes under "uid", where the camp commands use "unitCardId".
  sendCmd({{"cmd", "match.dispatchArmy"}, {"uid", cardId}, {"level", level}});
}

// Combines two sources: the enemy's id and the deltas come from the player's data, the taken
// amounts from the caller. The latter change sign on the way, so 300 oil taken goes out as
// robberOil -300.
void MyHttpConnection::sendUpdateBattleOtherData(std::string_view packedBuildings, int takenOil, int takenIron) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  sendCmd({{"cmd", "gameData.updateOthers"},
           {"userId", player.enemyUserId},
           {"deltaOil", Decimal::truncate(player.deltaOil)},
           {"deltaIron", Decimal::truncate(player.deltaIron)},
           {"robberOil", -takenOil},
           {"robberIron", -takenIron},
           {"version", wire::kProtocolVersion},
           {"buildingStyle", packedBuildings}});
  // Must follow sendCmd, which has already written the values into its text; clearing earlier
  // would send zeros. Without the clearing, the next report would count the same amounts again.
  player.deltaOil = 0;
  player.deltaIron = 0;
}

void MyHttpConnection::sendAddMatchInfo(bool won, float oil, float iron, std::string_view packedUnits, int searchType,
                                        float destroyRate, int isBreakShield) {
  JsonObject command{{"cmd", "match.addMatches"},
                     {"defender", MyGameInfo::getInstance()->enemyUserId},
                     {"won", flagText(won)},
                     {"trophyOil", Decimal::truncate(oil)},
                     {"trophyIron", Decimal::truncate(iron)}};
  // A searchType of 1 gives the same "action" as a nickname search in getOthers; with other values
  // the member is left out.
  if (searchType == 1) command.add("action", "searchNick");
  command.add("destroyRate", double{destroyRate}).add("isBreakShield", isBreakShield);
  // The packed units are a JSON object whose members are lifted into the command itself. Each
  // value goes in as the text of its JSON, without the JsonValue::raw that sendCmdisOrderId uses,
  // so a list [1,2] is passed as the string "[1,2]". A text that is not an object adds nothing,
  // and the rest is still sent.
  if (const JsonDocument units(packedUnits); units.isObject()) {
    for (const JsonNode member : units) command.add(member.name(), member.toJson());
  }
  sendCmd(command);
}

void MyHttpConnection::sendAddHideMatchInfo(bool won, int difficulty, float completeRate) {
  sendCmd({{"cmd", "match.addHideMatches"},
           {"completeRate", double{completeRate}},
           {"diff", difficulty},
           {"won", flagText(won)}});
}

void MyHttpConnection::sendAddMatchNote(std::string_view note) {
  sendCmd({{"cmd", "match.addMatchNote"}, {"note", note}});
}

void MyHttpConnection::sendGetWhoAttackMeMatch(int filter) {
  JsonObject command{{"cmd", "match.getWhoAttackedMe"}};
  // The filter has three outcomes: -1 leaves the member out, 1 sends "true", and other values,
  // such as 0, send "false".
  if (filter != -1) command.add("deltaOil", flagText(filter == 1));
  sendCmd(command);
}

void MyHttpConnection::sendManoeureResult(const ManoeuvreResult& result) {
  sendCmd({{"cmd", "gameData.finishManoeuvre"},
           {"selectedIds", result.selectedIds},
           {"selectedCounts", result.selectedCounts},
           {"selectedLevels", result.selectedLevels},
           {"usedIds", result.usedIds},
           {"usedCounts", result.usedCounts},
           {"usedLevels", result.usedLevels}});
}

void MyHttpConnection::sendFinishChief(int oil, int iron, int glory, int hits) {
  sendCmd({{"cmd", "gameData.finishRob"},
           {"deltaOil", oil},
           {"deltaIron", iron},
           {"deltaGlory", glory},
           {"hitCount", hits}});
}

// Defence against waves, and prize boxes.

void MyHttpConnection::sendGetDefendList() { sendCmd({{"cmd", "cpuwar.getCPUWarList"}}); }

void MyHttpConnection::sendUpdateDefendGameData(std::string_view packedBuildings) {
  // Uses the same "buildingStyle" member as sendUpdateBattleOtherData, but names no user and
  // carries no resources or version.
  sendCmd({{"cmd", "building.refreshBuildings"}, {"buildingStyle", packedBuildings}});
}

void MyHttpConnection::sendFinishCPUWar(int level, bool won) {
  // The id is the player's own, asked of the native layer at the call, so callers give only the
  // level and the outcome.
  sendCmd({{"cmd", "cpuwar.finishCPUWar"}, {"userId", ownUserId()}, {"level", level}, {"won", flagText(won)}});
}

void MyHttpConnection::sendOpenBox(int boxId, float rate) {
  // The braces allow only a widening from float to double; a type that could lose digits would be
  // rejected by the compiler.
  sendCmd({{"cmd", "cpuwar.openBox"}, {"prizeBoxId", boxId}, {"interceptRate", double{rate}}});
}

void MyHttpConnection::sendHideOpenBox(int boxId, float rate) {
  sendCmd({{"cmd", "cpuwar.openHideBox"}, {"prizeBoxId", boxId}, {"interceptRate", double{rate}}});
}

void MyHttpConnection::sendGetCpuWar() { sendCmd({{"cmd", "cpuwar.getCPUWar"}, {"userId", ownUserId()}}); }

void MyHttpConnection::sendGetUionWar(int userId, int unionId) {
  // Here the caller names the user, unlike in sendGetCpuWar. The key goes out exactly as spelled,
  // and the compiler would not notice a change to it.
  sendCmd({{"cmd", "cpuwar.getUionWar"}, {"userId", userId}, {"uionId", unionId}});
}

// Mentors.

void MyHttpConnection::sendGetMasappInfo() { sendCmd({{"cmd", "masapp.getMasappInfo"}}); }

void MyHttpConnection::sendEstablishMasapp(int other) {
  sendCmd({{"cmd", "masapp.establishMasapp"}, {"other", other}});
}

void MyHttpConnection::sendConfirmMasapp(int other, int agree) {
  // The answer goes out as the number that the caller gives, not as a "true" or "false" text.
  sendCmd({{"cmd", "masapp.confirmMasapp"}, {"other", other}, {"agree", agree}});
}

void MyHttpConnection::sendReliveShitu(int other) { sendCmd({{"cmd", "masapp.relieve"}, {"other", other}}); }
