/*
 * Describes players as JSON for the client, either as cards in a list of targets or as the owner
 * of a base about to be loaded. Both forms start from describeOwner and add their own fields to
 * it. Shield state is judged against the world's clock at the moment of the call, so a description
 * is a snapshot.
 */
#include "server/model/Targets.h"

#include "server/model/Attacks.h"
#include "server/model/Base.h"

namespace server {
namespace {

// The time left, rounded up to whole minutes, so the last millisecond of a shield still reads as 1
// minute. From 60 minutes on it is split: 90 gives "1时30分". Without a shield the text is empty.
std::string shieldText(Player& player) {
  if (!isShielded(player)) return "";
  const Millis minutes = (player.profile().shieldUntil - player.world().now() + kMinute - 1) / kMinute;
  if (minutes < 60) return std::to_string(minutes) + "分钟";
  return std::to_string(minutes / 60) + "时" + std::to_string(minutes % 60) + "分";
}

Json describeOwner(Player& owner) {
  const Profile& profile = owner.profile();
  const Millis now = owner.world().now();
  return {{"userId", owner.id()},
          {"nickname", profile.nickname},
          {"avatar", profile.avatar},
          {"unionName", profile.alliance.name},
          {"experience", profile.experience},
          {"power", profile.power},
          {"oil", profile.oil},
          {"iron", profile.iron},
          {"trophyRate", kTrophyRate},
          {"leaveShield", shieldText(owner)},
          {"lastTime", now},
          {"nowTime", now}};
}

}  // namespace

bool isShielded(Player& player) { return player.profile().shieldUntil > player.world().now(); }

Json describeTarget(Player& target) {
  Json card = describeOwner(target);
  card.set("online", target.isOnline());
  card.set("defenSuccRate", std::to_string(target.saved<WarRecord>().defencePercent()) + "%");
  return card;
}

Json describeTargets(const std::vector<Player*>& targets) {
  Json list = Json::object();
  // The key is the number of members so far, so the targets become "0", "1", "2" in the order
  // given.
  for (Player* target : targets) list.set(std::to_string(list.members().size()), describeTarget(*target));
  return list;
}

Json describeEnemyBase(Player& owner) {
  // First, as catching up may change everything else.
  const std::string buildingStyle = buildingStyleOf(owner);
  const Profile& profile = owner.profile();
  Json details = describeOwner(owner);
  details.merge({{"flag", profile.flag},
                 {"emblem", profile.alliance.emblem},
                 {"vipexperience", profile.vipExperience},
                 {"buildingStyle", buildingStyle}});
  return details;
}

}  // namespace server
