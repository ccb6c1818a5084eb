/*
 * Makes a TCP connection off the main thread and then serves it with a reader and a writer thread.
 * A connect starts as an Attempt on a detached thread; a check on the main thread collects its
 * socket, builds a Connection from it and tells the caller. Outgoing bytes pass through a buffer
 * that the writer empties, while incoming chunks go straight to the listener on the reader thread.
 * A loss is reported by the reader alone, whichever side noticed it, so the order of its last
 * steps matters to everyone who waits.
 */
#include "net/connection/SocketChannel.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr size_t kChunkSize = 1000;
// A peer that takes nothing for this long, on connecting or later, counts as gone.
constexpr timeval kSendTimeout{.tv_sec = 10, .tv_usec = 0};

// Blocks through host lookup and connect, so it belongs on the attempt's thread. Gives -1 on any
// failure and leaves no descriptor open then. Only the first address found is tried.
int openSocket(const wire::Address& address) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &wanted, &found) != 0) return -1;
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> lookup(found, freeaddrinfo);

  const int socketFd = socket(lookup->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketFd < 0) {
    logDebug("failed to create socket");
    return -1;
  }
  const int yes = 1;
  // Small writes go out at once instead of being held back to be merged.
  setsockopt(socketFd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // Set before connect, so that the limit covers connecting too.
  setsockopt(socketFd, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
  if (connect(socketFd, lookup->ai_addr, lookup->ai_addrlen) != 0) {
    logDebug("failed to connect socket");
    close(socketFd);
    return -1;
  }
  return socketFd;
}

// The port comes in network byte order: the bytes 0x1F 0x90 read as 8080. If getsockname fails,
// the zeroed name gives port 0.
uint16_t localPortOf(int socketFd) {
  sockaddr name{};
  socklen_t size = sizeof name;
  getsockname(socketFd, &name, &size);
  sockaddr_in address{};
  std::memcpy(&address, &name, sizeof address);
  return ntohs(address.sin_port);
}

constexpr char kConnectWatch[] = "connect";

// The connects that are still wanted and at work: each leaves the count once, when it is over or abandoned, whichever
// comes first. Trivially destroyed, so a thread that outlives the program's end may count.
constinit std::atomic<int> connectsAtWork{0};

}  // namespace

// One connect, shared by the main thread and the thread that makes it, which ends with it. Whichever of the two
// comes second closes the socket of an abandoned one.
struct SocketChannel::Attempt {
  explicit Attempt(uint16_t port) : serverPort(port) {}

  // The slow part runs without the lock, so the main thread can look at the attempt or abandon it
  // meanwhile. Afterwards one locked step decides who owns the socket.
  static void run(const std::shared_ptr<Attempt>& attempt, const wire::Address& address) {
    const int socketFd = openSocket(address);
    {
      const std::lock_guard lock(attempt->mutex);
      attempt->over = true;
      if (!attempt->abandoned) {
        attempt->socketFd = socketFd;
        connectsAtWork.fetch_sub(1);
      } else if (socketFd >= 0) {
        close(socketFd);
      }
    }
  }

  void abandon() {
    const std::lock_guard lock(mutex);
    abandoned = true;
    // An attempt that is over has already left the count in run.
    if (!over) connectsAtWork.fetch_sub(1);
    if (socketFd >= 0) close(std::exchange(socketFd, -1));
  }

  // Once it is over: the socket, or -1 when none was made.
  std::optional<int> take() {
    const std::lock_guard lock(mutex);
    if (!over) return std::nullopt;
    // Ownership passes to the caller, and the -1 left behind keeps abandon from closing the socket
    // again.
    return std::exchange(socketFd, -1);
  }

  std::optional<wire::Traffic> traffic() const {
    const std::lock_guard lock(mutex);
    if (socketFd < 0) return std::nullopt;
    return wire::Traffic{localPortOf(socketFd), serverPort};
  }

  const uint16_t serverPort;
  mutable std::mutex mutex;  // guards the rest
  bool over = false;
  bool abandoned = false;
  int socketFd = -1;
};

// The descriptor is closed only after both threads have ended, so neither can meet a reused one.
class SocketChannel::Connection {
 public:
  Connection(int socketFd, uint16_t serverPort, Listener listener)
      : socketFd_(socketFd),
        listener_(std::move(listener)),
        traffic_(wire::Traffic{localPortOf(socketFd), serverPort}),
        reader_(&Connection::acceptResponse, this),
        writer_(&Connection::toSend, this) {}

  // Cutting wakes a reader blocked in recv; the reader then clears open_, which wakes the writer.
  // Must not run on the reader thread, which would be joining itself.
  ~Connection() {
    cut();
    reader_.join();
    writer_.join();
    close(socketFd_);
  }

  // Ends both directions but keeps the descriptor valid for the two threads that still use it.
  void cut() const { shutdown(socketFd_, SHUT_RDWR); }

  bool isOpen() const {
    const std::lock_guard lock(sendMutex_);
    return open_;
  }

  std::optional<wire::Traffic> traffic() const {
    const std::lock_guard lock(sendMutex_);
    return traffic_;
  }

  // Only queues, so it does not wait for the network. The bytes count as traffic from here on,
  // before they are sent, and after a loss they are dropped.
  void write(std::string_view bytes) {
    change([&] {
      if (!open_) return;
      sendBuffer_ += bytes;
      traffic_->bytesToServer += bytes.size();
    });
  }

  void waitUntilWritten() {
    std::unique_lock lock(sendMutex_);
    // An empty buffer is not enough: the writer empties it before it sends. A loss ends the wait
    // too.
    changed_.wait(lock, [this] { return !open_ || (sendBuffer_.empty() && !writing_); });
  }

  void waitUntilLost() {
    std::unique_lock lock(sendMutex_);
    // traffic_ is cleared after onLost has returned, so its absence shows that the listener has
    // been told.
    changed_.wait(lock, [this] { return !traffic_; });
  }

 private:
  // Waiters with different conditions share changed_, so all of them are woken to check their own.
  void change(const auto& edit) {
    const std::lock_guard lock(sendMutex_);
    edit();
    changed_.notify_all();
  }

  void acceptResponse() {
    std::array<char, kChunkSize> chunk{};
    for (;;) {
      const ssize_t count = recv(socketFd_, chunk.data(), chunk.size(), 0);
      if (count < 0 && errno == EINTR) continue;
      // Zero means the peer has closed. A chunk the listener refuses ends the loop before it is
      // counted.
      if (count <= 0 || !listener_.onBytes({chunk.data(), static_cast<size_t>(count)})) break;
      const std::lock_guard lock(sendMutex_);
      traffic_->bytesToClient += static_cast<size_t>(count);
    }
    // Frees a writer that is blocked in send. Then open_ goes false before onLost, and traffic_
    // goes last, since waitUntilLost relies on that order. onLost runs without the lock, so it may
    // ask isOpen.
    cut();
    change([this] { open_ = false; });
    listener_.onLost();
    change([this] { traffic_.reset(); });
  }

  void toSend() {
    std::unique_lock lock(sendMutex_);
    for (;;) {
      changed_.wait(lock, [this] { return !open_ || !sendBuffer_.empty(); });
      if (!open_) return;
      // Takes everything queued so far, so several writes may go out as one. The lock is then
      // released, and new writes can queue during a slow send.
      const std::string bytes = std::exchange(sendBuffer_, {});
      writing_ = true;
      lock.unlock();
      sendAll(bytes);
      lock.lock();
      writing_ = false;
      changed_.notify_all();
    }
  }

  void sendAll(std::string_view bytes) const {
    // send may take only part: of 1500 bytes with 1000 taken, the last 500 go round again.
    while (!bytes.empty()) {
      // MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE, which would by
      // default end the process.
      const ssize_t count = send(socketFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        logDebug("发送失败,代码:%d", errno);
        return cut();  // half a frame has gone out, so nothing more may follow
      }
      bytes.remove_prefix(static_cast<size_t>(count));
    }
  }

  const int socketFd_;
  const Listener listener_;

  mutable std::mutex sendMutex_;  // guards the next four
  std::string sendBuffer_;
  bool open_ = true;
  bool writing_ = false;
  std::optional<wire::Traffic> traffic_;
  std::condition_variable changed_;

  // Declared last, so that all the threads use is built before they start.
  std::thread reader_;
  std::thread writer_;
};

SocketChannel::SocketChannel() : watch_(makeRef<TimerOwner>()) {}

SocketChannel::~SocketChannel() {
  abandonConnect();
  watch_->unscheduleAll();
}

void SocketChannel::socketConnect(const wire::Address& address, Listener listener, ConnectCallback onConnected) {
  // Waits for the old threads, so the old listener has heard its loss before the new attempt
  // begins.
  connection_.reset();
  abandonConnect();
  wanted_ = std::make_shared<Attempt>(address.port);
  wantedListener_ = std::move(listener);
  onConnected_ = std::move(onConnected);
  // Counted before the thread starts, or a quick connect could leave the count before entering it.
  connectsAtWork.fetch_add(1);
  // The thread gets its own copies of the pointer and the address and never touches the channel,
  // which may be gone first.
  std::thread(&Attempt::run, wanted_, address).detach();
  watch_->schedule(kConnectWatch, 0, [this] { finishConnect(); });
}

void SocketChannel::finishConnect() {
  if (!wanted_) return watch_->unschedule(kConnectWatch);
  const std::optional<int> socketFd = wanted_->take();
  // Still at work, so the next frame asks again.
  if (!socketFd) return;
  watch_->unschedule(kConnectWatch);
  const uint16_t serverPort = wanted_->serverPort;
  // All state of this attempt is cleared before the callback runs, so the callback may start
  // another connect without losing it here.
  wanted_.reset();
  const ConnectCallback onConnected = std::exchange(onConnected_, {});
  if (*socketFd >= 0) {
    // The reader starts now, so the listener can hear bytes, or even the loss, before onConnected
    // is called.
    connection_ = std::make_unique<Connection>(*socketFd, serverPort, std::exchange(wantedListener_, {}));
  }
  wantedListener_ = {};
  if (onConnected) onConnected(*socketFd >= 0);
}

void SocketChannel::abandonConnect() {
  if (!wanted_) return;
  watch_->unschedule(kConnectWatch);
  // Its thread holds it until it ends.
  std::exchange(wanted_, nullptr)->abandon();
  wantedListener_ = {};
  onConnected_ = {};
}

bool SocketChannel::areAllConnectsOver() { return connectsAtWork.load() == 0; }

bool SocketChannel::isOpen() const { return connection_ && connection_->isOpen(); }

void SocketChannel::socketWrite(std::string_view bytes) {
  if (connection_) connection_->write(bytes);
}

void SocketChannel::waitUntilWritten() {
  if (connection_) connection_->waitUntilWritten();
}

void SocketChannel::cut() {
  if (!connection_) return;
  // Blocks the main thread until onLost has returned, so onLost must not wait for the main thread.
  connection_->cut();
  // Until then both ends could still give the same account of a connection that is already gone.
  connection_->waitUntilLost();
}

std::optional<wire::Traffic> SocketChannel::traffic() const {
  if (auto traffic = connection_ ? connection_->traffic() : std::nullopt) return traffic;
  return wanted_ ? wanted_->traffic() : std::nullopt;
}
