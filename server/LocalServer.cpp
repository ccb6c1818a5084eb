#include "server/LocalServer.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "server/core/Events.h"
#include "server/core/GameSession.h"
#include "server/core/LocalPeers.h"
#include "server/core/World.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr auto kHost = "127.0.0.1";
constexpr auto kTimerResolution = std::chrono::milliseconds(50);
// A client that lets this much pile up has stopped reading.
constexpr size_t kMaxUnsentBytes = size_t{16} << 20;

// One accepted socket and its session. It lives as long as an operation on it is pending.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(tcp::socket socket) : socket_(std::move(socket)) {
    std::error_code ignored;
    std::ignore = socket_.set_option(tcp::no_delay(true), ignored);
    traffic_ = {socket_.remote_endpoint(ignored).port(), socket_.local_endpoint(ignored).port()};
  }

  void start(std::unique_ptr<Session> session) {
    session_ = std::move(session);
    read();
  }

  void send(std::string_view bytes) override {
    if (closing_ || !isOpen()) return;
    if (unsent_.size() > kMaxUnsentBytes) return drop();
    traffic_.bytesToClient += bytes.size();
    unsent_ += bytes;
    if (sending_.empty()) write();
  }

  void close() override {
    closing_ = true;
    if (sending_.empty()) drop();
  }

  // The pending read then fails, and that ends the session.
  void drop() {
    std::error_code ignored;
    std::ignore = socket_.close(ignored);
  }

  bool isOpen() const { return socket_.is_open(); }
  const wire::Traffic& traffic() const { return traffic_; }

  // Looked up once: the owner of a socket does not change, and a peer that asks again and again costs nothing more.
  Peer peer() const override {
    if (peer_) return *peer_;
    std::error_code error;
    const tcp::endpoint client = socket_.remote_endpoint(error);
    const tcp::endpoint server = socket_.local_endpoint(error);
    if (error || !client.address().is_v4() || !server.address().is_v4()) return {};
    peer_ = findLocalPeer({client.address().to_v4().to_bytes(), client.port()},
                          {server.address().to_v4().to_bytes(), server.port()});
    return *peer_;
  }

 private:
  void read() {
    socket_.async_read_some(asio::buffer(chunk_),
                            [this, self = shared_from_this()](std::error_code error, size_t count) {
                              if (error) {
                                session_.reset();
                                return close();
                              }
                              traffic_.bytesToServer += count;
                              session_->receive({chunk_.data(), count});
                              read();
                            });
  }

  void write() {
    sending_ = std::exchange(unsent_, {});
    asio::async_write(socket_, asio::buffer(sending_),
                      [this, self = shared_from_this()](std::error_code error, size_t) {
                        sending_.clear();
                        if (!error && !unsent_.empty()) return write();
                        // After a failed write the reading goes on: the client's last commands may still be waiting.
                        closing_ |= static_cast<bool>(error);
                        if (closing_ && (!error || !session_)) drop();
                      });
  }

  tcp::socket socket_;
  wire::Traffic traffic_;
  std::array<char, 16384> chunk_{};
  std::string unsent_;
  std::string sending_;
  bool closing_ = false;
  mutable std::optional<Peer> peer_;
  std::unique_ptr<Session> session_;
};

// The game ports in the order of the worlds, then the gate, then the connector.
std::vector<wire::Address> addressesFrom(const wire::Address& first, const Content& content) {
  std::vector<wire::Address> addresses(content["worlds"].items().size() + 2, first);
  if (first.port + addresses.size() > UINT16_MAX + 1) throw std::runtime_error("too few ports follow " + first.text());
  for (size_t i = 0; first.port != 0 && i < addresses.size(); ++i) addresses[i].port += i;
  return addresses;
}

std::string listOf(const Content& content, const std::vector<wire::Address>& addresses) {
  const auto& worlds = content.as<std::vector<WorldInfo>>("worlds");
  Json list = Json::array();
  // A client that has never chosen takes the last entry, which should be the first world.
  for (size_t i = worlds.size(); i-- > 0;) {
    list.add({{"serverId", worlds[i].id},
              {"serverName", worlds[i].name},
              {"serverStatus", worlds[i].status},
              {"serverStatusId", worlds[i].statusId},
              {"hostUrl", addresses[i].text()},
              {"chatServerUrl", addresses[worlds.size()].text()}});
  }
  return list.text();
}

// The port, bound: it refuses every connection until it listens, and meanwhile the system hands it to no other
// socket. Only one that names this very port and allows reuse of the address could still bind it beside this one.
tcp::acceptor bindTo(asio::io_context& io, const wire::Address& address) {
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), address.port);
  tcp::acceptor acceptor(io);
  acceptor.open(endpoint.protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  return acceptor;
}

// Listens on the port, binding it first unless `acceptor` holds it already.
void listenOn(asio::io_context& io, const wire::Address& address, tcp::acceptor& acceptor) {
  try {
    if (!acceptor.is_open()) acceptor = bindTo(io, address);
    acceptor.listen();
  } catch (const std::system_error& error) {
    throw std::runtime_error("cannot listen on " + address.text() + ": " + error.code().message());
  }
}

}  // namespace

class LocalServer::Network {
 public:
  Network(GameOptions options, uint16_t firstPort) {
    // The ports come first: a second server must fail before it touches the saved game.
    addresses = addressesFrom({kHost, firstPort}, Content(options.content));
    for (wire::Address& address : addresses) {
      tcp::acceptor& acceptor = acceptors.emplace_back(io);
      listenOn(io, address, acceptor);
      address.port = acceptor.local_endpoint().port();
    }
    game = std::make_unique<Game>(std::move(options));
    chat = std::make_unique<ChatService>(*game);
    list = listOf(game->content(), addresses);
    for (size_t port = 0; port < acceptors.size(); ++port) accept(port);
  }

  ~Network() {
    io.stop();
    if (thread.joinable()) thread.join();
    io.restart();
    io.poll();
    // Sessions must end while the game is still there.
    stopping = true;
    acceptors.clear();
    timer.cancel();
    for (const auto& connection : openConnections()) connection->drop();
    io.restart();
    io.run();
  }

  void accept(size_t port) {
    acceptors[port].async_accept([this, port](std::error_code error, tcp::socket socket) {
      if (stopping || error == asio::error::operation_aborted) return;
      if (!error) {
        const auto connection = std::make_shared<Connection>(std::move(socket));
        std::erase_if(connections, [](const auto& old) { return old.expired(); });
        connections.push_back(connection);
        connection->start(openSession(port, *connection));
      }
      accept(port);
    });
  }

  // While unreachable the ports stay bound and refuse connections, so that the server comes back where its clients
  // look for it: a port given up could meanwhile go to any other program on the machine.
  void setReachable(bool reachable) {
    if (!reachable && this->reachable) {
      for (size_t port = 0; port < acceptors.size(); ++port) {
        // Closing cancels the waiting accept. A port that is taken in between is bound anew when the server comes back.
        acceptors[port].close();
        try {
          acceptors[port] = bindTo(io, addresses[port]);
        } catch (const std::system_error&) {
        }
      }
    }
    for (const auto& connection : openConnections()) connection->drop();
    const bool wasReachable = std::exchange(this->reachable, reachable);
    if (!reachable || wasReachable) return;
    // With nothing left to wait for, it has stopped.
    io.restart();
    for (size_t port = 0; port < acceptors.size(); ++port) {
      listenOn(io, addresses[port], acceptors[port]);
      accept(port);
    }
  }

  std::unique_ptr<Session> openSession(size_t port, Link& link) const {
    const auto& worlds = game->worlds();
    if (port < worlds.size()) return std::make_unique<GameSession>(*game, worlds[port].id, link, observer);
    return port == worlds.size() ? chat->openGate(link, addresses.back()) : chat->openConnector(link);
  }

  void keepTime() {
    game->runDueTimers();
    timer.expires_after(kTimerResolution);
    timer.async_wait([this](std::error_code) {
      if (!stopping) keepTime();
    });
  }

  std::vector<std::shared_ptr<Connection>> openConnections() const {
    std::vector<std::shared_ptr<Connection>> open;
    for (const auto& known : connections) {
      if (const auto connection = known.lock(); connection && connection->isOpen()) open.push_back(connection);
    }
    return open;
  }

  asio::io_context io{1};
  asio::steady_timer timer{io};
  std::vector<wire::Address> addresses;
  std::vector<tcp::acceptor> acceptors;
  std::vector<std::weak_ptr<Connection>> connections;
  std::unique_ptr<Game> game;
  std::unique_ptr<ChatService> chat;
  std::string list;
  GameSession::Observer observer;
  bool stopping = false;
  bool reachable = true;
  std::thread thread;
};

LocalServer::LocalServer(GameOptions options, uint16_t firstPort)
    : network_(std::make_unique<Network>(std::move(options), firstPort)) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::serverList() const { return network_->list; }

std::string LocalServer::serverListAt(const wire::Address& first, const Content& content) {
  return listOf(content, addressesFrom(first, content));
}

void LocalServer::topUp(int worldId, int playerId) {
  asio::post(network_->io, [&game = *network_->game, worldId, playerId] {
    if (!game.sessionOf(playerId)) return;
    game.transact(worldId, [playerId](World& world) {
      if (Player* player = world.findPlayer(playerId)) world.announce(ToppedUp{*player});
    });
  });
}

void LocalServer::start() {
  network_->thread = std::thread([&network = *network_] {
    network.keepTime();
    network.io.run();
  });
}

void LocalServer::poll() {
  network_->game->runDueTimers();
  network_->io.poll();
}

void LocalServer::setReachable(bool reachable) { network_->setReachable(reachable); }

std::set<wire::Traffic> LocalServer::traffic() const {
  std::set<wire::Traffic> all;
  for (const auto& connection : network_->openConnections()) all.insert(connection->traffic());
  return all;
}

void LocalServer::observe(GameSession::Observer observer) { network_->observer = std::move(observer); }

Game& LocalServer::game() { return *network_->game; }
ChatService& LocalServer::chat() { return *network_->chat; }

}  // namespace server
