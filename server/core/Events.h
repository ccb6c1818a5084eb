#pragma once

#include "server/core/Json.h"

// What the core and the basic commands tell the features (Routes::when). A feature may declare events of its own
// in its header and raise them with World::announce. Listeners run inside the announcing transaction.
namespace server {

class Player;
class World;

// The server has started; comes once for each world, at every start.
struct WorldOpened {
  World& world;
};

// A player has been made from a description (see World::createPlayer).
struct PlayerCreated {
  Player& player;
  const Json& description;
};

// A login is about to be answered. A feature that has a question first sets `held`, and later calls `welcome`.
struct LoggingIn {
  Player& player;
  bool& held;
};

// A login has been answered; also the one after a reconnect.
struct LoggedIn {
  Player& player;
  bool reconnect = false;  // the client still holds what it was told before
};

// The player's connection has ended.
struct LoggedOut {
  Player& player;
};

// The prices and rates of "push.args" are about to go out: add those that differ from player to player.
struct ArgsWanted {
  Player& player;
  Json& args;
};

// The player's base is about to be shown to somebody: finish whatever has come due since it was last looked at.
struct CatchUp {
  Player& player;
};

// The own base is about to go out in answer to "gameData.getMyself": add a feature's keys.
struct HomeWanted {
  Player& player;
  Json& details;
};

// The home scene stands ("gameData.loaded"), so pushes meant for it are no longer dropped.
struct HomeLoaded {
  Player& player;
};

// The host's purchase flow has run. It takes no money.
struct ToppedUp {
  Player& player;
};

struct LevelReached {
  Player& player;
  int level;
};

}  // namespace server
