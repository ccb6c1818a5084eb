#pragma once

#include <functional>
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

 private:
  std::string readSome() const;

  int listener_;
  int client_ = -1;
  uint16_t port_ = 0;
  wire::CommandReader commands_;
  wire::PackageReader packages_;
};

// Lets other threads run until the condition holds; throws if it never does.
void waitUntil(const std::function<bool()>& condition);
