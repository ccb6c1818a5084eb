// The loudspeaker: a paid line on everybody's screen.

#include "server/core/Request.h"
#include "server/model/Words.h"

namespace server {
namespace {

// Checks a player's text, charges diamonds for it and sends it out with the speaker's avatar,
// nickname and server name. The text is checked before the payment, so a refused line costs
// nothing. The `cross` flag decides both the price and the reach: this world alone, or all of
// them.
void playerSpeaker(Request& request) {
  const std::string& content = request["content"].asString();
  const bool cross = request["cross"].asBool();
  if (!isFitToShow(request.world, content)) return request.refuse("喇叭内容过长\n或包含非法字符");
  const int price = request.world.content()["speaker"][cross ? "crossPrice" : "price"].asInt();
  if (!request.player.pay(ResourceType::kDiamond, price)) return request.refuse("钻石不足");

  request.reply();
  const Profile& speaker = request.player.profile();
  // Built once the price is paid, and the same for either audience.
  const Envelope line{.cmd = "push.playerSpeaker",
                      .details = {{"content", content},
                                  {"avatar", speaker.avatar},
                                  {"nickname", speaker.nickname},
                                  {"server", request.world.info().name}}};
  if (cross) {
    request.world.broadcastToAllWorlds(line);
  } else {
    request.world.broadcast(line);
  }
}

}  // namespace

void addSpeakerCommands(Routes& routes) { routes.on("user.playerSpeaker", playerSpeaker); }

}  // namespace server
