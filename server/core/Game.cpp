/*
 * Runs the game's saved state as transactions, one world at a time. Commands, logins, timers and
 * the start-up announcement go through attempt, which builds a World for the work, saves it,
 * commits, and only then runs the effects that were queued. Sessions, timers and prepared
 * descriptions live in memory beside the database, so a rollback does not touch them.
 */
#include "server/core/Game.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>

#include "server/core/Player.h"

namespace server {

Game::Game(GameOptions options, Routes routes)
    : content_(options.content),
      database_(options.database),
      routes_(std::move(routes)),
      clock_(std::move(options.clock)),
      random_(options.seed ? *options.seed : std::random_device()()) {
  for (const WorldInfo& info : worlds()) {
    if (!transact(info.id, [](World& world) { world.announce(WorldOpened{world}); })) {
      throw std::runtime_error("cannot open the world " + info.name);
    }
    for (const auto& [interval, task] : routes_.repeating()) {
      timers_.emplace(now() + interval, Timer{info.id, task, interval});
    }
  }
}

bool Game::attempt(int worldId, const std::function<bool(World&)>& work) {
  const auto info = std::ranges::find(worlds(), worldId, &WorldInfo::id);
  if (info == worlds().end()) return false;

  World world(*this, *info);
  bool committed = false;
  try {
    database_.begin();
    if (work(world)) {
      world.save();
      database_.commit();
      committed = true;
    }
  } catch (const std::exception& error) {
    std::cerr << "server: " << error.what() << '\n';
  }
  if (!committed) {
    database_.rollBack();
    return false;
  }
  // Effects wait for the commit, so that none of them tells of a change that was undone. They run
  // outside the try block: an exception here reaches the caller with the changes already saved.
  for (const auto& effect : world.afterCommit_) effect();
  return true;
}

bool Game::transact(int worldId, const Routes::Task& task) {
  return attempt(worldId, [&task](World& world) {
    task(world);
    return true;
  });
}

void Game::schedule(int worldId, Millis due, Routes::Task task) {
  timers_.emplace(due, Timer{worldId, std::move(task)});
}

void Game::runDueTimers() {
  // Taken out first, so that a timer which sets another with no delay cannot keep this call going.
  const auto firstPending = timers_.upper_bound(now());
  const std::vector<std::pair<Millis, Timer>> due(timers_.begin(), firstPending);
  timers_.erase(timers_.begin(), firstPending);
  for (const auto& [when, timer] : due) {
    // The result is ignored and the timer has already left the map, so a one-shot task that fails
    // is not tried again.
    transact(timer.worldId, timer.task);
    // Keeps to the original beat and skips missed runs. Due at 1000, repeating every 300 and run
    // at 1700, the remainder is 100, so the next run is at 1900.
    if (timer.repeatEvery > 0) timers_.emplace(now() + timer.repeatEvery - (now() - when) % timer.repeatEvery, timer);
  }
}

void Game::prepare(const std::string& account, Json description) { prepared_[account] = std::move(description); }

Player& Game::findOrCreateAccount(World& world, const std::string& account) {
  if (const auto id = database_.findAccount(world.info().id, account)) return world.player(*id);
  Json description{{"like", world.info().start}};
  // Prepared keys win over the world's own, "like" included.
  if (const auto prepared = prepared_.find(account); prepared != prepared_.end()) description.merge(prepared->second);
  Player& player = world.createPlayer(description);
  // Belongs to the same transaction as createPlayer, so a failure here undoes the new player too.
  database_.bindAccount(player.id(), account);
  return player;
}

GameSession* Game::sessionOf(int player) const {
  const auto found = sessions_.find(player);
  return found == sessions_.end() ? nullptr : found->second;
}

void Game::setSession(int player, GameSession* session) {
  if (session) {
    sessions_[player] = session;
  } else {
    sessions_.erase(player);
  }
}

const std::vector<WorldInfo>& Game::worlds() const { return content_.as<std::vector<WorldInfo>>("worlds"); }

Millis Game::now() const {
  using namespace std::chrono;
  return clock_ ? clock_() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Game::random(int lowest, int highest) {
  // The distribution requires lowest <= highest, so random(5, 3) yields 5.
  return std::uniform_int_distribution(lowest, std::max(lowest, highest))(random_);
}

}  // namespace server
