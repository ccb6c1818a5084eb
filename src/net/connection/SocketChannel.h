#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Scheduler.h"
#include "net/wire/Address.h"
#include "net/wire/Traffic.h"

// One TCP connection at a time, with a thread that reads it and a thread that writes it, so that the main thread
// need not block; a connect, host lookup included, runs on a thread of its own too. Its own operations are for the
// main thread.
class SocketChannel {
 public:
  // Both are called on the reader thread.
  struct Listener {
    // Returning false breaks the connection.
    std::function<bool(std::string_view bytes)> onBytes;
    // Called once, when isOpen() is already false.
    std::function<void()> onLost;
  };

  // Hears on the main thread whether the connection was made.
  using ConnectCallback = std::function<void(bool connected)>;

  SocketChannel();
  // Ends the connection and waits for its threads. A connect still under way is abandoned.
  ~SocketChannel();

  // Ends the present connection, abandons a connect that is under way, and starts this one, which returns at once.
  // Its outcome waits for the main thread: the first frame after the connect is over makes the connection and then
  // tells `onConnected`.
  void socketConnect(const wire::Address& address, Listener listener, ConnectCallback onConnected);
  // From socketConnect until its outcome has been told.
  bool isConnecting() const { return static_cast<bool>(wanted_); }
  // A connect that is no longer wanted is let finish unseen, and its socket is then closed. Nothing is told of it.
  void abandonConnect();
  // Whether no connect of any channel that is still wanted is at work, so that the next frame tells whatever outcome
  // is due. The headless player and the tests wait for it before each frame.
  static bool areAllConnectsOver();
  bool isOpen() const;

  // Writes go out whole and in order. What has not gone out when the connection breaks is lost.
  void socketWrite(std::string_view bytes);
  void waitUntilWritten();

  // Breaks the connection, as a failing network would, and returns once the listener has been told.
  void cut();

  // Nothing once the connection is over and its listener has been told. A connection that has been made but not
  // yet handed over counts, as the far end knows of it already.
  std::optional<wire::Traffic> traffic() const;

 private:
  class Connection;
  struct Attempt;

  // Once a frame while a connect is wanted.
  void finishConnect();

  std::unique_ptr<Connection> connection_;
  std::shared_ptr<Attempt> wanted_;
  Listener wantedListener_;
  ConnectCallback onConnected_;
  Ref<TimerOwner> watch_;
};
