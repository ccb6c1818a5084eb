#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

struct Address {
  std::string host;
  uint16_t port = 0;

  // "host:port"; nothing unless both are there and the port is a real one.
  static std::optional<Address> parse(std::string_view text);
  std::string text() const { return host + ':' + std::to_string(port); }
};

}  // namespace wire
