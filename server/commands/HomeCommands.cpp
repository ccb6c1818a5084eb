// Loading the own base.

#include <algorithm>

#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/Base.h"

namespace server {
namespace {

void getMyself(Request& request) {
  Player& player = request.player;
  const Millis now = request.world.now();
  // First, as catching up may change everything else.
  const std::string buildingStyle = buildingStyleOf(player);
  const Profile& profile = player.profile();
  const Json& speaker = request.world.content()["speaker"];

  Json details{
      {"nickname", profile.nickname},
      {"avatar", profile.avatar},
      {"flag", profile.flag},
      {"unionName", profile.alliance.name},
      {"emblem", profile.alliance.emblem},
      {"experience", profile.experience},
      {"oil", profile.oil},
      {"iron", profile.iron},
      {"glory", profile.glory},
      {"diamond", profile.diamond},
      {"power", profile.power},
      {"vipexperience", profile.vipExperience},
      {"leaveShield", std::max<Millis>(0, profile.shieldUntil - now) / kSecond},
      {"playerSpeakerPrice", speaker["price"]},
      {"playerCrossSpeakerPrice", speaker["crossPrice"]},
      {"lastTime", player.saved<Base>().producedUntil},
      {"nowTime", now},
      {"buildingSize", player.saved<Base>().nextId},
      {"buildingStyle", buildingStyle},
      {"creatorStyle", creatorStyleOf(player)},
  };
  request.world.announce(HomeWanted{player, details});
  request.reply(std::move(details));
}

}  // namespace

void addHomeCommands(Routes& routes) {
  routes.on("gameData.getMyself", getMyself);
  routes.on("gameData.loaded", [](Request& request) { request.world.announce(HomeLoaded{request.player}); });
  // The client reports the amounts that it shows. The server has applied the same rules, and keeps to its own.
  routes.on("gameData.updateMyself", [](Request&) {});
}

}  // namespace server
