#include "server/core/GameSession.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "net/wire/BuildSettings.h"
#include "server/core/Game.h"
#include "server/core/Request.h"

namespace server {
namespace {

constexpr std::string_view kLogin = "user.commonThirdRegisterOrLogin";
constexpr std::string_view kLogout = "user.loginout";
constexpr size_t kMaxAccountBytes = 128;
constexpr size_t kMaxEchoedBytes = 256;
constexpr auto kServerFault = "服务器繁忙，\n请稍后再试";

// The requests whose replies a change of scene waits for, with no time-out. A refused home base already leads to the
// login.
constexpr std::string_view kSceneLoads[] = {
    "gameData.getOthers",  "gameData.getViewOthers",   "gameData.getForManoeuvre",  "gameData.getForDefend",
    "gameData.getRobInfo", "gameData.getGameDataList", "gameData.getAttackWarList", "gameData.getHideWarList",
};

// Saved with the effects of the commands it counts, so that each applies once even if the server dies in between.
struct OrderCounter {
  static constexpr auto kSavedAs = "orders";

  int next = 0;

  void fields(auto&& field) { field("next", next); }
};

void pushNextOrder(Player& player) {
  player.pushMsg("push.orderId", std::to_string(player.saved<OrderCounter>().next));
}

// Keeps the count of ordered commands, and says whether this command is one for a handler.
bool admit(Player& player, const Json& command) {
  const std::string& route = command["cmd"].asString();
  auto& orders = player.saved<OrderCounter>();
  if (route == "building.getOrderId") {
    pushNextOrder(player);
    return false;
  }
  if (route == "gameData.getMyself") orders.next = 0;  // each new home scene numbers from 0
  if (!command.has("orderId")) return true;

  const int number = command["orderId"].asInt();
  if (number > orders.next) pushNextOrder(player);  // some were lost: have them, and this one, sent again
  if (number != orders.next) return false;
  ++orders.next;
  return true;
}

}  // namespace

std::string frameOf(const Envelope& envelope) {
  auto frame = wire::frameReply(toJson(envelope).text());
  if (!frame) throw std::length_error(envelope.cmd + " is too long to send");
  return std::move(*frame);
}

GameSession::GameSession(Game& game, int worldId, Link& link, Observer observer)
    : game_(game), worldId_(worldId), link_(link), observer_(std::move(observer)) {}

GameSession::~GameSession() { leave(); }

void GameSession::receive(std::string_view bytes) {
  if (closed_) return;
  reader_.feed(bytes);
  while (!closed_) {
    const auto text = reader_.next();
    if (!text) break;
    const Json command = Json::parse(*text).value_or(Json());
    const size_t routeBytes = command["cmd"].asString().size();
    if (routeBytes == 0 || routeBytes + command["funcTag"].asString().size() > kMaxEchoedBytes) return hangUp();
    if (observer_.onCommand) observer_.onCommand(*text);
    handle(command);
  }
  if (reader_.broken()) hangUp();
}

void GameSession::send(std::string_view frame) {
  if (observer_.onFrame) observer_.onFrame(frame);
  link_.send(frame);
}

void GameSession::handle(const Json& command) {
  const std::string& route = command["cmd"].asString();
  if (route == kLogin) return logIn(command);
  // What comes before the login was left in the client's queue by its previous connection, a logout included.
  if (route == kLogout && (player_ || loginRefused_)) {
    if (command["validateCode"].asString() != wire::logoutCode()) return refuse(command, "退出验证失败");
    return hangUp();
  }
  if (player_) run(command);
}

void GameSession::logIn(const Json& command) {
  const auto turnAway = [&](std::string reason) {
    loginRefused_ = true;
    refuse(command, std::move(reason));
  };
  const std::string& account = command["thirdId"].asString();
  if (command["pwd"].asString() != wire::clientPassword()) return turnAway("客户端验证失败");
  if (command["version"].asInt() != wire::kProtocolVersion) return turnAway("客户端版本不符，\n请更新游戏");
  if (account.empty() || account.size() > kMaxAccountBytes) return turnAway("账号无效");

  int id = 0;
  if (!game_.transact(worldId_, [&](World& world) { id = game_.findOrCreateAccount(world, account).id(); })) {
    return turnAway(kServerFault);
  }
  leave();
  if (GameSession* earlier = game_.sessionOf(id)) {
    earlier->send(frameOf({.cmd = "system.multiLogin"}));
    earlier->hangUp();
  }
  player_ = id;
  game_.setSession(id, this);

  const bool welcomed = game_.transact(worldId_, [&](World& world) {
    Player& player = *world.findPlayer(id);
    const bool reconnect = command["isReconnect"].asBool();
    bool held = false;
    if (!reconnect) world.announce(LoggingIn{player, held});
    if (!held) Request(player, command).welcome(reconnect);
    if (reconnect) {
      pushNextOrder(player);
    } else {
      player.saved<OrderCounter>() = {};
    }
  });
  if (!welcomed) {
    leave();
    turnAway(kServerFault);
  }
}

void GameSession::run(const Json& command) {
  std::optional<std::string> refusal;
  const bool done = game_.attempt(worldId_, [&](World& world) {
    Request request(*world.findPlayer(player_), command);
    if (!admit(request.player, command)) return true;
    if (command.has("time")) request.player.setActedAt(command["time"].asLong());
    if (const auto* handler = game_.routes().find(command["cmd"].asString())) {
      (*handler)(request);
    } else {
      request.refuse("该功能暂未开放");
    }
    refusal = request.refusal();
    return !refusal;
  });
  if (!done) {
    // A refused command has still used up its number.
    game_.transact(worldId_, [&](World& world) { admit(*world.findPlayer(player_), command); });
    refuse(command, refusal.value_or(kServerFault));
    // A refused scene would leave the player on its wait screen; the tip of an expired session takes him home.
    if (std::ranges::find(kSceneLoads, command["cmd"].asString()) != std::end(kSceneLoads)) {
      send(frameOf({.cmd = "push.sessionExpired"}));
    }
  }
}

void GameSession::refuse(const Json& command, std::string reason) {
  send(frameOf({.cmd = command["cmd"].asString(),
                .succ = false,
                .msg = std::move(reason),
                .funcTag = command["funcTag"].asString()}));
}

void GameSession::hangUp() {
  if (std::exchange(closed_, true)) return;
  leave();
  link_.close();
}

void GameSession::leave() {
  const int id = std::exchange(player_, 0);
  if (!id) return;
  game_.setSession(id, nullptr);
  game_.transact(worldId_, [id](World& world) { world.announce(LoggedOut{*world.findPlayer(id)}); });
}

}  // namespace server
