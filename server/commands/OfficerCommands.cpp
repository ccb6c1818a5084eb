// The player's name and file.

#include <algorithm>

#include "data/rules/Codes.h"
#include "data/rules/Names.h"
#include "server/core/Request.h"
#include "server/model/OfficerFile.h"
#include "server/model/Prizes.h"
#include "server/model/Words.h"

namespace server {
namespace {

// Renames a player in exchange for a rename card, and answers with an officer's file. A rename
// runs every check on the name before it touches the reward box, so a refused name never costs the
// card. The file's rank is counted afresh on each request, and the details are announced to the
// world before they are moved into the reply.
constexpr size_t kMaxNameBytes = 18;

void updateNickname(Request& request) {
  Player& player = request.player;
  const std::string& name = request["nickname"].asString();
  const char* objection = nullptr;
  if (Names::hasControlCharacter(name)) {
    objection = Names::kNicknameWithControls;
  } else if (request.world.findPlayerNamed(name)) {
    objection = "这个昵称已经有人使用了";
  } else if (!isFitToShow(request.world, name, kMaxNameBytes)) {
    objection = "这个昵称不能使用";
  }
  if (objection) {
    // The card stays, but the client has taken it, and perhaps the whole box, off the screen.
    request.answer({.succ = false, .msg = objection});
    return player.push("push.hasReward");
  }
  if (!takeFromRewardBox(player, request["rewardId"].asInt(), RewardType::kRenameCard))
    return request.refuse("您没有改名卡");
  player.profile().nickname = name;
  request.replyMsg(name);
}

void getUserInfo(Request& request) {
  const int64_t power = request.player.profile().power;
  // Only players with strictly more power count, so equals share a rank: with powers 900, 700, 700
  // and 500, both at 700 are second and the last is fourth.
  const auto stronger =
      std::ranges::count_if(request.world.players(), [power](Player* other) { return other->profile().power > power; });
  Json details{{"powerRank", stronger + 1}, {"signature", "寸土不让，坚守桥头堡！"}};
  request.world.announce(OfficerFileWanted{request.player, details});
  request.reply(std::move(details));
}

}  // namespace

void addOfficerCommands(Routes& routes) {
  routes.on("user.updateNickname", updateNickname);
  routes.on("user.getUserInfo", getUserInfo);
}

}  // namespace server
