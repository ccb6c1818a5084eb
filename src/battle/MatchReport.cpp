/*
 * Turns the figures of one attack into two messages to the server and one stored command that can
 * be sent later. Each method reads the fields as they stand when it is called, so they have to be
 * filled in first.
 */
#include "battle/MatchReport.h"

#include "data/MyGameInfo.h"
#include "engine/platform/Settings.h"
#include "net/AccountKeys.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/JsonNode.h"
#include "net/wire/JsonWriter.h"
#include "shell/bridge/LumetNative.h"

void MatchReport::sendBase(const std::string& packedBuildings) const {
  MyHttpConnection::getInstance()->sendUpdateBattleOtherData(packedBuildings, oil, iron);
}

void MatchReport::sendMatch(bool won) const {
  MyHttpConnection::getInstance()->sendAddMatchInfo(won, static_cast<float>(oil), static_cast<float>(iron),
                                                    MyJsonUtil::packBattleUnit(troops), searchType, destroyRate,
                                                    isBreakShield);
}

void MatchReport::saveForNextLogin() const {
  JsonObject command{{"cmd", "match.addMatchesCache"},
                     {"defender", MyGameInfo::getInstance()->enemyUserId},
                     {"won", "false"},
                     {"trophyOil", oil},
                     {"trophyIron", iron},
                     {"destroyRate", double{destroyRate}},
                     {"isBreakShield", isBreakShield}};
  if (searchType == 1) command.add("action", "searchNick");
  // The troops come packed as a JSON object; its members are copied unchanged to the top level of
  // the command, beside the other fields.
  const JsonDocument units(MyJsonUtil::packBattleUnit(troops));
  for (const JsonNode member : units) command.add(member.name(), JsonValue::raw(member.toJson()));
  // The key depends on the user, so another account on the device doesn't pick up this result. A
  // later save replaces it.
  Settings::setString(AccountKeys::owedBattleResult(LumetNative::userId()), command.text());
}
