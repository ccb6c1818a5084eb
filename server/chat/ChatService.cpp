#include "server/chat/ChatService.h"

#include <utility>

#include "data/rules/Ranks.h"
#include "net/wire/ChatFraming.h"
#include "server/core/Game.h"
#include "server/core/GameSession.h"
#include "server/core/Player.h"
#include "server/model/Words.h"

namespace server {
namespace {

namespace ChatRoute = wire::ChatRoute;
using wire::ChatMessage;
using wire::PackageType;

constexpr size_t kMaxPackageBytes = 8192;
constexpr int kHeartbeatSeconds = 40;
constexpr int kOk = 200;
constexpr int kRefused = 500;

// What gate and connector share: packages, the handshake and responses.
class ChatSession : public Session {
 public:
  explicit ChatSession(Link& link) : link_(link) {}

  void receive(std::string_view bytes) override {
    if (closed_) return;
    reader_.feed(bytes);
    while (const auto package = closed_ ? std::nullopt : reader_.next()) {
      if (package->type == PackageType::Handshake) {
        send(PackageType::Handshake, Json{{"code", kOk}, {"sys", {{"heartbeat", kHeartbeatSeconds}}}}.text());
      } else if (package->type == PackageType::Data) {
        const auto request = wire::decodeMessage(package->body);
        const auto body = request ? Json::parse(request->body) : std::nullopt;
        if (!request || !body) return hangUp();
        requestId_ = request->id;
        handle(request->route, *body);
      }
    }
    if (reader_.broken()) hangUp();
  }

 protected:
  virtual void handle(std::string_view route, const Json& body) = 0;

  void send(const ChatMessage& message) { send(PackageType::Data, wire::encodeMessage(message)); }
  void respond(const Json& body) { send({.type = ChatMessage::Type::Response, .id = requestId_, .body = body.text()}); }

  void hangUp() {
    if (!std::exchange(closed_, true)) link_.close();
  }

  Peer peer() const { return link_.peer(); }

 private:
  void send(PackageType type, std::string_view body) {
    if (const auto package = wire::encodePackage(type, body); package && !closed_) link_.send(*package);
  }

  Link& link_;
  wire::PackageReader reader_{kMaxPackageBytes};
  uint32_t requestId_ = 0;
  bool closed_ = false;
};

class Gate : public ChatSession {
 public:
  Gate(Link& link, wire::Address connector) : ChatSession(link), connector_(std::move(connector)) {}

 private:
  void handle(std::string_view route, const Json&) override {
    // The client moves on to the connector only when the gate hangs up.
    if (route != ChatRoute::kQueryEntry) return hangUp();
    respond({{"code", kOk}, {"host", connector_.host}, {"port", connector_.port}});
  }

  wire::Address connector_;
};

}  // namespace

// The protocol has no credential, and the user id and name that an entry gives are in every line. So a connection
// speaks for a player only while it comes from the client that holds the player's game login: the same user of this
// machine, and the same process where the system shows both. It speaks only in that player's channels, and under the
// name that the server knows.
class ChatService::Member : public ChatSession {
 public:
  Member(ChatService& service, Link& link) : ChatSession(link), service_(service) { service_.members_.push_back(this); }
  ~Member() override { std::erase(service_.members_, this); }

 private:
  void handle(std::string_view route, const Json& body) override {
    if (route == ChatRoute::kExit) return hangUp();
    if (route == ChatRoute::kEnter) return enter(body);

    const std::string& channel = body["unionId"].asString();
    service_.game_.transact(worldId_, [&](World& world) {
      Player* speaker = world.findPlayer(playerId_);
      if (!speaker || !holdsLoginOf(*speaker)) return;
      if (route == ChatRoute::kSend) {
        say(*speaker, channel, body["content"].asString());
      } else if (route == ChatRoute::kJoinUnion) {
        // The game joins again whenever the alliance is asked for: only the first join is news to the others.
        if (!std::exchange(inAllianceChannel_, true)) say(*speaker, channel, body["msg"].asString());
      } else if (route == ChatRoute::kLeaveUnion) {
        inAllianceChannel_ = false;
      }
    });
  }

  void enter(const Json& body) {
    playerId_ = 0;
    inAllianceChannel_ = false;
    worldId_ = body["rid"].asInt();
    service_.game_.transact(worldId_, [&](World& world) {
      Player* player = world.findPlayer(body["uid"].asInt());
      if (player && holdsLoginOf(*player) && player->profile().nickname == body["nickname"].asString())
        playerId_ = player->id();
    });
    respond(playerId_ ? Json{{"code", kOk}, {"users", Json::array()}} : Json{{"code", kRefused}});
  }

  bool holdsLoginOf(const Player& player) const {
    const GameSession* login = service_.game_.sessionOf(player.id());
    return login && login->worldId() == worldId_ && login->peer().couldBe(peer());
  }

  void say(Player& speaker, const std::string& channel, const std::string& text) {
    World& world = speaker.world();
    const Profile& profile = speaker.profile();
    const bool toWorld = channel == wire::kWorldChannel;
    if (!isFitToShow(world, text) || (!toWorld && (channel.empty() || channel != profile.alliance.name))) return;

    const std::string rank = MyUtil::getRankString(static_cast<float>(profile.power));
    const Json line{{"from", (toWorld ? "[世界] " : "[联盟] ") + profile.nickname + '[' + rank + ']'},
                    {"msg", text},
                    {"uid", std::to_string(speaker.id())},
                    {"target", toWorld ? "*" : "1"}};
    for (Member* member : service_.members_) {
      Player* hearer = member->worldId_ == worldId_ ? world.findPlayer(member->playerId_) : nullptr;
      if (hearer && (toWorld || (member->inAllianceChannel_ && hearer->profile().alliance.name == channel))) {
        member->send({.type = ChatMessage::Type::Push, .route = std::string(ChatRoute::kOnChat), .body = line.text()});
      }
    }
  }

  ChatService& service_;
  int worldId_ = 0;
  int playerId_ = 0;  // 0 until entered
  bool inAllianceChannel_ = false;
};

std::unique_ptr<Session> ChatService::openGate(Link& link, wire::Address connector) {
  return std::make_unique<Gate>(link, std::move(connector));
}

std::unique_ptr<Session> ChatService::openConnector(Link& link) { return std::make_unique<Member>(*this, link); }

}  // namespace server
