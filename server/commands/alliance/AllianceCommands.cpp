// Looking alliances up, and the alliances that players are made with.

#include "server/core/Request.h"
#include "server/model/Alliance.h"

namespace server {
namespace {

// Every fourth computer-run player stays free, to apply to the alliances that people found.
constexpr int kFreeAgentEvery = 4;
// Below this level the client does not open the alliance window.
constexpr int kLowestLevel = 14;

struct ComputerDraft {
  static constexpr auto kSavedAs = "allianceDraft";

  int seen = 0;
  int placed = 0;

  void fields(auto&& field) {
    field("seen", seen);
    field("placed", placed);
  }
};

// Joins the alliance of that name, or founds it.
void settle(Player& player, const Json& charter) {
  Alliance* alliance = findAllianceNamed(player.world(), charter["name"].asString());
  if (!alliance) {
    foundAlliance(player, fromJson<Alliance>(charter));
  } else {
    enrol(player, *alliance, charter.has("role") ? charter["role"].asInt() : UnionRole::kMember);
  }
}

// Computer-run players arrive weakest first. So they are dealt from the last alliance up, and each takes the lead.
void draftComputer(Player& player) {
  World& world = player.world();
  auto& draft = world.saved<ComputerDraft>();
  if (++draft.seen % kFreeAgentEvery == 0) return;
  const Json::Array& charters = world.content()["alliances"].items();
  settle(player, charters[charters.size() - 1 - static_cast<size_t>(draft.placed++) % charters.size()]);
  Alliance& alliance = *allianceOf(player);
  if (!isComputerRun(world, alliance)) return;
  alliance.roles[alliance.leaderId()] = UnionRole::kMember;
  alliance.roles[player.id()] = UnionRole::kLeader;
}

void placeNewPlayer(const PlayerCreated& event) {
  if (event.description.has("alliance")) return settle(event.player, event.description["alliance"]);
  const Profile& profile = event.player.profile();
  if (profile.computer && profile.level() >= kLowestLevel) draftComputer(event.player);
}

// The client asks for one page that holds them all.
void listAlliances(Request& request) {
  Json list = Json::array();
  int rank = 0;
  for (const Alliance* alliance : rankedAlliances(request.world)) list.add(listedAlliance(*alliance, ++rank));
  request.reply({{"list", std::move(list)}});
}

}  // namespace

void addAllianceCommands(Routes& routes) {
  routes.when<PlayerCreated>(placeNewPlayer);
  // The home scene waits for this reply, so it succeeds also for a player who has no alliance.
  routes.on("union.getByMovraId", [](Request& request) { request.reply(ownAllianceDetails(request.player)); });
  routes.on("union.pagging", listAlliances);
}

}  // namespace server
