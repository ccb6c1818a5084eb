// An alliance's settings, its treasury and its level, and the list of what its members have given.

#include <algorithm>

#include "data/rules/Prices.h"
#include "server/commands/alliance/Charter.h"
#include "server/core/Request.h"
#include "server/model/Tally.h"
#include "server/model/Words.h"

namespace server {
namespace {

// 80 Chinese characters.
constexpr size_t kMaxNoticeBytes = 240;

// Ties one resource to its request key, its entries in args.json and its field in ServerArgs, so
// that contributing and upgrading can treat all four in one loop.
struct Fund {
  int type;
  const char* key;
  const char* perContribution;  // these two are keys of args.json
  const char* upgradeBase;
  // A pointer to a member: upgrade uses it to fill the right field of its ServerArgs without a
  // branch for each resource.
  int ServerArgs::*upgradeBaseField;
};

// Both contribute and upgrade walk this table, so a row added here becomes at once something to
// give and something that a level costs.
constexpr Fund kFunds[] = {
    {ResourceType::kDiamond, "diamond", "diamondPerContribute", "unionUpgradeDiamondBase",
     &ServerArgs::unionUpgradeDiamondBase},
    {ResourceType::kIron, "iron", "ironPerContribute", "unionUpgradeIronBase", &ServerArgs::unionUpgradeIronBase},
    {ResourceType::kOil, "oil", "oilPerContribute", "unionUpgradeOilBase", &ServerArgs::unionUpgradeOilBase},
    {ResourceType::kGlory, "glory", "gloryPerContribute", "unionUpgradeGloryBase", &ServerArgs::unionUpgradeGloryBase},
};

// A member's own record, saved with the player and not with the alliance. That is why leaving an
// alliance has to clear the tallies.
struct ServiceRecord {
  static constexpr auto kSavedAs = "allianceService";

  Tally<1> today;
  Tally<7> week;
  // Set at login and logout. While the player is online it holds the time of login, so listMembers
  // does not use it then.
  Millis lastSeen = 0;

  void fields(auto&& field) {
    field("today", today);
    field("week", week);
    field("lastSeen", lastSeen);
  }
};

int argument(const World& world, std::string_view key) { return world.content()["args"][key].asInt(); }

void updateDescription(Request& request, Alliance& alliance) {
  alliance.declaration = request["description"].asString();
  if (!isFitDeclaration(request.world, alliance.declaration)) return request.refuse("这条宣言不能使用");
  request.replyMsg("联盟宣言已修改");
}

void publishNotice(Request& request, Alliance& alliance) {
  alliance.notice = request["notice"].asString();
  if (!isFitToShow(request.world, alliance.notice, kMaxNoticeBytes)) return request.refuse("这条公告不能使用");
  request.replyMsg("联盟公告已发布");
}

void updateLimitPower(Request& request, Alliance& alliance) {
  // A negative request becomes 0, which keeps the stored limit from dropping below zero.
  alliance.limitPower = std::max(0, request["power"].asInt());
  request.replyMsg("入盟条件已修改");
}

void updateName(Request& request, Alliance& alliance) {
  const std::string& name = request["name"].asString();
  const int price = argument(request.world, "unionModifyNamePrice");
  // The alliance's diamonds are checked first, so a lack of them is reported even if the name is
  // unfit as well. Null means that there is no objection.
  const char* objection = alliance.diamond < price ? "联盟的钻石不足" : objectionToName(request.world, name);
  if (objection) {
    // The client has taken the new name already, and would look for its chat channel under it.
    request.answer({.succ = false, .msg = objection});
    return pushOwnAlliance(request.player);
  }
  // Paid from the alliance's treasury, not by the player who asks, and only once the name has
  // passed.
  alliance.diamond -= price;
  renameAlliance(request.world, alliance, name);
  request.replyMsg("联盟已改名为『" + name + "』");
  // Every member's client holds the alliance's name, so all of them get the new state and not just
  // the one who changed it.
  for (Player* member : membersOf(request.world, alliance)) pushOwnAlliance(*member);
}

void contribute(Request& request, Alliance& alliance) {
  Player& player = request.player;
  int64_t points = 0;
  for (const Fund& fund : kFunds) {
    // The client counts in single precision, so all of a large stock may be a little more than there is.
    const int64_t gift = std::min(request[fund.key].asLong(), player.amount(fund.type));
    // The capped gift is what gets paid, stocked and scored. A stock of 16,777,219 becomes
    // 16,777,220 in single precision; the cap brings it back to what is there, and giving
    // everything still works.
    if (!player.pay(fund.type, gift)) return request.refuse("捐献的数量有误");
    alliance.stock(fund.type) += gift;
    // Each resource has its own rate, and the points of all four are added into one sum.
    points += MyUtil::getUnionContribution(gift, argument(request.world, fund.perContribution));
  }
  auto& record = player.saved<ServiceRecord>();
  // The same points go into both tallies, which differ only in how many days they cover: one and
  // seven.
  record.today.add(request.world.today(), points);
  record.week.add(request.world.today(), points);
}

void upgrade(Request& request, Alliance& alliance) {
  ServerArgs args;
  args.unionUpgradeRate = argument(request.world, "unionUpgradeRate");
  for (const Fund& fund : kFunds) {
    // The base for this resource must be in place before the cost is worked out. The rate is
    // common to all four and is set once, ahead of the loop.
    args.*fund.upgradeBaseField = argument(request.world, fund.upgradeBase);
    const int64_t cost = MyUtil::getUpgradeUnionLevelResource(fund.type, alliance.level, args);
    if (alliance.stock(fund.type) < cost) return request.refuse("联盟的资源不足");
    alliance.stock(fund.type) -= cost;
  }
  // Raised only after the loop, because each cost is worked out from the current level; raising it
  // sooner would charge the later resources at the next level's price.
  ++alliance.level;
}

// The client asks for one page that holds them all.
void listMembers(Request& request, Alliance& alliance) {
  World& world = request.world;
  Json list = Json::array();
  for (Player* member : membersOf(world, alliance)) {
    const Profile& profile = member->profile();
    const auto& record = member->saved<ServiceRecord>();
    // Profiles marked as computer count as online at all times, whether or not they are connected.
    const bool online = member->isOnline() || profile.computer;
    // Ids, experience and contributions go out as strings, power as a number. The tallies are read
    // for today's date, and a member who is online is given an elapsed time of 0 whatever lastSeen
    // says.
    list.add({{"userId", std::to_string(member->id())},
              {"nickname", profile.nickname},
              {"role", roleOf(*member)},
              {"online", online},
              {"power", profile.power},
              {"experience", std::to_string(profile.experience)},
              {"contriSingle", std::to_string(record.today.on(world.today()))},
              {"contriDuring", std::to_string(record.week.on(world.today()))},
              {"lastLoginDate", timeAgo(online ? 0 : world.now() - record.lastSeen, "刚刚")}});
  }
  // The page numbers are fixed at one of one, to match a list that is never split.
  request.reply({{"list", std::move(list)}, {"record", alliance.memberCount()}, {"page", 1}, {"pageCount", 1}});
}

void noteSeen(Player& player) { player.saved<ServiceRecord>().lastSeen = player.world().now(); }

}  // namespace

void addAllianceAffairsCommands(Routes& routes) {
  routes.on("union.updateDescription", forRole(UnionRole::kDeputyLeader, updateDescription));
  routes.on("union.publishNotice", forRole(UnionRole::kStaff, publishNotice));
  routes.on("union.updateLimitPower", forRole(UnionRole::kDeputyLeader, updateLimitPower));
  routes.on("union.updateName", forRole(UnionRole::kDeputyLeader, updateName));
  routes.on("union.contribute", forRole(UnionRole::kMember, contribute));
  routes.on("union.upgrade", forRole(UnionRole::kDeputyLeader, upgrade));
  routes.on("union.members", forRole(UnionRole::kMember, listMembers));

  // Both ends of a session are noted, so a player who has logged in but not yet logged out also
  // has a recent time on record.
  routes.when<LoggedIn>([](const LoggedIn& event) { noteSeen(event.player); });
  routes.when<LoggedOut>([](const LoggedOut& event) { noteSeen(event.player); });
  // Contributions count for the alliance that got them.
  routes.when<AllianceLeft>([](const AllianceLeft& event) {
    // Only the tallies are reset; lastSeen belongs to the player and stays.
    auto& record = event.player.saved<ServiceRecord>();
    record.today = {};
    record.week = {};
  });
}

}  // namespace server
