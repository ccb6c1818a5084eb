/*
 * Turns the JSON text of a reply or push into a typed bus message. The text is parsed into an
 * envelope, and the dotted route in its cmd then picks the message type from one of two constant
 * tables: kGroups by the first segment, kPushes by what follows a leading "push". No state is kept
 * between calls.
 */
#include "net/connection/ReplyRouting.h"

#include <algorithm>
#include <optional>
#include <span>

#include "net/wire/RapidJsonHelper.h"

namespace {

using enum MessageType;

struct Route {
  std::string_view name;
  MessageType type;
};

constexpr Route kGroups[] = {
    {"gameData", GameData}, {"match", GameData}, {"mission", GameData}, {"building", GameData}, {"creator", GameData},
    {"masapp", GameData},   {"uf", UnionFight},  {"union", UnionReply}, {"user", UserReply},    {"system", System},
    {"store", ShopReply},   {"gift", ShopReply}, {"mail", Mail},
};

constexpr Route kPushes[] = {
    {"loudSpeak", LoudSpeak},
    {"playerSpeaker", PlayerSpeaker},
    {"filterArray", FilterWords},
    {"unionSpeaker", UnionSpeaker},
    {"achievements", Achievements},
    {"achievementCompleted", Achievements},
    {"args", GameData},
    {"sync", GameData},
    {"creatorStyle", GameData},
    {"getCPUWar", GameData},
    {"missions", Missions},
    {"unionApplyJoin", UnionPush},
    {"unionApplyApproveResult", UnionPush},
    {"unionRemoved", UnionPush},
    {"dissolveUnion", UnionPush},
    {"reinforceArmies", Reinforcements},
    {"reinforceRequests", Reinforcements},
    {"reinforceRequest", Reinforcements},
    {"reinforceArmy", Reinforcements},
};

// Compares whole names, case included, and the first match wins.
MessageType lookUp(std::span<const Route> table, std::string_view name, MessageType otherwise) {
  const auto found = std::ranges::find(table, name, &Route::name);
  return found == table.end() ? otherwise : found->type;
}

// Cuts off and gives what precedes the first dot; nothing when there is no dot.
std::optional<std::string_view> takeSegment(std::string_view& route) {
  const size_t dot = route.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view segment = route.substr(0, dot);
  route.remove_prefix(dot + 1);
  return segment;
}

TQCommander read(const JsonDocument& envelope) {
  using namespace RapidJsonHelper;
  return {GetStringOf(envelope, "cmd"), GetBoolOf(envelope, "succ"), GetStringOf(envelope, "msg"),
          envelope["details"].toJson(), GetStringOf(envelope, "funcTag")};
}

// "union.members" gives UnionReply with cmd "members", "push.missions" gives Missions with cmd
// "missions", and "match.a.b" gives GameData with cmd "b", as the middle segment is dropped.
Ref<TQMessage> messageOf(TQCommander envelope) {
  // The views below point into envelope.cmd, so it must stay unmoved until the message has its own
  // copy.
  std::string_view name = envelope.cmd;
  // Without a dot the whole route serves as both group and name: a bare "mail" gives type Mail and
  // cmd "mail".
  const std::string_view group = takeSegment(name).value_or(envelope.cmd);
  const auto middle = takeSegment(name);

  Ref<TQMessage> message = TQMessage::create();
  if (group != "push") {
    message->type = lookUp(kGroups, group, Unrouted);
  } else if (middle) {
    // A push with a middle segment never reaches kPushes: "push.union.x" is a UnionPush,
    // "push.other.x" stays Unrouted.
    message->type = *middle == "union" ? UnionPush : Unrouted;
  } else {
    message->type = lookUp(kPushes, name, OtherPush);
  }
  message->cmd = name;
  message->succ = envelope.succ;
  message->msg = std::move(envelope.msg);
  message->detail = std::move(envelope.details);
  message->funcTag = std::move(envelope.funcTag);
  return message;
}

}  // namespace

TQCommander MyJsonUtil::parseTQCommanderByString(std::string_view text) { return read(JsonDocument(text)); }

Ref<TQMessage> getMessageByCommander(std::string_view text) {
  return messageOf(MyJsonUtil::parseTQCommanderByString(text));
}

Ref<TQMessage> getMessageByReply(std::string_view text) {
  const JsonDocument envelope(text);
  return envelope.isObject() ? messageOf(read(envelope)) : nullptr;
}
