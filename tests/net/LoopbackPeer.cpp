/*
 * Implements the server side that network tests work by hand, on plain blocking sockets, and the
 * helpers that bring the game's connection to it. A peer listens from its construction, and accept
 * takes one client at a time, whose bytes pass through readSome into a command or package reader.
 * The helpers wait for connects running on other threads and then step the scheduler, which
 * reports the outcome to the game.
 */
#include "tests/net/LoopbackPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "net/connection/MyHttpConnection.h"

namespace {

// Only a guard against a test that hangs: under the sanitizers on a machine loaded by other builds, a single wait
// has taken over a minute.
constexpr timeval kPatience{.tv_sec = 300};

}  // namespace

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at 0, so the kernel picks a free one; getsockname below writes it into the
  // same address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, name, size) != 0 || listen(listener_, 4) != 0) throw std::runtime_error("cannot listen");
  getsockname(listener_, name, &size);
  port_ = ntohs(address.sin_port);
  // Accepted sockets inherit both.
  const int yes = 1;
  setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // On Linux this limit also covers accept, which then fails after the patience instead of
  // blocking for ever.
  setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
}

LoopbackPeer::~LoopbackPeer() {
  hangUp();
  close(listener_);
}

void LoopbackPeer::accept() {
  hangUp();
  client_ = ::accept(listener_, nullptr, nullptr);
  if (client_ < 0) throw std::runtime_error("nobody connected");
  // Half a command left from the previous client would otherwise be joined to the new one's first
  // bytes.
  commands_ = {};
  packages_ = wire::PackageReader();
}

void LoopbackPeer::hangUp() {
  // The descriptor is set to -1 as it is closed, so a second call, or the destructor's, does
  // nothing.
  if (client_ >= 0) close(std::exchange(client_, -1));
}

void LoopbackPeer::write(std::string_view bytes) const {
  // Without MSG_NOSIGNAL, writing to a client that has gone would kill the test process by SIGPIPE
  // instead of returning an error.
  if (send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
    throw std::runtime_error("cannot write");
  }
}

std::string LoopbackPeer::readSome() const {
  std::array<char, 65536> chunk{};
  const ssize_t count = recv(client_, chunk.data(), chunk.size(), 0);
  // 0 is the client's orderly end; a negative count is an error or the patience running out.
  if (count <= 0) throw std::runtime_error("nothing more came");
  return {chunk.data(), static_cast<size_t>(count)};
}

// Reads past the command and package readers: bytes they already hold are not seen here, and a
// byte received here is lost to them.
bool LoopbackPeer::hearsTheEnd() const {
  char byte = 0;
  return recv(client_, &byte, 1, 0) == 0;
}

std::string LoopbackPeer::readCommand() {
  // The reader is asked before the socket, so two commands that arrived in one chunk are returned
  // by two calls without a second read, and half a command leads to another read.
  for (;; commands_.feed(readSome())) {
    if (auto command = commands_.next()) return *command;
  }
}

wire::TQChatPackage LoopbackPeer::readPackage() {
  for (;; packages_.feed(readSome())) {
    if (auto package = packages_.next()) return *package;
  }
}

FullListener::FullListener() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* name = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // A queue of none holds one connection that has not been accepted; the kernel drops what comes after.
  if (bind(listener_, name, size) != 0 || listen(listener_, 0) != 0) throw std::runtime_error("cannot listen");
  getsockname(listener_, name, &size);
  port_ = ntohs(address.sin_port);
  filler_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The address holds the real port since getsockname, so it serves for this connect as well.
  if (connect(filler_, name, size) != 0) throw std::runtime_error("cannot fill the queue");
}

FullListener::~FullListener() {
  close(filler_);
  close(listener_);
}

void waitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience.tv_sec);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    std::this_thread::yield();
  }
}

void finishConnecting() {
  waitUntil(&SocketChannel::areAllConnectsOver);
  // A step of no time delivers the outcome without moving timers on.
  Scheduler::getInstance()->update(0);
}

std::optional<bool> connectGame(std::string_view address, int serverId) {
  // Shared with the callback, which may outlive this call if the connect tells its outcome later.
  const auto told = std::make_shared<std::optional<bool>>();
  MyHttpConnection& connection = *MyHttpConnection::getInstance();
  connection.initSocket(address, serverId, [told](bool connected) { *told = connected; });
  finishConnecting();
  return *told;
}

bool connectGame(LoopbackPeer& peer, int serverId) {
  const bool connected = connectGame(peer.address(), serverId).value_or(false);
  // Accepting without a connection would block until the patience ran out.
  if (connected) peer.accept();
  return connected;
}
