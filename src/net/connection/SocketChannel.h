#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "net/wire/Address.h"
#include "net/wire/Traffic.h"

// One TCP connection at a time, with a thread that reads it and a thread that writes it, so that the main thread
// need not block. Its own operations are for the main thread.
class SocketChannel {
 public:
  // Both are called on the reader thread.
  struct Listener {
    // Returning false breaks the connection.
    std::function<bool(std::string_view bytes)> onBytes;
    // Called once, when isOpen() is already false.
    std::function<void()> onLost;
  };

  SocketChannel();
  // Ends the connection and waits for its threads.
  ~SocketChannel();

  // Blocks until the connection is made or has failed.
  bool socketConnect(const wire::Address& address, Listener listener);
  bool isOpen() const;

  // Writes go out whole and in order. What has not gone out when the connection breaks is lost.
  void socketWrite(std::string_view bytes);
  void waitUntilWritten();

  // Breaks the connection, as a failing network would, and returns once the listener has been told.
  void cut();

  // Nothing once the connection is over and its listener has been told.
  std::optional<wire::Traffic> traffic() const;

 private:
  class Connection;
  std::unique_ptr<Connection> connection_;
};
