#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "server/core/Database.h"
#include "server/core/World.h"

namespace server {

class GameSession;

struct GameOptions {
  std::filesystem::path database = {};  // empty: nothing is kept
  std::filesystem::path content = Content::defaultFolder();
  std::function<Millis()> clock = {};  // empty: the system's
  std::optional<uint32_t> seed = {};
};

// The game server without its sockets: saved state, content, routes, timers and who is online. Not thread-safe.
class Game {
 public:
  explicit Game(GameOptions options, Routes routes = allRoutes());

  // Runs `work` as one transaction. Unless it returns true, nothing is saved, sent or scheduled.
  // A failure is written to the error stream and undone likewise. Returns whether the work was committed.
  bool attempt(int worldId, const std::function<bool(World&)>& work);
  bool transact(int worldId, const Routes::Task& task);

  void schedule(int worldId, Millis due, Routes::Task task);
  void runDueTimers();

  // An account that has no player yet will start from this description instead of its world's start.
  void prepare(const std::string& account, Json description);
  Player& findOrCreateAccount(World& world, const std::string& account);

  const std::map<int, GameSession*>& sessions() const { return sessions_; }
  GameSession* sessionOf(int player) const;
  void setSession(int player, GameSession* session);

  const std::vector<WorldInfo>& worlds() const;
  const Content& content() const { return content_; }
  const Routes& routes() const { return routes_; }
  Database& database() { return database_; }
  Millis now() const;
  int random(int lowest, int highest);

 private:
  struct Timer {
    int worldId;
    Routes::Task task;
    Millis repeatEvery = 0;
  };

  Content content_;
  Database database_;
  Routes routes_;
  std::function<Millis()> clock_;
  std::mt19937 random_;
  std::multimap<Millis, Timer> timers_;
  std::map<int, GameSession*> sessions_;
  std::map<std::string, Json> prepared_;
};

}  // namespace server
