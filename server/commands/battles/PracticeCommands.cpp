// Bases that are loaded but not harmed: the own for a practice, and another's for a look.

#include <algorithm>

#include "server/core/Request.h"
#include "server/model/Base.h"
#include "server/model/Tally.h"
#include "server/model/Targets.h"

namespace server {
namespace {

struct Practice {
  static constexpr auto kSavedAs = "practice";

  Tally<1> freeUsed;

  void fields(auto&& field) { field("freeUsed", freeUsed); }
};

int64_t freePracticesLeft(Player& player) {
  return std::max<int64_t>(
      player.profile().vipLevel() + 1 - player.saved<Practice>().freeUsed.on(player.world().today()), 0);
}

// The client has counted it, or paid, already.
void getForManoeuvre(Request& request) {
  Player& player = request.player;
  if (freePracticesLeft(player) > 0) {
    player.saved<Practice>().freeUsed.add(request.world.today(), 1);
  } else if (!player.pay(ResourceType::kDiamond, request.world.content()["args"]["manoeuvrePrice"].asInt())) {
    return request.refuse("你的钻石不足。");
  }
  request.reply({{"buildingStyle", buildingStyleOf(player)}});
}

void getViewOthers(Request& request) {
  Player* owner = request.world.findPlayer(request["userId"].asInt());
  owner ? request.reply(describeEnemyBase(*owner)) : request.refuse("没有搜索到指定玩家。");
}

}  // namespace

void addPracticeCommands(Routes& routes) {
  routes.on("gameData.getForManoeuvre", getForManoeuvre);
  routes.on("gameData.finishManoeuvre", [](Request&) {});  // nothing follows from a practice
  routes.on("gameData.getViewOthers", getViewOthers);
  routes.when<ArgsWanted>(
      [](const ArgsWanted& event) { event.args.set("leaveFreeManoeuvre", freePracticesLeft(event.player)); });
}

}  // namespace server
