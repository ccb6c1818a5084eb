/*
 * Runs the game client's own connection and chat code against a server on the loopback port. The
 * fixture collects replies by command name, and waiting for one also sends the queued commands and
 * delivers messages. A test logs in first, since that sets the user id and nickname used later.
 * From there the tests enter the chat, stop, kill and restart servers on one database file, and
 * try ports in use and damaged files.
 */
#include "server/LocalServer.h"

#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <span>

#include "data/MyGameInfo.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/bus/TQMessage.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/LumetNative.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Paths.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// A file that does not exist reads as an empty string.
std::string contentsOf(const std::string& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Only system calls, so that a forked process may use it too: connects to the loopback port, sends the bytes and takes
// the first `packages` chat packages of the answer. Gives how many bytes they fill, or 0 when they do not come.
size_t exchangePackages(uint16_t port, std::string_view bytes, int packages, std::span<char> answer) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  size_t got = 0;
  size_t whole = 0;
  // If the connection or the send fails, the package count stays above zero and the result is 0.
  // The flag keeps a closed peer from killing the process with a signal.
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes)) {
    // Ends when enough packages are complete, or when the peer closes, an error occurs or the
    // answer buffer is full.
    for (ssize_t count = 1; packages > 0 && count > 0;) {
      count = recv(socket, answer.data() + got, answer.size() - got, 0);
      got += std::max<ssize_t>(count, 0);
      // A package is a 4-byte header and its body; the last three header bytes hold the length,
      // highest first, so 0, 1, 2 means 258. One read may bring several packages or part of one.
      // Breaking out on a partial one skips the step expression, so neither the count nor the
      // offset moves until the rest has come.
      for (size_t length = 0; packages > 0 && got >= whole + 4; --packages, whole += 4 + length) {
        const auto* header = reinterpret_cast<const unsigned char*>(answer.data() + whole);
        length = size_t{header[1]} << 16 | size_t{header[2]} << 8 | header[3];
        if (got < whole + 4 + length) break;
      }
    }
  }
  close(socket);
  return packages == 0 ? whole : 0;
}

// What a plain socket meets on the loopback port: 0 when it may, else the error.
int errorOf(int (*call)(int, const sockaddr*, socklen_t), uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // The error is saved before the socket is closed, as closing may change errno.
  const int error = call(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
  close(socket);
  return error;
}

std::string chatRequest(std::string_view route, const Json& body) {
  // The handshake must come first, and both packages travel as one string. The server answers with
  // two packages, which is why callers ask for two.
  const auto handshake = wire::encodePackage(wire::PackageType::Handshake, R"({"sys":{"version":"0.0.1","type":"c"}})");
  const std::string message = wire::encodeMessage({.id = 1, .route = std::string(route), .body = body.text()});
  return handshake.value() + wire::encodePackage(wire::PackageType::Data, message).value();
}

// The body of the last chat message among the packages.
Json lastMessageIn(std::string_view bytes) {
  wire::PackageReader reader;
  reader.feed(bytes);
  Json body;
  while (const auto package = reader.next()) {
    // Packages that hold no message, such as the handshake's answer, are passed over. Without a
    // message the result is an empty value.
    if (const auto message = wire::decodeMessage(package->body)) body = Json::parse(message->body).value_or(Json());
  }
  return body;
}

struct Replies : MyBaseTrigger {
  bool excuteMsg(MyBaseMessage* message) override {
    auto* reply = as<TQMessage>(message);
    // A newer reply of the same name replaces one that nobody has taken yet.
    byName[reply->cmd] = reply;
    return true;
  }

  std::map<std::string, Ref<TQMessage>> byName;
};

// The real client against the real server.
class ServerSocket : public testing::Test {
 protected:
  ServerSocket() { MyMessageManage::getInstance()->registerTrigger(replies); }
  // It consumes every message, so it must not outlive the test.
  ~ServerSocket() override { MyMessageManage::getInstance()->unRegisterTrigger(replies); }

  // Takes the last entry of the list.
  static Json firstWorld(const std::string& serverList) { return Json::parse(serverList).value().items().back(); }

  // Flushes the queued commands, then delivers messages until the named reply is there. Taking it
  // out of the map makes the next wait for that name need a new reply; one that has already
  // arrived is returned at once.
  Ref<TQMessage> await(const std::string& name) {
    connection.sendbyPipline();
    waitUntil([&] {
      MyMessageManage::getInstance()->excuteMsg();
      return replies->byName.contains(name);
    });
    return replies->byName.extract(name).mapped();
  }

  void logIn(const Json& world) {
    ASSERT_EQ(connectGame(world["hostUrl"].asString(), world["serverId"].asInt()), true);
    connection.commonThirdRegisterOrLogin("my-secret-account", false);
    const auto reply = await("commonThirdRegisterOrLogin");
    ASSERT_TRUE(reply->succ);
    MyGameInfo::getInstance()->nickname = reply->msg;
    LumetNative::setUserId(Json::parse(reply->detail).value()["userId"].asInt());
  }

  int diamonds() {
    connection.sendGetGameData(true);
    return Json::parse(await("getMyself")->detail).value()["diamond"].asInt();
  }

  const std::string database = scratchDir() + "/game.db";
  MyHttpConnection& connection = *MyHttpConnection::getInstance();
  Ref<Replies> replies = makeRef<Replies>();
};

TEST_F(ServerSocket, AClientLogsInChatsThroughTheGateAndLogsOut) {
  LocalServer localServer({});
  localServer.start();
  const Json world = firstWorld(localServer.serverList());
  logIn(world);

  TQChatHandler& chat = *TQChatHandler::getInstance();
  std::string heard;
  chat.setLineListener([&](const TQChatMsg& line) { heard = line.msg; });
  chat.startChat(world["chatServerUrl"].asString());
  const auto gatePort = wire::Address::parse(world["chatServerUrl"].asString()).value().port;
  // Chat starts at the gate, which sends the client on to another port. A line is sent once the
  // connected port differs from the gate's, and sent again on each round until it is heard.
  waitUntil([&] {
    // Each connect is told in a frame after it.
    Scheduler::getInstance()->update(0);
    chat.excuteMsg();
    const auto traffic = chat.channel().traffic();
    if (traffic && traffic->serverPort != gatePort) chat.sendWorldChat("有人吗");
    return heard == "有人吗";
  });

  connection.sendDisconnect();
  await("disconnect");
}

TEST_F(ServerSocket, AnotherProcessCannotEnterTheChatAsAPlayerWhoIsOnline) {
  LocalServer localServer({});
  localServer.start();
  const Json world = firstWorld(localServer.serverList());
  logIn(world);

  std::array<char, 4096> answer{};
  const uint16_t gate = wire::Address::parse(world["chatServerUrl"].asString()).value().port;
  const Json self{{"uid", std::to_string(LumetNative::userId())},
                  {"rid", std::to_string(world["serverId"].asInt())},
                  {"nickname", MyGameInfo::getInstance()->nickname}};
  // Asks the gate for the port of the chat server proper, as a client would.
  const size_t told = exchangePackages(gate, chatRequest(wire::ChatRoute::kQueryEntry, self), 2, answer);
  const auto connector = static_cast<uint16_t>(lastMessageIn({answer.data(), told})["port"].asInt());
  ASSERT_NE(connector, 0);

  // Built before the fork, because the child should do no more than system calls.
  const std::string entry = chatRequest(wire::ChatRoute::kEnter, self);
  std::array<int, 2> output{};
  ASSERT_EQ(pipe(output.data()), 0);
  const pid_t impostor = fork();
  if (impostor == 0) {
    const size_t got = exchangePackages(connector, entry, 2, answer);
    // Leaves without running the exit handlers and buffers copied from the parent.
    _exit(write(output[1], answer.data(), got) == static_cast<ssize_t>(got) ? 0 : 1);
  }
  // The parent must give up its writing end, or the read below would never see the end of the
  // child's output.
  close(output[1]);
  std::string heard;
  for (ssize_t count = 1; count > 0;) {
    count = read(output[0], answer.data(), answer.size());
    heard.append(answer.data(), std::max<ssize_t>(count, 0));
  }
  close(output[0]);
  waitpid(impostor, nullptr, 0);
  EXPECT_EQ(lastMessageIn(heard)["code"].asInt(), 500);

  // The same words from the process that holds the login.
  const size_t got = exchangePackages(connector, entry, 2, answer);
  EXPECT_EQ(lastMessageIn({answer.data(), got})["code"].asInt(), 200);
}

TEST_F(ServerSocket, WhatWasSentBeforeTheServerStopsIsKept) {
  // Held in an optional so that the server can be destroyed in mid-test and another built in its
  // place.
  std::optional<LocalServer> localServer(std::in_place, GameOptions{database});
  localServer->start();
  logIn(firstWorld(localServer->serverList()));
  const int before = diamonds();
  connection.sendPlayerSpeaker("再见", false);
  connection.sendbyPipline();
  // The server goes down without the reply having been awaited: a command that was sent must
  // count, answered or not.
  localServer.reset();
  await("disconnect");

  localServer.emplace(GameOptions{database}).start();
  logIn(firstWorld(localServer->serverList()));
  EXPECT_LT(diamonds(), before);
}

TEST_F(ServerSocket, AKilledServerComesBackWithEveryCommandItAnswered) {
  std::array<int, 2> output{};
  ASSERT_EQ(pipe(output.data()), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The server's standard output goes into the pipe, where its first line is the server list. Port
  // 0 leaves the choice of port to the system, so the list is how the test learns it.
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  std::string words[] = {binaryDir() + "/bridgehead-server", "--port=0", "--database=" + database};
  char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, arguments[0], &actions, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // With this end closed, a child that dies before printing ends the read below instead of hanging
  // it.
  close(output[1]);

  int before = 0;
  {
    // The pointer is null, yet the deleter still runs when the block ends, also when a failed
    // assertion leaves it early. The child is killed without a chance to tidy up, and then reaped.
    const std::shared_ptr<void> killer(nullptr, [child](void*) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    });
    std::string list;
    for (char byte = 0; read(output[0], &byte, 1) == 1 && byte != '\n';) list += byte;
    close(output[0]);
    logIn(firstWorld(list));
    before = diamonds();
    connection.sendPlayerSpeaker("你好", false);
    // Waits for the answer before the kill, since the promise covers commands that were answered.
    ASSERT_TRUE(await("playerSpeaker"));
  }
  await("disconnect");
  // The write-ahead log is searched too, because a killed server may leave its latest changes
  // there.
  EXPECT_THAT(contentsOf(database) + contentsOf(database + "-wal"), Not(HasSubstr("my-secret-account")));

  LocalServer revived({database});
  revived.start();
  logIn(firstWorld(revived.serverList()));
  EXPECT_LT(diamonds(), before);
}

TEST_F(ServerSocket, AServerThatIsDownRefusesConnectionsAndKeepsItsPortsForWhenItComesBack) {
  LocalServer localServer({database});
  const Json world = firstWorld(localServer.serverList());
  const uint16_t port = wire::Address::parse(world["hostUrl"].asString()).value().port;
  // Each switch is made twice to show that repeating it does no harm, and the second round shows
  // that the port can come back more than once.
  for (int round = 0; round < 2; ++round) {
    localServer.setReachable(false);
    localServer.setReachable(false);
    EXPECT_EQ(errorOf(::connect, port), ECONNREFUSED);
    // The port refuses connections but is still taken, so no other program can claim it in the
    // meantime.
    EXPECT_EQ(errorOf(::bind, port), EADDRINUSE);
    localServer.setReachable(true);
    localServer.setReachable(true);
    // The server has not been started yet; a listening socket is enough for the system to complete
    // a connection.
    EXPECT_EQ(errorOf(::connect, port), 0);
  }
  localServer.start();
  logIn(world);
}

TEST_F(ServerSocket, APortInUseOrADamagedFileIsAClearErrorThatTouchesNothing) {
  const LoopbackPeer squatter;
  EXPECT_THAT([&] { LocalServer({database}, squatter.port()); },
              ThrowsMessage<std::runtime_error>(HasSubstr(squatter.address())));
  // The port is tried before the database is created, so a failed start leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(database));

  { const Game sound({database}); }
  std::string torn = contentsOf(database);
  // Leaves the first 4096 bytes intact, so the damage lies past the start of the file. The file
  // must be at least that long.
  std::fill(torn.begin() + 4096, torn.end(), 'x');
  for (const std::string& damaged : {torn, std::string("a shopping list")}) {
    std::ofstream(database) << damaged;
    EXPECT_THAT([&] { LocalServer({database}); }, ThrowsMessage<std::runtime_error>(HasSubstr(database)));
    // Compared as a plain truth so that a failure does not print the whole binary content.
    EXPECT_TRUE(contentsOf(database) == damaged);
  }
}

}  // namespace
}  // namespace server
