/*
 * Runs the screenless players of a script against the server in this process. Joining builds a
 * client for an account and logs it in; saying and hearing then go through that client, which must
 * exist by then. What a client receives is moved into a list for its account and stays there until
 * a question matches it. The names that scripts use are turned into ids by looking the players up
 * in the database of the current world.
 */
#include "tools/drive/OtherPlayers.h"

#include <algorithm>

#include "server/core/GameSession.h"
#include "server/core/Player.h"
#include "tools/drive/Script.h"

namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
constexpr std::string_view kAllianceSuffix = ".alliance";

}  // namespace

int OtherPlayers::worldId() const {
  const server::Game& game = server_.game();
  return game.sessions().empty() ? game.worlds().front().id : game.sessions().begin()->second->worldId();
}

void OtherPlayers::withPlayer(const std::string& account, const std::function<void(server::Player&)>& use) {
  server::Game& game = server_.game();
  const auto id = game.database().findAccount(worldId(), account);
  if (!id) throw StepFailure(account + " has never logged in");
  game.transact(worldId(), [&](server::World& world) { use(*world.findPlayer(*id)); });
}

void OtherPlayers::join(const std::string& account) {
  // The world is chosen before the old client goes, since worldId reads the sessions. The old one
  // must go first, as try_emplace would keep it.
  const int world = worldId();
  leave(account);
  server::DirectClient& joined = clients_.try_emplace(account, server_.game(), server_.chat(), world).first->second;
  if (const auto reply = joined.logIn(account); !reply.succ) throw StepFailure("the login was refused: " + reply.msg);
  joined.send({{"cmd", "gameData.getMyself"}});
  joined.send({{"cmd", "gameData.loaded"}});
  // Without a greeting, and ahead of need: the server passes on only the lines of the alliance that one is in.
  joined.sendChat(wire::ChatRoute::kJoinUnion, server::Json::object());
}

bool OtherPlayers::isOnline(const std::string& account) const {
  return clients_.contains(account) && clients_.at(account).isOpen();
}

void OtherPlayers::say(const std::string& account, const std::string& text, bool toAlliance) {
  std::string channel(wire::kWorldChannel);
  if (toAlliance) withPlayer(account, [&](server::Player& player) { channel = player.profile().alliance.name; });
  // A player without an alliance has an empty alliance name, which would leave no channel to speak
  // on.
  if (channel.empty()) throw StepFailure(account + " is in no alliance");
  client(account).say(text, channel);
}

// A message that does not match stays for later calls, even after the account leaves and joins
// again. A match removes one entry, so the same message must come twice to satisfy two calls.
bool OtherPlayers::hasHeard(const std::string& account, const server::Json& members) {
  std::vector<server::Json>& heard = heard_[account];
  for (const server::Envelope& envelope : client(account).takeAll()) heard.push_back(server::toJson(envelope));
  for (server::Json& line : client(account).takeLines()) heard.push_back(std::move(line));

  const auto found = std::ranges::find_if(heard, [&](const server::Json& json) { return json.holds(members); });
  if (found == heard.end()) return false;
  heard.erase(found);
  return true;
}

std::string OtherPlayers::withIds(const std::string& text) {
  std::string result = text;
  for (size_t at = 0; (at = result.find('$', at)) != std::string::npos; ++at) {
    // A name at the end of the text gives npos, which becomes the text's size.
    const size_t end = std::min(result.find_first_not_of(kNameLetters, at + 1), result.size());
    // A dollar sign with no name after it stays as it is.
    if (end == at + 1) continue;
    const bool ofAlliance = std::string_view(result).substr(end).starts_with(kAllianceSuffix);
    withPlayer(result.substr(at + 1, end - at - 1), [&](server::Player& player) {
      // For "$bob.alliance" the name ends at 4, as a dot is no name letter, and 4 + 9 characters
      // give way to the id.
      result.replace(at, end - at + (ofAlliance ? kAllianceSuffix.size() : 0),
                     std::to_string(ofAlliance ? player.profile().alliance.id : player.id()));
    });
  }
  return result;
}
