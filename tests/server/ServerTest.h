#pragma once

#include <gmock/gmock.h>

#include <list>

#include "server/DirectClient.h"
#include "server/chat/ChatService.h"
#include "server/core/Game.h"
#include "server/core/Player.h"

namespace server {

// The server with all its routes and data, but no sockets, no file and a clock that the test moves.
class ServerTest : public testing::Test {
 protected:
  static constexpr int kNewcomerWorld = 1;
  static constexpr int kVeteranWorld = 2;

  explicit ServerTest(Routes routes = allRoutes());

  // A client that has not logged in yet.
  DirectClient& connect(int worldId = kNewcomerWorld);
  // Logs in, and forgets the login's messages. A new account is a newcomer but for what the description says:
  //   join("li", {{"like", "veteran"}, {"profile", {{"diamond", 5}}}})
  DirectClient& join(const std::string& account, const Json& description = Json::object());

  // The details of "gameData.getMyself": what the player would see after reloading the base.
  static Json home(DirectClient& client) { return client.send({{"cmd", "gameData.getMyself"}}).details; }
  // The JSON inside a packed text, such as "buildingStyle".
  static Json unpacked(const Json& text) { return Json::unpack(text.asString()).value_or(Json()); }

  // Reads or changes a player's saved state directly.
  void edit(const DirectClient& client, const std::function<void(Player&)>& change);
  template <class T>
  T saved(const DirectClient& client) {
    T copy;
    edit(client, [&copy](Player& player) { copy = player.saved<T>(); });
    return copy;
  }

  // Moves the clock in one step and runs the timers that are then due.
  void pass(Millis time);

  Millis now = 1'800'000'000'000;  // a Friday, 16:00 in Beijing
  Game game;
  ChatService chat{game};

 private:
  std::list<DirectClient> clients_;
};

// EXPECT_THAT(reply.details, Holds({{"oil", 100}}))
inline auto Holds(const Json& members) {
  return testing::ResultOf(
      "holds " + members.text(), [members](const Json& json) { return json.holds(members); }, true);
}

}  // namespace server
