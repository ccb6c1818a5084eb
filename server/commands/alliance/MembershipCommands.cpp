// Founding an alliance, getting into one and out of it, and the roles of its members.

#include <algorithm>

#include "data/rules/Prices.h"
#include "server/commands/alliance/Charter.h"
#include "server/core/Request.h"

namespace server {
namespace {

// So that a founder who plays alone has somebody to lead.
constexpr Millis kVolunteerDelay = 30 * kSecond;
constexpr int kVolunteers = 3;

// The client replaces its list with each push, so every push holds them all.
void pushApplications(Player& member, const Alliance& alliance) {
  Json list = Json::array();
  // Somebody who is no officer is sent an empty list. That clears the applications from the client
  // of a deputy who has just lost the role.
  for (const int id : isOfficer(member) ? alliance.applicants : std::vector<int>()) {
    const Profile& applicant = member.world().findPlayer(id)->profile();
    list.add({{"unionId", alliance.id},
              {"applicantUserId", id},
              {"applicantNickname", applicant.nickname},
              {"experience", applicant.experience},
              {"power", applicant.power}});
  }
  member.push("push.unionApplyJoin", {{"list", std::move(list)}});
}

void tellOfficers(World& world, const Alliance& alliance) {
  for (Player* member : membersOf(world, alliance)) {
    if (isOfficer(*member)) pushApplications(*member, alliance);
  }
}

// The role is set before the push, because pushApplications looks at it: a new deputy gets the
// list, a former one an empty list. Without applicants there is nothing to show or clear, so no
// push is sent. The member must already be in the alliance, since at() throws for an id it does
// not find.
void changeRole(Player& member, Alliance& alliance, int role) {
  alliance.roles.at(member.id()) = role;
  if (!alliance.applicants.empty()) pushApplications(member, alliance);
}

// Enrolling comes first, so that the push describes the new alliance. The application is not
// erased here: withdrawApplications does that on AllianceJoined.
void admit(Player& applicant, Alliance& alliance) {
  enrol(applicant, alliance);
  pushOwnAlliance(applicant);
}

// A player may have applied to several alliances at once, and joining one ends all those
// applications. std::erase gives the number of entries removed, so only officers whose list has
// changed are told.
void withdrawApplications(const AllianceJoined& event) {
  World& world = event.player.world();
  for (Alliance* alliance : rankedAlliances(world)) {
    if (std::erase(alliance->applicants, event.player.id()) > 0) tellOfficers(world, *alliance);
  }
}

bool hasApplied(const Alliance& alliance, int player) { return std::ranges::count(alliance.applicants, player) > 0; }

// Takes an id and not a reference, because the alliance may have been dissolved while the timer
// ran; then nothing happens. The volunteers only apply, and the founder still has to approve them.
// They must meet the founder's power limit like anybody else, so a high limit can bring fewer than
// three, or none.
void callVolunteers(World& world, int allianceId) {
  Alliance* alliance = findAlliance(world, allianceId);
  if (!alliance) return;
  int wanted = kVolunteers;
  for (Player* player : world.players()) {
    const Profile& profile = player->profile();
    if (!profile.computer || allianceOf(*player) || profile.power < alliance->limitPower) continue;
    alliance->applicants.push_back(player->id());
    if (--wanted == 0) break;
  }
  tellOfficers(world, *alliance);
}

void found(Request& request) {
  Player& player = request.player;
  if (allianceOf(player)) return request.refuse("您已经加入了联盟");
  // The charter is a draft on the stack until foundAlliance takes it over, so a refusal leaves no
  // half-made alliance behind.
  Alliance charter;
  charter.name = request["name"].asString();
  charter.declaration = request["declaration"].asString();
  charter.emblem = request["emblem"].asString();
  // A negative limit counts as 0, which means no limit in practice.
  charter.limitPower = std::max(0, request["limitPower"].asInt());
  if (const char* objection = objectionToName(request.world, charter.name)) return request.refuse(objection);
  if (!isFitDeclaration(request.world, charter.declaration)) return request.refuse("这条宣言不能使用");
  if (!isEmblem(charter.emblem)) return request.refuse("请选择联盟徽章");

  const Json& args = request.world.content()["args"];
  if (!player.pay(ResourceType::kDiamond, args["createUnionExpendDiamond"].asInt()) ||
      !player.pay(ResourceType::kGlory, args["createUnionExpendGlory"].asInt()) ||
      !player.pay(ResourceType::kIron, args["createUnionExpendIron"].asInt())) {
    return request.refuse("资源不足,无法创建联盟");
  }
  // Only the id is kept for the timer, as the alliance may be gone when it fires.
  const int id = foundAlliance(player, std::move(charter)).id;
  request.world.after(kVolunteerDelay, [id](World& world) { callVolunteers(world, id); });
  request.reply(ownAllianceDetails(player));
}

// The checks run from the player to the alliance, and a null alliance is refused before its limit
// is read. A player who is let in learns it from the push of admit, not from a reply.
void applyJoin(Request& request) {
  Player& player = request.player;
  Alliance* alliance = findAlliance(request.world, request["unionId"].asInt());
  if (allianceOf(player)) return request.refuse("您已经加入了联盟");
  if (!alliance) return request.refuse("该联盟已经解散");
  if (player.profile().power < alliance->limitPower) return request.refuse("战力不足加入该联盟");
  if (alliance->isFull()) return request.refuse("该联盟成员已经达到上限");
  // An alliance run by the computer has nobody to answer an application, so it lets the player in
  // at once.
  if (isComputerRun(request.world, *alliance)) return admit(player, *alliance);
  // Applying twice is ignored, so that an id stands in the list once.
  if (hasApplied(*alliance, player.id())) return;
  alliance->applicants.push_back(player.id());
  tellOfficers(request.world, *alliance);
}

// Two officers may answer the same application, or the player may have joined elsewhere meanwhile.
// The id is then no longer in the list, and the later answer is refused. This check also comes
// before the lookup, whose result is used without a test for null.
void approveApply(Request& request, Alliance& alliance) {
  const int id = request["applicant"].asInt();
  if (!hasApplied(alliance, id)) return request.refuse("这份申请已经失效");
  Player& applicant = *request.world.findPlayer(id);
  // A rejection is handled before the test for a full alliance, so applications can be turned down
  // when there is no place left.
  if (!request["agree"].asBool()) {
    std::erase(alliance.applicants, id);
    tellOfficers(request.world, alliance);
    return request.replyMsg("已拒绝『" + applicant.profile().nickname + "』的申请");
  }
  // The application stays in the list, and can be approved once a place is free.
  if (alliance.isFull()) return request.refuse("联盟成员已经达到上限");
  admit(applicant, alliance);
  request.replyMsg("『" + applicant.profile().nickname + "』加入了联盟");
}

// Refuses, and gives null, unless that key names another member.
Player* findComrade(Request& request, const Alliance& alliance, std::string_view key) {
  const int id = request[key].asInt();
  // The player's own id does not count as a comrade. So a leader cannot appoint, remove or hand
  // over to themselves, and the alliance does not lose its leader that way.
  if (id != request.player.id() && alliance.roles.contains(id)) return request.world.findPlayer(id);
  request.refuse("联盟里没有这位成员");
  return nullptr;
}

void appoint(Request& request, Alliance& alliance) {
  Player* member = findComrade(request, alliance, "userId");
  if (!member) return;
  // Whatever is not the deputy's role makes a plain member. A request for the leader's role
  // therefore cannot produce a second leader; that goes through handOver.
  if (request["role"].asInt() != UnionRole::kDeputyLeader) return changeRole(*member, alliance, UnionRole::kMember);
  const auto deputies =
      std::ranges::count_if(alliance.roles, [](const auto& entry) { return entry.second == UnionRole::kDeputyLeader; });
  // The limit grows out of the alliance's level. If it is 2 and two deputies are in office, a
  // third is refused until one of them is made a member again.
  if (deputies >= MyUtil::getUnionDeputyLimit(alliance.level)) return request.refuse("副盟主的名额不足");
  changeRole(*member, alliance, UnionRole::kDeputyLeader);
}

// Both roles change within one command, so the alliance is left with one leader. The old leader
// becomes a plain member and takes none of the deputies' places.
void handOver(Request& request, Alliance& alliance) {
  Player* heir = findComrade(request, alliance, "userId");
  if (!heir) return;
  changeRole(request.player, alliance, UnionRole::kMember);
  changeRole(*heir, alliance, UnionRole::kLeader);
}

void removeMember(Request& request, Alliance& alliance) {
  Player* member = findComrade(request, alliance, "removedMember");
  if (!member) return;
  // Holds for deputies among themselves and for the leader too: a deputy has to be made a plain
  // member by appoint before they can be removed.
  if (isOfficer(*member)) return request.refuse("不能踢出盟主或副盟主");
  discharge(*member);
  member->push("push.unionRemoved");
  request.replyMsg("已将『" + member->profile().nickname + "』踢出联盟");
}

void leave(Request& request, Alliance& /*alliance*/) {
  // Otherwise the alliance would go on without a leader.
  if (roleOf(request.player) == UnionRole::kLeader) return request.refuse("盟主需要先转让或者解散联盟");
  discharge(request.player);
  request.replyMsg("您已退出联盟");
}

void dissolve(Request& request, Alliance& alliance) {
  // The members are told before the alliance is dissolved, while it can still list them. The
  // leader is skipped, as the reply below tells them.
  for (Player* member : membersOf(request.world, alliance)) {
    if (member != &request.player) member->push("push.dissolveUnion");
  }
  dissolveAlliance(request.world, alliance);
  request.replyMsg("联盟已解散");
}

}  // namespace

// Founding and applying are for players without an alliance, so they are not wrapped by forRole,
// which would refuse them. The other commands name the lowest role that may use them.
void addMembershipCommands(Routes& routes) {
  routes.on("union.found", found);
  routes.on("union.applyJoin", applyJoin);
  routes.on("union.approveApply", forRole(UnionRole::kDeputyLeader, approveApply));
  routes.on("union.appoint", forRole(UnionRole::kLeader, appoint));
  routes.on("union.transferMengzhu", forRole(UnionRole::kLeader, handOver));
  routes.on("union.remove", forRole(UnionRole::kDeputyLeader, removeMember));
  routes.on("union.exit", forRole(UnionRole::kMember, leave));
  routes.on("union.dissolve", forRole(UnionRole::kLeader, dissolve));

  routes.when<AllianceJoined>(withdrawApplications);
  routes.when<HomeLoaded>([](const HomeLoaded& event) {
    // The role is tested first, as allianceOf gives null for a player without an alliance.
    if (isOfficer(event.player)) pushApplications(event.player, *allianceOf(event.player));
  });
}

}  // namespace server
