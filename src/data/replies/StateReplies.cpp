/*
 * Applies server pushes straight to the MyGameInfo singleton; the returned flags only tell the
 * caller what else the push said. A missing key is treated in two ways: the table of server
 * arguments is overwritten with 0, whereas read and the tests on a node leave the old value.
 * Amounts also come in two kinds, totals that go to a setter and differences that go to
 * changeResource, and the two must not be mixed up.
 */
#include "data/replies/StateReplies.h"

#include <array>
#include <utility>

#include "data/MyGameInfo.h"
#include "data/replies/Reading.h"
#include "net/wire/Decimal.h"
#include "net/wire/RapidJsonHelper.h"

using namespace RapidJsonHelper;

namespace MyJsonUtil {
namespace {

// Pairs each key with the field that it fills, so that one loop handles them all. A further int
// rate needs a field in ServerArgs and a row here.
constexpr auto kNumericArgs = std::to_array<std::pair<std::string_view, int ServerArgs::*>>({
    {"manoeuvrePrice", &ServerArgs::manoeuvrePrice},
    {"leaveFreeManoeuvre", &ServerArgs::leaveFreeManoeuvre},
    {"playerDuringTime", &ServerArgs::playerDuringTime},
    {"leaveReinforceTimes", &ServerArgs::leaveReinforceTimes},
    {"reinforcePrice", &ServerArgs::reinforcePrice},
    {"oilPerDiamond", &ServerArgs::oilPerDiamond},
    {"ironPerDiamond", &ServerArgs::ironPerDiamond},
    {"unionModifyNamePrice", &ServerArgs::unionModifyNamePrice},
    {"wordSpeakPowerLimit", &ServerArgs::wordSpeakPowerLimit},
    {"unionUpgradeDiamondBase", &ServerArgs::unionUpgradeDiamondBase},
    {"unionUpgradeIronBase", &ServerArgs::unionUpgradeIronBase},
    {"unionUpgradeOilBase", &ServerArgs::unionUpgradeOilBase},
    {"unionUpgradeGloryBase", &ServerArgs::unionUpgradeGloryBase},
    {"unionUpgradeRate", &ServerArgs::unionUpgradeRate},
    {"oilPerContribute", &ServerArgs::oilPerContribute},
    {"ironPerContribute", &ServerArgs::ironPerContribute},
    {"diamondPerContribute", &ServerArgs::diamondPerContribute},
    {"gloryPerContribute", &ServerArgs::gloryPerContribute},
    {"createUnionExpendDiamond", &ServerArgs::createUnionExpendDiamond},
    {"createUnionExpendIron", &ServerArgs::createUnionExpendIron},
    {"createUnionExpendGlory", &ServerArgs::createUnionExpendGlory},
});

}  // namespace

void parseManoeuvrePriceAndLeaveCount(std::string_view text) {
  const JsonDocument push(text);
  // The loop below writes all the fields in the table, so without this test bad text would set the
  // prices to 0. For the same reason a push with only some of the keys resets the others.
  if (!push.isObject()) return;
  ServerArgs& args = MyGameInfo::getInstance()->args;
  for (const auto& [key, member] : kNumericArgs) args.*member = GetTruncatedOf(push, key);
  args.showVIP = GetBoolOf(push, "showVIP");
  args.serverName = GetStringOf(push, "serverName");
}

void parseSetting(std::string_view text) {
  const JsonDocument push(text);
  push.read("changeAvatar", MyGameInfo::getInstance()->canChangeAvatar);
  push.read("changeFlag", MyGameInfo::getInstance()->canChangeFlag);
}

void parseResourceChange(std::string_view text) {
  const JsonDocument push(text);
  const int type = push["resourceTag"].asInt();
  // Only experience goes to a setter. For the other types newCount is the change itself: 50 on a
  // stock of 200 makes 250.
  if (type == ResourceType::kExperience) {
    MyGameInfo::getInstance()->setUpdateLevel(static_cast<double>(push["newCount"].asInt64()));
  } else {
    MyGameInfo::getInstance()->changeResource(type, push["newCount"].asInt());
  }
}

bool parseChargeInfo(std::string_view text) {
  const JsonDocument push(text);
  MyGameInfo* info = MyGameInfo::getInstance();
  // Tested first, since an absent total would read as 0 and empty the stock.
  if (const JsonNode diamond = push["diamond"]) info->setDiamond(static_cast<float>(diamond.asInt()));
  push.read("vipexperience", info->vipExperience);
  return push["isFirst"].asBool();
}

bool parseFilterArray(std::string_view text) {
  return parseFilterArray(text, MyGameInfo::getInstance()->filterCharacters);
}

bool parseFilterArray(std::string_view text, std::vector<std::string>& words) {
  const JsonDocument push(text);
  // A list without words keeps the old ones, yet valid JSON still returns true, so true does not
  // mean that the words have changed.
  if (auto list = splitPureJsonArrayForString(push["filterArray"]); !list.empty()) words = std::move(list);
  return push.exists();
}

bool parsePushMatch(std::string_view text) {
  const JsonDocument push(text);
  MyGameInfo* info = MyGameInfo::getInstance();
  // These are the totals left after the attack, so they are set and not subtracted; one that was
  // not sent stays as it is.
  if (const JsonNode power = push["defenderPower"]) info->setPower(power.asFloat());
  if (const JsonNode oil = push["defenderOil"]) info->setOil(static_cast<float>(oil.asInt64()));
  if (const JsonNode iron = push["defenderIron"]) info->setIron(static_cast<float>(iron.asInt64()));
  return push["isBreakShield"].asInt() > 0;
}

void parseMatchInBattle(std::string_view text) {
  const JsonDocument push(text);
  for (const auto& [key, type] : {std::pair{"trophyOil", ResourceType::kOil}, {"trophyIron", ResourceType::kIron}}) {
    if (const JsonNode loot = push[key]) {
      // The loot is sent as a positive amount and negated here: a trophyOil of 120 changes the oil
      // by -120.
      MyGameInfo::getInstance()->changeResource(type, Decimal::truncate(-loot.asDouble()));
    }
  }
}

}  // namespace MyJsonUtil
