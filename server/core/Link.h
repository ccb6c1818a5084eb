#pragma once

#include <string>
#include <string_view>

namespace server {

// The way back to one client: a socket, or a client in the same process.
class Link {
 public:
  virtual ~Link() = default;
  virtual void send(std::string_view bytes) = 0;
  // Hangs up once everything sent has gone out. The session is destroyed later, never during this call.
  virtual void close() = 0;
};

// The server's end of one connection. Whoever owns the link owns the session, and destroys it on hanging up.
class Session {
 public:
  virtual ~Session() = default;
  virtual void receive(std::string_view bytes) = 0;
};

}  // namespace server
