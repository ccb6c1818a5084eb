#pragma once

#include <string>
#include <vector>

#include "server/LocalServer.h"
#include "tools/drive/OtherPlayers.h"

// The server in the headless player's process. It runs on the same thread and the same virtual clock as the game, and
// each frame waits until nothing is under way on the sockets, connects included, so that a run comes out the same
// every time.
class Backend {
 public:
  // With a sample folder, it leaves there one command and one reply of each route: the fuzzers start from those.
  Backend(server::GameOptions options, const std::string& sampleFolder);

  const std::string& serverList() const { return server_.serverList(); }
  // The account's player starts from that description.
  void prepare(const std::string& account, const std::string& file);
  // With the game running, or with no client at all.
  void settle(bool withClient);
  void setReachable(bool reachable) { server_.setReachable(reachable); }
  void setFull(bool full) { server_.game().database().refuseChanges(full); }

  void topUp(int worldId, int playerId) { server_.topUp(worldId, playerId); }
  OtherPlayers& others() { return others_; }
  // A JSON object of a script, in which $NAME stands for a player's id.
  server::Json parseObject(const std::string& text);

  bool isDeserted() { return server_.game().sessions().empty(); }
  // To whoever is logged in.
  void push(const std::string& envelope);
  // As they came, but for the secrets of a login or logout.
  const std::vector<std::string>& commands() const { return commands_; }
  // Whether a command that holds these members has arrived and no earlier call has counted it.
  bool takeCommand(const std::string& members);

 private:
  // Before the server, which still reports commands while it stops.
  std::vector<std::string> commands_;
  std::vector<server::Json> uncounted_;
  server::LocalServer server_;
  OtherPlayers others_{server_};
};
