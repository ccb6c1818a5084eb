#pragma once

#include <compare>
#include <cstdint>

namespace wire {

// One end's account of an open connection, counting the bytes it has handed over and those it has fully dealt with.
// When both ends give the same account, nothing is under way between them.
struct Traffic {
  uint16_t clientPort = 0;
  uint16_t serverPort = 0;
  uint64_t bytesToServer = 0;
  uint64_t bytesToClient = 0;

  auto operator<=>(const Traffic&) const = default;
};

}  // namespace wire
