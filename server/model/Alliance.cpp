/*
 * Keeps all of a world's alliances in one saved record and changes their membership. Membership is
 * held twice, in the alliance's roles and in the badge in each player's profile; enrol and
 * discharge change both before announcing the event, so listeners see the finished state. Founding
 * and dissolving are built on these two. The pointers handed out lead into the record's map, so
 * they end with the alliance's removal or with the transaction.
 */
#include "server/model/Alliance.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace server {
namespace {

struct Alliances {
  static constexpr auto kSavedAs = "alliances";

  // Saved along with the alliances, so the id of a dissolved one is not given out again.
  int lastId = 0;
  std::map<int, Alliance> byId;

  void fields(auto&& field) {
    field("lastId", lastId);
    field("byId", byId);
  }
};

// The badge is a copy, so it has to be pinned again whenever the name or emblem changes.
void pinBadge(Player& member, const Alliance& alliance) {
  member.profile().alliance = {alliance.id, alliance.name, alliance.emblem};
}

}  // namespace

int Alliance::leaderId() const {
  const auto leader = std::ranges::find_if(roles, [](const auto& entry) { return entry.second == UnionRole::kLeader; });
  return leader == roles.end() ? 0 : leader->first;
}

// Returns a reference, so callers can change the stock through it; there is no lower or upper
// bound here.
int64_t& Alliance::stock(int resourceType) {
  switch (resourceType) {
    case ResourceType::kOil: return oil;
    case ResourceType::kIron: return iron;
    case ResourceType::kGlory: return glory;
    case ResourceType::kDiamond: return diamond;
    default: throw std::invalid_argument("an alliance holds no resource " + std::to_string(resourceType));
  }
}

Alliance* findAlliance(World& world, int id) {
  auto& all = world.saved<Alliances>().byId;
  const auto found = all.find(id);
  return found == all.end() ? nullptr : &found->second;
}

Alliance* findAllianceNamed(World& world, std::string_view name) {
  for (auto& [id, alliance] : world.saved<Alliances>().byId) {
    if (alliance.name == name) return &alliance;
  }
  return nullptr;
}

// The badge leads to the alliance, but the roles must name the player too. A badge whose alliance
// is gone, or no longer lists the player, counts as none.
Alliance* allianceOf(Player& player) {
  const int id = player.profile().alliance.id;
  Alliance* alliance = id == 0 ? nullptr : findAlliance(player.world(), id);
  return alliance && alliance->roles.contains(player.id()) ? alliance : nullptr;
}

std::vector<Alliance*> rankedAlliances(World& world) {
  std::vector<Alliance*> ranked;
  for (auto& [id, alliance] : world.saved<Alliances>().byId) ranked.push_back(&alliance);
  // Negating level and members puts the highest first in an ascending sort: level 5 with 10
  // members gives (-5, -10), ahead of (-5, -8). Ids are given out in rising order, so the lower
  // one is older.
  std::ranges::sort(ranked, {}, [](const Alliance* a) { return std::tuple(-a->level, -a->memberCount(), a->id); });
  return ranked;
}

int roleOf(Player& player) {
  const Alliance* alliance = allianceOf(player);
  // at() can't throw here, since allianceOf has made sure that the player is among the roles.
  return alliance ? alliance->roles.at(player.id()) : 0;
}

bool isOfficer(Player& player) {
  const int role = roleOf(player);
  return role == UnionRole::kLeader || role == UnionRole::kDeputyLeader;
}

std::vector<Player*> membersOf(World& world, const Alliance& alliance) {
  std::vector<Player*> members;
  for (const auto& [id, role] : alliance.roles) {
    // An id in the roles without a player in the database is left out, so the list can be shorter
    // than memberCount().
    if (Player* member = world.findPlayer(id)) members.push_back(member);
  }
  std::ranges::sort(members, {}, [&](const Player* p) { return std::pair(alliance.roles.at(p->id()), p->id()); });
  return members;
}

bool isComputerRun(World& world, const Alliance& alliance) {
  Player* leader = world.findPlayer(alliance.leaderId());
  // An alliance whose leader can't be found counts as not computer-run.
  return leader && leader->profile().computer;
}

Json ownAllianceDetails(Player& player) {
  Alliance* alliance = allianceOf(player);
  if (!alliance) return Json::object();
  const std::vector<Alliance*> ranked = rankedAlliances(player.world());
  // Both pointers lead into the same saved map, so comparing addresses finds the alliance; the
  // first place, index 0, becomes rank 1.
  Json own = listedAlliance(*alliance, static_cast<int>(std::ranges::find(ranked, alliance) - ranked.begin()) + 1);
  own.merge({{"role", roleOf(player)},
             {"notice", alliance->notice},
             {"oil", alliance->oil},
             {"iron", alliance->iron},
             {"glory", alliance->glory},
             {"diamond", alliance->diamond}});
  Json details{{"userUnion", std::move(own)}};
  // Listeners write into `details` through the event's reference, so this has to come before the
  // return.
  player.world().announce(OwnAllianceWanted{player, *alliance, details});
  return details;
}

Json listedAlliance(const Alliance& alliance, int rank) {
  return {{"unionId", alliance.id},
          {"name", alliance.name},
          {"description", alliance.declaration},
          {"emblem", alliance.emblem},
          {"level", alliance.level},
          {"rankNo", rank},
          {"memberCount", alliance.memberCount()},
          {"limitCount", alliance.memberLimit()},
          {"limitPower", alliance.limitPower}};
}

Alliance& foundAlliance(Player& leader, Alliance charter) {
  auto& alliances = leader.world().saved<Alliances>();
  // The first id is 1, which leaves 0 free to mean no alliance.
  charter.id = ++alliances.lastId;
  charter.roles.clear();
  charter.applicants.clear();
  // The alliance is stored before the leader joins, so that listeners to AllianceJoined can
  // already find it and the reference they get is to the saved one.
  Alliance& alliance = alliances.byId[alliances.lastId] = std::move(charter);
  enrol(leader, alliance, UnionRole::kLeader);
  return alliance;
}

void enrol(Player& player, Alliance& alliance, int role) {
  // For someone who is already a member this replaces the role, and AllianceJoined is announced
  // again.
  alliance.roles[player.id()] = role;
  pinBadge(player, alliance);
  player.world().announce(AllianceJoined{player, alliance});
}

// Does nothing for a player without an alliance. When AllianceLeft is announced, allianceOf
// already gives null, so the event carries the id. A leader's departure names no successor here.
void discharge(Player& player) {
  Alliance* alliance = allianceOf(player);
  if (!alliance) return;
  alliance->roles.erase(player.id());
  player.profile().alliance = {};
  player.world().announce(AllianceLeft{player, alliance->id});
}

void renameAlliance(World& world, Alliance& alliance, std::string name) {
  alliance.name = std::move(name);
  // The new name is in place by now, so the badges copy that one.
  for (Player* member : membersOf(world, alliance)) pinBadge(*member, alliance);
}

void dissolveAlliance(World& world, Alliance& alliance) {
  // Copied because the erasure below destroys `alliance`, and the last event still needs the id.
  const int id = alliance.id;
  // membersOf returns a list of its own, so discharge can erase from the roles during the loop.
  // The alliance must still be in the map, or discharge would not find it and the badges would
  // stay.
  for (Player* member : membersOf(world, alliance)) discharge(*member);
  world.saved<Alliances>().byId.erase(id);
  world.announce(AllianceDissolved{world, id});
}

}  // namespace server
