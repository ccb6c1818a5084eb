#pragma once

#include <array>
#include <cstdint>

#include "server/core/Link.h"

namespace server {

struct Ipv4Endpoint {
  std::array<uint8_t, 4> address;  // in the order of the wire
  uint16_t port;
};

// The user and the process that hold the client's end of a TCP connection that this machine's server has accepted,
// as the system's process table shows them. What it does not show stays unknown.
Peer findLocalPeer(const Ipv4Endpoint& client, const Ipv4Endpoint& server);

}  // namespace server
