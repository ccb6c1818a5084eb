#pragma once

#include <optional>

#include "data/rules/Codes.h"
#include "server/core/Profile.h"
#include "server/core/World.h"

namespace server {

// One player, online or not, for the length of a transaction.
class Player {
 public:
  Player(World& world, int id) : world_(world), id_(id) {}
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  int id() const { return id_; }
  World& world() const { return world_; }
  bool isOnline() const;

  // A feature's state for this player: a struct with `fields` (Fields.h) and a unique `static constexpr auto kSavedAs`.
  template <class T>
  T& saved() {
    return world_.savedOf<T>(id_);
  }
  Profile& profile() { return saved<Profile>(); }

  // Resources go by ResourceType; an unknown type holds nothing.
  int64_t amount(int resourceType);
  // For a change that the client has made itself, or need not know of. No amount falls below 0.
  // A new level is always pushed, and announced as LevelReached.
  void add(int resourceType, int64_t change);
  // Takes the price, or nothing when it is negative or more than the player has.
  [[nodiscard]] bool pay(int resourceType, int64_t price);
  // For a change that the client does not know of yet: makes it and pushes it.
  void grant(int resourceType, int64_t change);

  // A player who is offline gets nothing.
  void send(const Envelope& envelope) { world_.send(id_, envelope); }
  void push(std::string cmd, Json details = Json::object()) {
    send({.cmd = std::move(cmd), .details = std::move(details)});
  }
  void pushMsg(std::string cmd, std::string msg) { send({.cmd = std::move(cmd), .msg = std::move(msg)}); }

  // When the player did what the command being handled asks: the moment of the game's clock that the command carries,
  // or now. The client counts its producers' seconds by that clock, and the server settles them up to this moment.
  Millis actedAt() const { return actedAt_.value_or(world_.now()); }
  void setActedAt(Millis moment) { actedAt_ = moment; }

 private:
  World& world_;
  int id_;
  std::optional<Millis> actedAt_;
};

}  // namespace server
