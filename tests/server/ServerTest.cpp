/*
 * Implements the base of the server tests: it owns the clients, prepares accounts, edits saved
 * state and moves the clock.
 */
#include "tests/server/ServerTest.h"

namespace server {

// The clock reads now, which is declared before game and so has its value before the game is
// built.
ServerTest::ServerTest(Routes routes) : game({.clock = [this] { return now; }, .seed = 1}, std::move(routes)) {}

// A std::list never moves its elements, so references handed out earlier stay valid.
DirectClient& ServerTest::connect(int worldId) { return clients_.emplace_back(game, chat, worldId); }

DirectClient& ServerTest::join(const std::string& account, const Json& description) {
  game.prepare(account, description);
  DirectClient& client = connect();
  EXPECT_TRUE(client.logIn(account).succ);
  client.takeAll();
  return client;
}

void ServerTest::edit(const DirectClient& client, const std::function<void(Player&)>& change) {
  bool found = false;
  // The client's world is not known here, so all are searched.
  for (const WorldInfo& info : game.worlds()) {
    EXPECT_TRUE(game.transact(info.id, [&](World& world) {
      if (Player* player = world.findPlayer(client.userId())) {
        found = true;
        change(*player);
      }
    }));
  }
  EXPECT_TRUE(found);
}

void ServerTest::pass(Millis time) {
  // The clock must move first, or the timers would not be due yet.
  now += time;
  game.runDueTimers();
}

}  // namespace server
