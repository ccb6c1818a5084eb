/*
 * Traces the client's end of a TCP connection on this machine to a user and a process by reading
 * /proc. The pair of addresses selects one row of the kernel's TCP table, which gives the socket's
 * owner and inode; the inode is then looked for among the open descriptors of the processes. A
 * step that finds nothing leaves its part of the Peer unset, so a user can come back without a
 * process. Nothing is kept between calls.
 */
#include "server/core/LocalPeers.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace server {
namespace {

namespace fs = std::filesystem;

// As the kernel writes it in /proc/net/tcp: the address as a number in the machine's own byte order, then the port.
std::string tableForm(const Ipv4Endpoint& endpoint) {
  uint32_t address = 0;
  std::memcpy(&address, endpoint.address.data(), sizeof address);
  return fmt::format("{:08X}:{:04X}", address, endpoint.port);
}

struct Socket {
  uint32_t user = 0;
  uint64_t inode = 0;
};

// With both ends on this machine the table has a row for each, with the addresses exchanged, so
// the order of the arguments decides whose socket is found.
std::optional<Socket> findSocket(const Ipv4Endpoint& local, const Ipv4Endpoint& remote) {
  std::ifstream table("/proc/net/tcp");
  const std::string wantedLocal = tableForm(local);
  const std::string wantedRemote = tableForm(remote);
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, localText, remoteText, state, queues, timer, retransmits;
    Socket socket;
    int timeout = 0;
    fields >> slot >> localText >> remoteText >> state >> queues >> timer >> retransmits >> socket.user >> timeout >>
        socket.inode;
    // A row too short to fill every field leaves the stream failed and is passed over.
    if (fields && localText == wantedLocal && remoteText == wantedRemote) return socket;
  }
  return std::nullopt;
}

bool holds(const fs::path& descriptors, const std::string& target) {
  std::error_code error;
  for (fs::directory_iterator entry(descriptors, error), end; !error && entry != end; entry.increment(error)) {
    if (fs::read_symlink(entry->path(), error) == target) return true;
    // A descriptor may be closed between the listing and the reading of its link; without this the
    // loop would end there and miss the rest.
    error.clear();
  }
  return false;
}

// Another user's processes keep their descriptors to themselves, unless the server runs as root.
std::optional<int64_t> findProcess(uint64_t inode) {
  const std::string target = fmt::format("socket:[{}]", inode);
  // A client within the server's own process is found here without going through all the others.
  if (holds("/proc/self/fd", target)) return getpid();
  std::error_code error;
  for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    // Processes are the entries of /proc whose names are all digits, which also lets stoll read
    // the name below.
    if (name.empty() || !std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (holds(entry->path() / "fd", target)) return std::stoll(name);
  }
  return std::nullopt;
}

}  // namespace

Peer findLocalPeer(const Ipv4Endpoint& client, const Ipv4Endpoint& server) {
  const auto socket = findSocket(client, server);
  if (!socket) return {};
  return {.user = socket->user, .process = findProcess(socket->inode)};
}

}  // namespace server
