#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Who is at the far end of a link, as far as this machine shows it: a user, and the process where it can be seen.
struct Peer {
  std::optional<uint32_t> user;
  // A client inside the server's own process, which has no socket, has a number of its own below 0.
  std::optional<int64_t> process;

  // Whether the two could be one client: a known user, the same on both, and the same process wherever both are seen.
  bool couldBe(const Peer& other) const {
    return user && user == other.user && (!process || !other.process || process == other.process);
  }
};

// The way back to one client: a socket, or a client in the same process.
class Link {
 public:
  virtual ~Link() = default;
  virtual void send(std::string_view bytes) = 0;
  // Hangs up once everything sent has gone out. The session is destroyed later, never during this call.
  virtual void close() = 0;
  // Unknown unless the link can tell.
  virtual Peer peer() const { return {}; }
};

// The server's end of one connection. Whoever owns the link owns the session, and destroys it on hanging up.
class Session {
 public:
  virtual ~Session() = default;
  virtual void receive(std::string_view bytes) = 0;
};

}  // namespace server
