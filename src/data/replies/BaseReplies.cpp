/*
 * Turns the server's JSON replies about bases, battles, raids and target lists into records for
 * the scenes. A text is parsed into a JsonDocument, and the small readers in the unnamed namespace
 * pull the fields out of it: some write straight into the MyGameInfo singleton, others return
 * values. Layouts go on to parseBuildingFromJson, which also restarts maxBuildingId, so the steps
 * that depend on that id or on the cards must keep their order. Parsers that return an optional
 * check the document before they touch the shared state.
 */
#include "data/replies/BaseReplies.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/Sheets.h"
#include "data/replies/BuildingReplies.h"
#include "data/replies/Reading.h"
#include "data/replies/UnitReplies.h"
#include "data/rules/Levels.h"
#include "engine/core/Log.h"
#include "net/wire/Decimal.h"
#include "net/wire/RapidJsonHelper.h"
#include "shell/bridge/LumetNative.h"

using namespace RapidJsonHelper;

namespace MyJsonUtil {
namespace {

// The amount is read as a 64-bit integer and then narrowed to float, which is exact for whole
// numbers up to 16,777,216; a larger one may come out slightly rounded.
float wholeAmountOf(JsonNode reply, std::string_view key) { return static_cast<float>(GetInt64Of(reply, key)); }

// A base sent without a rate counts as 0.5.
float trophyRateOf(JsonNode reply) { return reply["trophyRate"] ? GetFloatOf(reply, "trophyRate") : 0.5F; }

// The player's, an enemy's and a defence reply all write these same two fields, so the last one
// parsed wins.
void readTimes(JsonNode reply, MyGameInfo& info) {
  info.lastTime = GetInt64Of(reply, "lastTime");
  info.nowTime = GetInt64Of(reply, "nowTime");
}

// An empty layout returns before parseBuildingFromJson is called, so maxBuildingId then keeps its
// old value instead of restarting at -1.
std::vector<BuildingBean> readBuildings(JsonNode reply) {
  const std::string style = GetStringOf(reply, "buildingStyle");
  return style.empty() ? std::vector<BuildingBean>() : parseBuildingFromJson(style);
}

void readPlayer(JsonNode reply, MyGameInfo& info) {
  info.setUpdateLevel(static_cast<double>(GetInt64Of(reply, "experience")));
  readTimes(reply, info);
  info.unionBean.name = GetStringOf(reply, "unionName");
  info.unionBean.emblem = GetStringOf(reply, "emblem");
  info.setInitGlory(wholeAmountOf(reply, "glory"));
  info.setInitOil(wholeAmountOf(reply, "oil"));
  info.setInitIron(wholeAmountOf(reply, "iron"));
  info.setDiamond(wholeAmountOf(reply, "diamond"));
  info.vipExperience = GetTruncatedOf(reply, "vipexperience");
  info.nickname = GetStringOf(reply, "nickname");
  info.setPower(GetFloatOf(reply, "power"));
  // The defaults step in when the reply has no flag or avatar; readEnemy has no such fallback.
  info.nationalFlag = reply["flag"] ? GetStringOf(reply, "flag") : MyGameInfo::kDefaultFlag;
  info.avatar = reply["avatar"] ? GetStringOf(reply, "avatar") : MyGameInfo::kDefaultAvatar;
  info.playerSpeakerPrice = GetTruncatedOf(reply, "playerSpeakerPrice");
  info.playerCrossSpeakerPrice = GetTruncatedOf(reply, "playerCrossSpeakerPrice");
}

// Fills the enemy fields of the same singleton that holds the player, so each new opponent
// overwrites the one before. The level is not taken from the reply but worked out from the
// experience.
void readEnemy(JsonNode reply, MyGameInfo& info) {
  info.enemyAvatar = GetStringOf(reply, "avatar");
  info.enemyFlag = GetStringOf(reply, "flag");
  info.enemyLevel = MyUtil::getLevelByExperience(static_cast<double>(GetInt64Of(reply, "experience")));
  readTimes(reply, info);
  info.enemyOil = GetFloatOf(reply, "oil");
  info.enemyIron = GetFloatOf(reply, "iron");
  info.enemyNickname = GetStringOf(reply, "nickname");
  info.enemyUserId = GetTruncatedOf(reply, "userId");
  info.enemyPower = GetFloatOf(reply, "power");
  info.trophyPower = GetTruncatedOf(reply, "trophyPower");
  info.trophyGlory = GetTruncatedOf(reply, "trophyGlory");
}

// Members not named here keep BattleBase's own defaults. parseEnemyBase sets more of them
// afterwards, while parseManoeuvreNativeInfo returns the base as it is.
BattleBase readBattleBase(JsonNode reply) {
  return {.buildings = readBuildings(reply),
          .type = GetTruncatedOf(reply, "type"),
          .leaveShield = GetStringOf(reply, "leaveShield")};
}

// The common body of the enemy parsers below. A text that is not an object is turned away before
// readEnemy runs, so the previous opponent's data stays in place.
std::optional<BattleBase> parseEnemyBase(std::string_view text) {
  const JsonDocument reply(text);
  if (!reply.isObject()) return std::nullopt;
  readEnemy(reply, *MyGameInfo::getInstance());
  BattleBase base = readBattleBase(reply);
  base.trophyRate = trophyRateOf(reply);
  base.breakShield = GetTruncatedOf(reply, "breakShield");
  base.vipExperience = GetTruncatedOf(reply, "vipexperience");
  base.unionBean.name = GetStringOf(reply, "unionName");
  base.unionBean.emblem = GetStringOf(reply, "emblem");
  base.giftIcon = GetStringOf(reply, "giftIcon");
  base.creatorStyle = GetStringOf(reply, "creatorStyle");
  return base;
}

PrizeBoxes readPrizeBoxes(JsonNode reply) {
  PrizeBoxes boxes;
  for (std::size_t box = 0; box < boxes.size(); ++box) {
    // Keys count from 1 while the array counts from 0: box 0 reads "prizeBox1Id", "prizeBox1Tags"
    // and "prizeBox1Counts".
    const std::string key = strf("prizeBox%d", box + 1);
    boxes[box].id = GetTruncatedOf(reply, key + "Id");
    const std::vector<int> tags = splitArray<int>(reply[key + "Tags"]);
    const std::vector<int> counts = splitArray<int>(reply[key + "Counts"]);
    // Tags and counts are paired by position, and a surplus on either side is dropped: tags 3, 5,
    // 7 with counts 10, 20 give the prizes {3, 10} and {5, 20}.
    for (std::size_t i = 0; i < std::min(tags.size(), counts.size()); ++i) {
      boxes[box].prizes.push_back({tags[i], counts[i]});
    }
  }
  return boxes;
}

// Joins four parallel lists by index, as far as the shortest one reaches. Besides building the
// records it loads each unit's sheet, so calling it has an effect even if the result is dropped.
std::vector<DefendSetup::Attacker> readAttackers(JsonNode reply) {
  const std::vector<int> tags = splitArray<int>(reply["attackerTags"]);
  const std::vector<int> counts = splitArray<int>(reply["attackerCounts"]);
  const std::vector<int> times = splitArray<int>(reply["attackerTimes"]);
  const std::vector<int> levels = splitArray<int>(reply["attackerLevels"]);

  std::vector<DefendSetup::Attacker> attackers;
  for (std::size_t i = 0; i < std::min({tags.size(), counts.size(), times.size(), levels.size()}); ++i) {
    CreatorInfoBean* card = CreatorInfoBean::create(tags[i]);
    const UnitBean* unit = card->getCreator();
    // A tag without a troop type is left out, as the sheet, rarity and oil cost below all come
    // from the type.
    if (!unit) continue;
    MyUtil::addTexture(unit->spriteFileName);
    // Puts the card one point past the experience of the level below: for level 3 it asks for
    // level 2 and adds 1. Levels under 1 are treated as 1, which asks for level 0.
    card->setExperience(MyUtil::getExperienceByUnitLevel(std::max(levels[i], 1) - 1, unit->rarity) + 1);
    // The cost is looked up at the level the card now reports, so the experience has to be set
    // first.
    attackers.push_back({card, counts[i], times[i], Decimal::truncate(unit->oilCost.at(card->getLevel()))});
  }
  return attackers;
}

}  // namespace

std::optional<HomeBase> parseNativeInfo(std::string_view text) {
  const JsonDocument reply(text);
  // The Chinese text says that the server did not complete its response. It is searched for in the
  // raw reply, so it rejects even a well-formed object, and does so before any player state
  // changes.
  if (!reply.isObject() || text.find("服务器未完成响应") != std::string_view::npos) return std::nullopt;
  MyGameInfo& info = *MyGameInfo::getInstance();
  readPlayer(reply, info);

  // The cards come first: garrisons take their strength from them.
  if (const std::string cards = GetStringOf(reply, "creatorStyle"); !cards.empty()) parseCreatorStyle(cards);
  // Reading the buildings sets maxBuildingId anew from the layout, so this has to come before the
  // "buildingSize" step below.
  HomeBase base{
      .buildings = readBuildings(reply),
      .robDeltaTime = GetInt64Of(reply, "robDeltaTime"),
      .robMultipleTime = GetTruncatedOf(reply, "robMultipleTime"),
      .leaveShield = GetTruncatedOf(reply, "leaveShield"),
  };
  if (const std::string unlocks = GetStringOf(reply, "stationUnlockInfo"); !unlocks.empty()) {
    parseStationUnlockInfo(unlocks);
  }
  // "buildingSize" is taken as the next free id and can raise the maximum but not lower it. With a
  // highest id of 12, a size of 20 gives 19, while 13 gives 12 again and 12 changes nothing.
  if (const int nextId = GetTruncatedOf(reply, "buildingSize"); nextId > info.maxBuildingId) {
    info.maxBuildingId = nextId - 1;
  }
  // The player state, cards and unlocks have been updated by now, so a reply without a layout
  // still refreshes them although the caller gets nothing.
  if (GetStringLengthOf(reply, "buildingStyle") <= 0) return std::nullopt;
  return base;
}

std::optional<BattleBase> parseBattleNativeInfo(std::string_view text) {
  std::optional<BattleBase> base = parseEnemyBase(text);
  if (base) logDebug("parse beakshild count:%d", base->breakShield);
  return base;
}

// Merely viewing a player also overwrites the enemy fields of MyGameInfo, just as an attack does.
std::optional<BattleBase> parseViewPlayerNativeInfo(std::string_view text) { return parseEnemyBase(text); }

std::optional<BattleBase> parseBattleHideNativeInfo(std::string_view text) { return parseEnemyBase(text); }

std::optional<BattleBase> parseRescureCaptiveBattleNativeInfo(std::string_view text) { return parseEnemyBase(text); }

std::optional<BattleBase> parseFight4CaptiveBattleNativeInfo(std::string_view text) { return parseEnemyBase(text); }

// Skips readEnemy, so the enemy fields and the times in MyGameInfo stay as they were.
std::optional<BattleBase> parseManoeuvreNativeInfo(std::string_view text) {
  const JsonDocument reply(text);
  if (!reply.isObject()) return std::nullopt;
  return readBattleBase(reply);
}

// Here the roles are swapped: the buildings are the ones under attack, and the attacker's name and
// power go into the enemy fields.
std::optional<DefendSetup> parseDefendNativeInfo(std::string_view text) {
  const JsonDocument reply(text);
  if (!reply.isObject()) return std::nullopt;
  MyGameInfo& info = *MyGameInfo::getInstance();
  readTimes(reply, info);
  info.enemyNickname = GetStringOf(reply, "attackerNickname");
  info.enemyPower = GetFloatOf(reply, "attackerPower");
  info.enemyUserId = LumetNative::userId();
  // Clears the resource changes left from an earlier battle before this one starts.
  info.deltaOil = info.deltaIron = 0;
  return DefendSetup{
      .buildings = readBuildings(reply),
      .attackers = readAttackers(reply),
      .cpuWarLevel = GetTruncatedOf(reply, "CPUWarLevel"),
      .attackerDirection = GetTruncatedOf(reply, "attackerDirection"),
      .otherAttackerDirection = GetTruncatedOf(reply, "otherAttackerDirection"),
      .attackerAvatarStr = GetStringOf(reply, "attackerAvatarStr"),
      .prizeBoxes = readPrizeBoxes(reply),
  };
}

// Counts the full periods that fit into the elapsed time, limited to the player's level. A
// "robDeltaTime" of 7300 with a "robMultipleTime" of 3600 gives 2, or 1 for a player at level 1.
int parseChiefSceneInfo(std::string_view text) {
  const JsonDocument reply(text);
  const int period = reply["robMultipleTime"].asInt();
  // Also keeps the division below from dividing by zero.
  if (period <= 0) return 0;
  const std::int64_t periods = reply["robDeltaTime"].asInt64() / period;
  // The clamp works on 64 bits, so a huge quotient is limited before it is narrowed to int. It
  // needs a level of at least 0, since its upper bound may not lie below the lower one.
  return static_cast<int>(std::clamp<std::int64_t>(periods, 0, MyGameInfo::getInstance()->getLevel()));
}

std::vector<BaseInfoBean> parseReadyNativeInfo(std::string_view text) {
  const JsonDocument reply(text);
  std::vector<BaseInfoBean> bases = parseEach(reply, parseBaseInfoBean);
  // The shield count stands once at the top of the reply, beside the candidates, and is copied
  // into each of them. parseEach passes over it there because it is not an object.
  for (BaseInfoBean& base : bases) base.breakSheildCount = GetTruncatedOf(reply, "breakShield");
  return bases;
}

std::vector<BaseInfoBean> parseBaseInfoBeanList(std::string_view text) {
  const JsonDocument reply(text);
  // parseEach would walk an array as well; this check accepts only an object whose members are the
  // bases.
  return reply.isObject() ? parseEach(reply, parseBaseInfoBean) : std::vector<BaseInfoBean>();
}

BaseInfoBean parseBaseInfoBean(JsonNode value) {
  return {
      .userId = GetTruncatedOf(value, "userId"),
      .nickname = GetStringOf(value, "nickname"),
      .unionName = GetStringOf(value, "unionName"),
      .avatar = GetStringOf(value, "avatar"),
      .experience = GetInt64Of(value, "experience"),
      .power = GetFloatOf(value, "power"),
      .online = GetBoolOf(value, "online"),
      .oil = GetFloatOf(value, "oil"),
      .iron = GetFloatOf(value, "iron"),
      .trophyRate = trophyRateOf(value),
      .lastTime = GetInt64Of(value, "lastTime"),
      .nowTime = GetInt64Of(value, "nowTime"),
      .defenSuccRate = GetStringOf(value, "defenSuccRate"),
      .protectTime = GetStringOf(value, "leaveShield"),
  };
}

std::optional<PrizeBoxes> parseHidePrizeInfo(std::string_view text) {
  const JsonDocument reply(text);
  if (!reply) return std::nullopt;
  return readPrizeBoxes(reply);
}

HideWarInfo parseHideWarCount(std::string_view text) {
  const JsonDocument reply(text);
  // The four numbers sit one level down, inside "hidewarcount".
  const JsonNode counts = reply["hidewarcount"];
  return {.freeCount = GetTruncatedOf(counts, "freecount"),
          .costCount = GetTruncatedOf(counts, "costcount"),
          .diamond = GetTruncatedOf(counts, "diamond"),
          .glory = GetTruncatedOf(counts, "glory")};
}

AttackerInfoBean parseAttackInfoBean(std::string_view text) {
  logDebug("CPUWAR: %s", text);
  const JsonDocument reply(text);
  AttackerInfoBean attacker;
  reply.read("attackerLevel", attacker.attackerLevel);
  reply.read("attackerCount", attacker.attackerCount);
  reply.read("CPUWarLevel", attacker.cpuWarLevel);
  reply.read("CPUWarMaxLevel", attacker.cpuWarMaxLevel);
  reply.read("attackerDirection", attacker.attackerDirection);
  reply.read("otherAttackerDirection", attacker.otherAttackerDirection);
  reply.read("attackerAvatarStr", attacker.attackerAvatarStr);
  reply.read("attackerNickname", attacker.attackerNickname);
  if (const JsonNode power = reply["attackerPower"]) attacker.attackerPower = static_cast<float>(power.asInt());
  if (const JsonNode tag = reply["attackerTag"]) {
    // A card is created for whatever tag arrives, but it is kept only if it has a troop type.
    // Otherwise attacker.card stays at its default, so callers must be ready for an attacker
    // without a card.
    if (CreatorInfoBean* card = CreatorInfoBean::create(tag.asInt()); card->getCreator()) {
      card->getCreator()->loadBattleTexture();
      attacker.card = card;
    }
  }
  return attacker;
}

}  // namespace MyJsonUtil
