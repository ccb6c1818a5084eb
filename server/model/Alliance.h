#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/Player.h"

// The alliances of a world. Membership changes only through the functions here, which keep each player's
// AllianceBadge true and announce the events below.
namespace server {

struct Alliance {
  int id = 0;
  std::string name;
  std::string emblem = "unionEmblem1.png";
  std::string declaration;
  std::string notice;
  int level = 1;
  int limitPower = 0;

  int64_t oil = 0;
  int64_t iron = 0;
  int64_t glory = 0;
  int64_t diamond = 0;

  std::map<int, int> roles;     // each member's UnionRole, by player id
  std::vector<int> applicants;  // player ids, the oldest first

  int memberCount() const { return static_cast<int>(roles.size()); }
  int memberLimit() const { return 24 + level; }
  bool isFull() const { return memberCount() >= memberLimit(); }
  int leaderId() const;
  // What it holds of oil, iron, glory or diamonds; throws for another ResourceType.
  int64_t& stock(int resourceType);

  void fields(auto&& field) {
    field("id", id);
    field("name", name);
    field("emblem", emblem);
    field("declaration", declaration);
    field("notice", notice);
    field("level", level);
    field("limitPower", limitPower);
    field("oil", oil);
    field("iron", iron);
    field("glory", glory);
    field("diamond", diamond);
    field("roles", roles);
    field("applicants", applicants);
  }
};

// The player's own alliance is about to go out, under "userUnion": add a feature's keys beside it.
struct OwnAllianceWanted {
  Player& player;
  Alliance& alliance;
  Json& details;
};

struct AllianceJoined {
  Player& player;
  Alliance& alliance;
};

// The player has left or been removed. Comes for each member of a dissolved alliance too.
struct AllianceLeft {
  Player& player;
  int allianceId;
};

struct AllianceDissolved {
  World& world;
  int allianceId;
};

// These three give null when there is none.
Alliance* findAlliance(World& world, int id);
Alliance* findAllianceNamed(World& world, std::string_view name);
Alliance* allianceOf(Player& player);
// All of them, best first: by level, then by members, then by age.
std::vector<Alliance*> rankedAlliances(World& world);

// A UnionRole, or 0 without an alliance.
int roleOf(Player& player);
// The leader or a deputy.
bool isOfficer(Player& player);
// By role, then by id.
std::vector<Player*> membersOf(World& world, const Alliance& alliance);
// Its leader is a computer-run player, for whom the server decides.
bool isComputerRun(World& world, const Alliance& alliance);

// The details from which the client reads its own alliance; empty without one.
Json ownAllianceDetails(Player& player);
// An alliance as the lists show it.
Json listedAlliance(const Alliance& alliance, int rank);

// These check nothing and send nothing. The charter's id and members are ignored.
Alliance& foundAlliance(Player& leader, Alliance charter);
void enrol(Player& player, Alliance& alliance, int role = UnionRole::kMember);
void discharge(Player& player);
void renameAlliance(World& world, Alliance& alliance, std::string name);
// Ends every reference to it.
void dissolveAlliance(World& world, Alliance& alliance);

}  // namespace server
