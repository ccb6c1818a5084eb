#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/wire/ChatFraming.h"

// The far end of a real loopback connection, worked by hand. Reads block; one that waits absurdly long throws.
class LoopbackPeer {
 public:
  LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;
  ~LoopbackPeer();

  uint16_t port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  void accept();
  void hangUp();
  void write(std::string_view bytes) const;
  std::string readCommand();
  wire::TQChatPackage readPackage();
  // Whether the next thing from the client is the end of the connection: false if it sends bytes, or nothing at all
  // within the patience.
  bool hearsTheEnd() const;

 private:
  std::string readSome() const;

  int listener_;
  int client_ = -1;
  uint16_t port_ = 0;
  wire::CommandReader commands_;
  wire::PackageReader packages_;
};

// A listener whose queue is full: a connect to it hangs until the connecting side gives up.
class FullListener {
 public:
  FullListener();
  FullListener(const FullListener&) = delete;
  FullListener& operator=(const FullListener&) = delete;
  ~FullListener();

  uint16_t port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int listener_;
  int filler_;
  uint16_t port_ = 0;
};

// Lets other threads run until the condition holds; throws if it never does.
void waitUntil(const std::function<bool()>& condition);

// Lets the connects under way end, and then a frame tell their outcome, as the game's own loop does.
void finishConnecting();
// Connects the game as the game does, and gives what the connect told by the next frame; nothing if it told nothing.
std::optional<bool> connectGame(std::string_view address, int serverId);
// The same to the peer, which then accepts; false when the game could not connect.
bool connectGame(LoopbackPeer& peer, int serverId = 1);
