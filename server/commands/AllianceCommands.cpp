// The player's alliance.

#include "server/core/Request.h"

namespace server {
namespace {

// The home scene waits for this reply, so it succeeds also for a player who has no alliance.
void getOwnAlliance(Request& request) {
  const AllianceBadge& alliance = request.player.profile().alliance;
  if (alliance.id == 0) return request.reply();
  request.reply({{"userUnion", {{"unionId", alliance.id}, {"name", alliance.name}, {"emblem", alliance.emblem}}}});
}

}  // namespace

void addAllianceCommands(Routes& routes) { routes.on("union.getByMovraId", getOwnAlliance); }

}  // namespace server
