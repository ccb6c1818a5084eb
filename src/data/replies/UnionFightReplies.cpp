/*
 * Turns alliance war and captive replies into records, without touching the player state or
 * keeping anything between calls. A public function picks an array out of the reply and hands it
 * to parseEach with the parser for one element; the war lists also name a key that an element must
 * have. The element parsers start from a default record and read key by key, so a key that is
 * absent leaves its field at the default.
 */
#include "data/replies/UnionFightReplies.h"

#include "data/replies/Reading.h"

namespace MyJsonUtil {
namespace {

// Keys are matched as they are spelt, and a mismatch raises no error but leaves the default.
// Renaming a field must therefore leave its key string alone.
RoomBean parseRoom(JsonNode value) {
  RoomBean room;
  value.read("roomId", room.roomId);
  value.read("roomname", room.roomname);
  value.read("dcount", room.dcount);
  value.read("ccount", room.ccount);
  value.read("dtag", room.dtag);
  value.read("dtype", room.dtype);
  value.read("time", room.time);
  value.read("lookaccout", room.lookaccout);
  return room;
}

RoomRole parseRoomRole(JsonNode value) {
  RoomRole role;
  value.read("userId", role.userId);
  value.read("roomId", role.roomId);
  value.read("position", role.position);
  value.read("avatar", role.avatar);
  value.read("userName", role.userName);
  return role;
}

RoomResultBean parseRoomResult(JsonNode value) {
  RoomResultBean result;
  value.read("userId", result.userId);
  value.read("userName", result.userName);
  value.read("rank", result.rank);
  value.read("result", result.result);
  value.read("award", result.award);
  value.read("otheraward", result.otheraward);
  value.read("sq", result.sq);
  return result;
}

RankInfo parseRankInfo(JsonNode value) {
  RankInfo row;
  value.read("userId", row.userId);
  value.read("userName", row.userName);
  value.read("score", row.score);
  value.read("rank", row.rank);
  value.read("award", row.award);
  value.read("otheraward", row.otheraward);
  return row;
}

// parseUfCreatorList insists on creatorId alone, so a unit may arrive here without its other
// values.
UfCreator parseUfCreator(JsonNode value) {
  UfCreator unit;
  value.read("creatorId", unit.creatorId);
  value.read("creatorName", unit.creatorName);
  value.read("showText", unit.showText);
  value.read("att", unit.att);
  value.read("def", unit.def);
  value.read("hp", unit.hp);
  value.read("attSpeed", unit.attSpeed);
  value.read("distance", unit.distance);
  value.read("moveSpeed", unit.moveSpeed);
  value.read("heduge", unit.heduge);
  value.read("doubskill", unit.doubskill);
  value.read("type", unit.type);
  value.read("enemyId", unit.enemyId);
  return unit;
}

RolerMoveBean parseMove(JsonNode value) {
  RolerMoveBean move;
  value.read("rId", move.rId);
  value.read("fid", move.fid);
  value.read("x", move.x);
  value.read("y", move.y);
  value.read("hp", move.hp);
  value.read("mTg", move.mTg);
  value.read("d", move.d);
  return move;
}

// Takes the record by reference to the common part, so the same code fills a held member and a
// captive. A key added here is read for both lists of the captive center.
void readCaptivity(JsonNode value, Captivity& captivity) {
  value.read("captiveUserId", captivity.captiveUserId);
  value.read("captiveNickname", captivity.captiveNickname);
  value.read("captiveOnline", captivity.captiveOnline);
  value.read("masterUserId", captivity.masterUserId);
  value.read("masterNickname", captivity.masterNickname);
  value.read("masterOnline", captivity.masterOnline);
  value.read("oil", captivity.oil);
  value.read("iron", captivity.iron);
  value.read("glory", captivity.glory);
  value.read("diamond", captivity.diamond);
  value.read("power", captivity.power);
  value.read("startTime", captivity.startTime);
  value.read("finishTime", captivity.finishTime);
  value.read("needRescueCount", captivity.needRescueCount);
  value.read("rescued", captivity.rescued);
}

// The shared part already names both sides. What is added here describes the master, while
// parseCaptive adds the same four details about the captive.
BeenCaptiveOfUnion parseHeldMember(JsonNode value) {
  BeenCaptiveOfUnion held;
  readCaptivity(value, held);
  value.read("masterUnion", held.masterUnion);
  value.read("masterRole", held.masterRole);
  value.read("masterPower", held.masterPower);
  value.read("masterExperience", held.masterExperience);
  return held;
}

CaptiveOfUnion parseCaptive(JsonNode value) {
  CaptiveOfUnion captive;
  readCaptivity(value, captive);
  value.read("captiveUnion", captive.captiveUnion);
  value.read("captiveRole", captive.captiveRole);
  value.read("captivePower", captive.captivePower);
  value.read("captiveExperience", captive.captiveExperience);
  return captive;
}

CanCaptiveAllianceMemberBean parseCapturable(JsonNode value) {
  CanCaptiveAllianceMemberBean member;
  value.read("userId", member.userId);
  value.read("nickname", member.nickname);
  value.read("role", member.role);
  value.read("experience", member.experience);
  value.read("power", member.power);
  value.read("online", member.online);
  value.read("captiveState", member.captiveState);
  value.read("myself", member.myself);
  value.read("other", member.other);
  value.read("captiveInfo", member.captiveInfo);
  return member;
}

}  // namespace

// The JsonDocument is a temporary that lives until the whole return expression is done, long
// enough for parseEach to build the list. Splitting the line so that only the node is kept would
// leave the node without its document.
std::vector<RoomBean> parseUnionFightRoomList(std::string_view text) {
  return parseEach(JsonDocument(text)["rooms"], parseRoom, "roomId");
}

// An entry without "position" is skipped, while one without a userId is kept with the default.
std::vector<RoomRole> parseUnionFightRoomRole(std::string_view text) {
  return parseEach(JsonDocument(text)["roomroles"], parseRoomRole, "position");
}

std::vector<RoomResultBean> parseUnionFightResults(std::string_view text) {
  return parseEach(JsonDocument(text)["info"], parseRoomResult, "score");
}

std::vector<RankInfo> parseUnionFightRankList(std::string_view text) {
  return parseEach(JsonDocument(text)["ranks"], parseRankInfo, "rannk");
}

// Three units of which one lacks creatorId give a list of two, so positions need not match the
// reply's.
std::vector<UfCreator> parseUfCreatorList(std::string_view text) {
  return parseEach(JsonDocument(text)["wc"], parseUfCreator, "creatorId");
}

std::optional<UnionFightMoves> parseUnionFightMoveInfo(std::string_view text) {
  const JsonDocument reply(text);
  // Both keys must be there, so the time in a result is one that was sent and not a fallback 0.
  // The list of moves can still be empty, when no entry has an "rId".
  if (!reply["time"] || !reply["wr"]) return std::nullopt;
  return UnionFightMoves{reply["time"].asInt(), parseEach(reply["wr"], parseMove, "rId")};
}

std::optional<CaptiveCenterBean> parseOpenCaptiveCenter(std::string_view text) {
  const JsonDocument reply(text);
  if (!reply) return std::nullopt;
  // memberCount is the reply's own number, not the length of either list. The two lists name no
  // main key, so a captive without a user id is not skipped for it.
  return CaptiveCenterBean{reply["memberCount"].asInt(), parseEach(reply["beenCaptiveOfUnion"], parseHeldMember),
                           parseEach(reply["captiveOfUnion"], parseCaptive)};
}

std::vector<CanCaptiveAllianceMemberBean> parseCanCaptiveAllianceMembers(std::string_view text) {
  // The list lies one level down, under "members"; if either key is missing, the result is empty.
  return parseEach(JsonDocument(text)["members"]["list"], parseCapturable);
}

}  // namespace MyJsonUtil
