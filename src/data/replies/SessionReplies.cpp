/*
 * Reads the server list, the login and the server's pushes for scene changes and guide tips.
 * Server entries, scene orders and tips are returned to the caller, whereas a login is stored at
 * once, split between MyGameInfo and LumetNative.
 */
#include "data/replies/SessionReplies.h"

#include "data/MyGameInfo.h"
#include "data/replies/Reading.h"
#include "engine/core/Log.h"
#include "net/wire/RapidJsonHelper.h"
#include "shell/bridge/LumetNative.h"

using namespace RapidJsonHelper;

namespace MyJsonUtil {
namespace {

SeverInfoBean parseServer(JsonNode value) {
  SeverInfoBean server;
  value.read("serverId", server.serverId);
  value.read("serverName", server.serverName);
  value.read("serverStatusId", server.serverStatusId);
  value.read("serverStatus", server.serverStatus);
  value.read("hostUrl", server.hostUrl);
  value.read("chatServerUrl", server.chatServerUrl);
  return server;
}

}  // namespace

// Takes the text from LumetNative and hands it to the overload below.
std::vector<SeverInfoBean> parseServerInfo() { return parseServerInfo(LumetNative::getServerInfos()); }

std::vector<SeverInfoBean> parseServerInfo(std::string_view text) { return parseEach(JsonDocument(text), parseServer); }

void parseLoginInfo(std::string_view text) {
  const JsonDocument reply(text);
  if (!reply.isObject()) return;
  MyGameInfo::getInstance()->nickname = GetStringOf(reply, "nickname");
  // The user id is kept by LumetNative, not MyGameInfo; parseDefendNativeInfo later reads it from
  // there.
  LumetNative::setUserId(GetTruncatedOf(reply, "userId"));
}

std::optional<SceneSwitch> parseTransitonScene(std::string_view text) {
  logDebug("--MyJsonUtil::parseTransitonScene被调用---");
  logDebug("MyJsonUtil::parseTransitonScene参数:%s", text);
  const JsonDocument push(text);
  // The scene id is the one member that must be present; an order without data is still valid.
  if (!push["sceneId"]) return std::nullopt;
  SceneSwitch order{.sceneId = push["sceneId"].asInt()};
  // "dataType" says how to read "data". For anything but "str" or "int" the payload keeps its
  // default, so receivers must allow for that.
  const std::string dataType = push["dataType"].asString();
  if (dataType == "str") order.payload = push["data"].asString();
  if (dataType == "int") order.payload = push["data"].asInt();
  return order;
}

std::optional<GuideBean> parseGuideShowContent(std::string_view text) {
  logDebug("MyJsonUtil::parseChargShowContent %s", text);
  const JsonDocument push(text);
  const JsonNode tip = push["showtip"];
  // A push without a "showtip" object gives no tip.
  if (!tip.isObject()) return std::nullopt;
  return GuideBean{GetIntOf(tip, "type"), GetIntOf(tip, "todo"), GetStringOf(tip, "showcontent")};
}

}  // namespace MyJsonUtil
