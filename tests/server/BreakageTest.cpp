// The real client and the real server, while the connection breaks at random bytes and the server dies at random
// replies. The rounds are seeded, so a failure comes back with its seed:
//   BRIDGEHEAD_ROUNDS=100 BRIDGEHEAD_SEED=7 build/check/unit_tests --gtest_filter='BreakageSocket.*'

#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>

#include "data/rules/Codes.h"
#include "engine/platform/Settings.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/bus/TQMessage.h"
#include "net/AccountKeys.h"
#include "net/PushTrigger.h"
#include "net/connection/MyHttpConnection.h"
#include "server/DirectClient.h"
#include "server/LocalServer.h"
#include "server/chat/ChatService.h"
#include "server/core/Game.h"
#include "server/model/Base.h"
#include "shell/bridge/LumetNative.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/support/Paths.h"

namespace server {
namespace {

constexpr char kAccount[] = "builder";
constexpr int kFirstWallId = 1'000'000;

int fromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : otherwise;
}

// How many cuts or kills a test makes: a few in ./check, as many as asked for by hand.
int rounds(int quick) { return fromEnvironment("BRIDGEHEAD_ROUNDS", quick); }
unsigned seed() { return static_cast<unsigned>(fromEnvironment("BRIDGEHEAD_SEED", 1)); }

int listenOnLoopback() {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 4) != 0) {
    throw std::runtime_error("cannot listen");
  }
  return listener;
}

uint16_t portOf(int socketFd) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// Stands between the client and the server and passes everything on, but breaks each of the first connections once
// it has passed a random number of bytes towards the server: inside a frame as often as between two.
class CuttingRelay {
 public:
  CuttingRelay(uint16_t serverPort, int cuts, unsigned seed)
      : serverPort_(serverPort), cutsLeft_(cuts), random_(seed), listener_(listenOnLoopback()) {
    if (pipe(stop_.data()) != 0) throw std::runtime_error("no pipe");
    thread_ = std::thread(&CuttingRelay::run, this);
  }

  ~CuttingRelay() {
    close(stop_[1]);
    thread_.join();
    close(stop_[0]);
    close(listener_);
  }

  std::string address() const { return "127.0.0.1:" + std::to_string(portOf(listener_)); }
  int cutsMade() const { return cutsMade_; }

 private:
  // Waits for either side, or for the end; false at the end.
  bool await(int client, int server, bool& fromClient, bool& fromServer) const {
    std::array<pollfd, 3> fds{{{stop_[0], POLLIN, 0}, {client, POLLIN, 0}, {server, POLLIN, 0}}};
    if (poll(fds.data(), fds.size(), -1) < 0 || fds[0].revents != 0) return false;
    fromClient = fds[1].revents != 0;
    fromServer = fds[2].revents != 0;
    return true;
  }

  void run() {
    for (;;) {
      std::array<pollfd, 2> fds{{{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}}};
      if (poll(fds.data(), fds.size(), -1) < 0 || fds[1].revents != 0) return;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(serverPort_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
      const bool connected = connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      const bool cuts = cutsLeft_ > 0;
      size_t budget = cuts ? std::uniform_int_distribution<size_t>(1, 4000)(random_) : SIZE_MAX;
      const bool stopped = connected && !relay(client, server, budget);
      if (cuts) --cutsLeft_;
      if (cuts && budget == 0) ++cutsMade_;
      shutdown(client, SHUT_RDWR);
      shutdown(server, SHUT_RDWR);
      close(client);
      close(server);
      if (stopped) return;
    }
  }

  // Passes bytes both ways until either side ends or the budget towards the server is spent. False when stopped.
  bool relay(int client, int server, size_t& budget) {
    std::array<char, 4096> chunk{};
    for (bool fromClient = false, fromServer = false; budget > 0;) {
      if (!await(client, server, fromClient, fromServer)) return false;
      if (fromClient) {
        const ssize_t count = recv(client, chunk.data(), std::min(chunk.size(), budget), 0);
        if (count <= 0 || send(server, chunk.data(), count, MSG_NOSIGNAL) != count) return true;
        budget -= static_cast<size_t>(count);
      }
      if (fromServer) {
        const ssize_t count = recv(server, chunk.data(), chunk.size(), 0);
        if (count <= 0 || send(client, chunk.data(), count, MSG_NOSIGNAL) != count) return true;
      }
    }
    return true;
  }

  const uint16_t serverPort_;
  int cutsLeft_;  // the relay's thread alone uses these two
  std::mt19937 random_;
  std::atomic<int> cutsMade_ = 0;
  const int listener_;
  std::array<int, 2> stop_{};
  std::thread thread_;
};

// Does what the home base does with the server's count of ordered commands, and counts the replies by name. It
// consumes only the loss of the connection, and that only when told: else the push trigger mends it.
struct HomeStandIn : MyBaseTrigger {
  bool excuteMsg(MyBaseMessage* message) override {
    const auto* reply = as<TQMessage>(message);
    if (!reply) return false;
    if (reply->cmd == "orderId") {
      expectedOrderId = std::atoi(reply->msg.c_str());
      MyHttpConnection::getInstance()->sendResendGameDataListArray(expectedOrderId);
    }
    if (reply->cmd == "commonThirdRegisterOrLogin") loggedIn = reply->succ;
    if (reply->cmd == "disconnect") loggedIn = false;
    ++count[reply->cmd];
    return reply->cmd == "disconnect" && keepsLosses;
  }

  bool keepsLosses = false;
  bool loggedIn = false;
  int expectedOrderId = -1;
  std::map<std::string, int> count;
};

// What the database holds for the account, read by a server of its own.
Base savedBase(const std::string& database, int worldId) {
  Game game({database});
  ChatService chat(game);
  DirectClient client(game, chat, worldId);
  EXPECT_TRUE(client.logIn(kAccount, true).succ);
  Base base;
  game.transact(worldId, [&](World& world) {
    if (Player* player = world.findPlayer(client.userId())) base = player->saved<Base>();
  });
  return base;
}

using Tile = std::pair<int, int>;
using Walls = std::map<int, Tile>;  // by id

// The veteran's buildings start at the eleventh tile; the tiles below it stay free.
Tile freeTile(const Walls& walls, std::mt19937& random) {
  constexpr int kCorner = 9;
  for (;;) {
    const Tile tile{std::uniform_int_distribution(1, kCorner)(random),
                    std::uniform_int_distribution(1, kCorner)(random)};
    if (std::ranges::none_of(walls, [&](const auto& wall) { return wall.second == tile; })) return tile;
  }
}

Walls wallsIn(const Base& base) {
  Walls walls;
  for (const Building& building : base.buildings) {
    if (building.id >= kFirstWallId) walls[building.id] = {static_cast<int>(building.x), static_cast<int>(building.y)};
  }
  return walls;
}

// The server in a process of its own, which says where it listens on its first line.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& database) {
    std::array<int, 2> output{};
    if (pipe(output.data()) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string words[] = {binaryDir() + "/bridgehead-server", "--port=0", "--database=" + database};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    const int spawned = posix_spawn(&child_, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string list;
    for (char byte = 0; spawned == 0 && read(output[0], &byte, 1) == 1 && byte != '\n';) list += byte;
    close(output[0]);
    if (list.empty()) throw std::runtime_error("the server did not start");
    world_ = Json::parse(list).value().items().back();
  }

  ~ServerProcess() { kill(); }

  const Json& world() const { return world_; }

  void kill() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    waitpid(std::exchange(child_, 0), nullptr, 0);
  }

 private:
  pid_t child_ = 0;
  Json world_;
};

class BreakageSocket : public testing::Test {
 protected:
  BreakageSocket() {
    MyMessageManage::getInstance()->registerTrigger(home);
    PushTrigger::getInstance();
  }

  ~BreakageSocket() override {
    hangUp();
    MyMessageManage::getInstance()->unRegisterTrigger(home);
  }

  // Without a new login.
  void hangUp() {
    home->keepsLosses = true;
    connection.channel().cut();
    waitUntil([&] { return !connection.channel().traffic(); });
    // Whatever is still on the bus, the loss included.
    for (int message = 0; message < 1000; ++message) MyMessageManage::getInstance()->excuteMsg();
    home->keepsLosses = false;
  }

  // What the game's scan of the queue does twice a second.
  void flush() {
    if (connection.channel().isOpen()) connection.sendbyPipline();
  }

  // While the connection is down, time passes too, for a reconnect that waits.
  void pumpBus() {
    for (int message = 0; message < 3; ++message) MyMessageManage::getInstance()->excuteMsg();
    if (!connection.channel().isOpen()) Scheduler::getInstance()->update(1);
  }

  // Runs the bus until the client has had so many of these replies.
  void awaitReply(const std::string& name, int count) {
    waitUntil([&] {
      MyMessageManage::getInstance()->excuteMsg();
      flush();
      return home->count[name] >= count;
    });
  }

  // The server answers a question for its count once it has handled everything before it.
  void awaitCount(int ordered) {
    while (home->expectedOrderId != ordered) {
      const int answers = home->count["orderId"];
      connection.sendGetOrderId();
      waitUntil([&] {
        pumpBus();
        flush();
        return home->count["orderId"] > answers;
      });
    }
  }

  void logIn(const std::string& address, int serverId) {
    connection.resetOrders();
    Settings::setString(AccountKeys::accountId(serverId), kAccount);
    LumetNative::setServerId(serverId);
    ASSERT_EQ(connectGame(address, serverId), true);
    connection.commonThirdRegisterOrLogin(kAccount, false);
    awaitReply("commonThirdRegisterOrLogin", home->count["commonThirdRegisterOrLogin"] + 1);
  }

  const std::string database = scratchDir() + "/game.db";
  MyHttpConnection& connection = *MyHttpConnection::getInstance();
  Ref<HomeStandIn> home = makeRef<HomeStandIn>();
};

// Walls are put down and moved about in a free corner of a veteran's base, while the connection breaks again and
// again. The client keeps each ordered command until the server has counted it, and sends again what the server lacks
// after each new login; at the end every wall is there once, where it was last put.
TEST_F(BreakageSocket, EachBuildingCommandThatTheClientKeptIsAppliedOnceWhereverTheConnectionBreaks) {
  const int cuts = rounds(20);
  std::mt19937 random(seed());
  Walls walls;  // as the player left them
  int worldId = 0;
  {
    LocalServer localServer({database});
    localServer.game().prepare(kAccount, Json{{"like", "veteran"}});
    localServer.start();
    const Json world = Json::parse(localServer.serverList()).value().items().back();
    worldId = world["serverId"].asInt();
    const CuttingRelay relay(wire::Address::parse(world["hostUrl"].asString())->port, cuts, seed());
    logIn(relay.address(), worldId);

    int ordered = 0;
    for (int nextId = kFirstWallId; relay.cutsMade() < cuts; ++ordered) {
      // However fast the commands come, the server has a chance to answer the login.
      waitUntil([&] {
        pumpBus();
        flush();
        return home->loggedIn;
      });
      const auto [x, y] = freeTile(walls, random);
      if (walls.empty() || (walls.size() < 12 && random() % 3 == 0)) {
        walls[nextId] = {x, y};
        connection.sendConstructBuilding(nextId++, BuildingTag::kWall, static_cast<float>(x), static_cast<float>(y));
      } else {
        auto wall = std::next(walls.begin(), static_cast<long>(random() % walls.size()));
        wall->second = {x, y};
        connection.sendMovingBuilding(wall->first, {static_cast<float>(x), static_cast<float>(y)});
      }
      // Now and then the queue goes out at once; otherwise it waits for the next command, as between the game's scans.
      if (random() % 2 == 0) flush();
      pumpBus();
    }
    awaitCount(ordered);
    EXPECT_EQ(relay.cutsMade(), cuts);
  }
  EXPECT_EQ(wallsIn(savedBase(database, worldId)), walls);
}

// The server dies while it answers. A random number of wall moves have been answered, as the reply to the question for
// its count comes after them, and more are on their way. The database opens each time and holds everything answered;
// of the rest, the first so many, in order.
TEST_F(BreakageSocket, AKilledServerOpensItsDatabaseWithEveryAnsweredCommand) {
  const int kills = rounds(10);
  std::mt19937 random(seed());
  home->keepsLosses = true;
  Walls walls;
  int worldId = 0;
  {
    LocalServer localServer({database});
    localServer.game().prepare(kAccount, Json{{"like", "veteran"}});
    worldId = Json::parse(localServer.serverList()).value().items().back()["serverId"].asInt();
    ChatService chat(localServer.game());
    DirectClient builder(localServer.game(), chat, worldId);
    builder.logIn(kAccount);
    for (int id = kFirstWallId; id < kFirstWallId + 6; ++id) {
      const auto [x, y] = walls[id] = freeTile(walls, random);
      builder.sendOrdered({{"cmd", "building.create"}, {"id", id}, {"tag", BuildingTag::kWall}, {"x", x}, {"y", y}});
    }
  }
  ASSERT_EQ(wallsIn(savedBase(database, worldId)), walls);

  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    std::vector<Walls> states{walls};  // after each move
    const auto move = [&] {
      Walls next = states.back();
      auto wall = std::next(next.begin(), static_cast<long>(random() % next.size()));
      wall->second = freeTile(next, random);
      connection.sendMovingBuilding(wall->first,
                                    {static_cast<float>(wall->second.first), static_cast<float>(wall->second.second)});
      states.push_back(std::move(next));
    };
    const int answered = std::uniform_int_distribution(1, 6)(random);
    const int unanswered = std::uniform_int_distribution(0, 6)(random);
    {
      ServerProcess server(database);
      logIn(server.world()["hostUrl"].asString(), worldId);
      const int answers = home->count["orderId"];
      for (int order = 0; order < answered; ++order) move();
      connection.sendGetOrderId();
      for (int order = 0; order < unanswered; ++order) move();
      awaitReply("orderId", answers + 1);
      ASSERT_EQ(home->expectedOrderId, answered);
    }
    hangUp();
    home->keepsLosses = true;

    const Walls saved = wallsIn(savedBase(database, worldId));
    const auto found = std::find(states.begin() + answered, states.end(), saved);
    ASSERT_NE(found, states.end()) << "neither what was answered, nor what followed it in order";
    walls = saved;
  }
}

}  // namespace
}  // namespace server
