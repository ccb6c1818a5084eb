// Invitation codes. A new player may name who invited them, who then earns prizes as they rise and a share of their
// top-ups.

#include <algorithm>

#include "server/core/Request.h"
#include "server/model/OfficerFile.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

// Lets a new player name an inviter by code and pays that inviter afterwards. Whether to ask is
// decided once, when the player is created; while the question is open, each login is held and
// asked. fillIn closes it, links the two records and catches up on tiers already reached; later,
// level rises lead to payTiers and top-ups to payBack. The invitee's record keeps the inviter's id
// and what has been paid, the inviter's record just the list of invitees, so fillIn writes both
// together.
constexpr int kFirstCode = 10'000'000;  // the client wants eight digits

struct Invitation {
  static constexpr auto kSavedAs = "invitation";

  bool toAsk = false;
  // An id; 0 until an inviter is named.
  int inviter = 0;
  // Counts from the front of the tiers, so reordering them in the data would change which ones
  // pass for paid.
  int tiersPaid = 0;
  int64_t paidBack = 0;
  std::vector<int> invitees;

  void fields(auto&& field) {
    field("toAsk", toAsk);
    field("inviter", inviter);
    field("tiersPaid", tiersPaid);
    field("paidBack", paidBack);
    field("invitees", invitees);
  }
};

const Json& rulesOf(World& world) { return world.content()["people"]["invitation"]; }
// Player 123 has the code 10000123. It is worked out from the id and not stored, so a new
// kFirstCode would change everybody's code.
std::string codeOf(const Player& player) { return std::to_string(kFirstCode + player.id()); }
Player* inviterOf(Player& player) { return player.world().findPlayer(player.saved<Invitation>().inviter); }

// Serves both the decision whether to ask and the search for a code, so nobody can enter their own
// code or that of a computer-run player.
std::vector<Player*> otherPeople(Player& player) {
  std::vector<Player*> people = player.world().players();
  std::erase_if(people, [&player](Player* other) { return other == &player || other->profile().computer; });
  return people;
}

// A player who was prepared under a name is not asked, nor is one whom nobody could have invited.
void noteNewcomer(const PlayerCreated& event) {
  if (event.description["profile"].has("nickname") || event.player.profile().computer) return;
  event.player.saved<Invitation>().toAsk = !otherPeople(event.player).empty();
}

void ask(const LoggingIn& event) {
  if (!event.player.saved<Invitation>().toAsk) return;
  event.held = true;
  event.player.pushMsg("push.fillinInvitationCode", "是战友邀请您来的吗？\n请输入他的用户码");
}

void payTiers(Player& invitee) {
  Player* inviter = inviterOf(invitee);
  if (!inviter) return;
  const Json::Array& tiers = rulesOf(invitee.world())["tiers"].items();
  // The loop counts in the saved record itself, so no tier is paid twice. It stops at the first
  // level not yet reached, so the tiers must stand in rising order. With tiers at levels 5, 10 and
  // 20, an invitee of level 12 with one tier paid brings the second prize, and tiersPaid ends at
  // 2.
  for (int& paid = invitee.saved<Invitation>().tiersPaid; paid < std::ssize(tiers); ++paid) {
    const Json& tier = tiers[static_cast<size_t>(paid)];
    if (invitee.profile().level() < tier["level"].asInt()) break;
    putInRewardBox(*inviter, {fromJson<Prize>(tier["prize"])});
  }
}

// Without a code, the player has skipped the question.
void fillIn(Request& request) {
  Invitation& invitation = request.player.saved<Invitation>();
  if (!invitation.toAsk) return request.refuse("现在不能填写邀请码");
  if (request.has("invitationCode")) {
    const std::vector<Player*> people = otherPeople(request.player);
    const auto inviter =
        std::ranges::find(people, request["invitationCode"].asString(), [](Player* other) { return codeOf(*other); });
    // The question stays open after a wrong code, so the player can try again.
    if (inviter == people.end()) return request.refuse("没有这个邀请码");
    // Must come before payTiers, which finds the inviter through this field.
    invitation.inviter = (*inviter)->id();
    (*inviter)->saved<Invitation>().invitees.push_back(request.player.id());
    payTiers(request.player);
  }
  invitation.toAsk = false;
  request.welcome();
}

void payBack(const ToppedUp& event) {
  Player* inviter = inviterOf(event.player);
  if (!inviter) return;
  World& world = event.player.world();
  // The size of a top-up comes from the shop's data, not from the event. Fractions are dropped: 60
  // diamonds at 12 percent give 7.
  const int share =
      world.content()["shop"]["topUp"]["diamonds"].asInt() * rulesOf(world)["payBackPercent"].asInt() / 100;
  event.player.saved<Invitation>().paidBack += share;
  putInRewardBox(*inviter, {{ResourceType::kDiamond, share, ""}});
}

Json describeInvitee(Player& invitee) {
  const Invitation& invitation = invitee.saved<Invitation>();
  Json row{{"nickname", invitee.profile().nickname},
           {"online", invitee.isOnline() ? 1 : 0},
           {"recharge", {{"count", invitation.paidBack}}}};
  // index runs along with the tiers: with tiersPaid at 2, those at 0 and 1 show as received.
  for (int index = 0; const Json& tier : rulesOf(invitee.world())["tiers"].items()) {
    const PrizeLook look = lookOf(fromJson<Prize>(tier["prize"]), invitee.world());
    row.set(tier["key"].asString(),
            {{"icon", look.icon}, {"count", look.count}, {"received", index++ < invitation.tiersPaid ? 1 : 0}});
  }
  return row;
}

void getInviteInfo(Request& request) {
  Json invitees = Json::array();
  for (const int id : request.player.saved<Invitation>().invitees) {
    invitees.add(describeInvitee(*request.world.findPlayer(id)));
  }
  Json details{{"inviteesList", invitees}};
  if (Player* inviter = inviterOf(request.player)) {
    const Profile& profile = inviter->profile();
    details.set("invitor", {{"nickname", profile.nickname},
                            {"online", inviter->isOnline()},
                            {"experience", std::to_string(profile.experience)},
                            {"power", profile.power}});
  }
  request.reply(std::move(details));
}

}  // namespace

void addInvitationCommands(Routes& routes) {
  routes.on("user.fillinInvitationCode", fillIn);
  routes.on("gameData.getInviteInfo", getInviteInfo);
  routes.when<PlayerCreated>(noteNewcomer);
  routes.when<LoggingIn>(ask);
  routes.when<LevelReached>([](const LevelReached& event) { payTiers(event.player); });
  routes.when<ToppedUp>(payBack);
  routes.when<OfficerFileWanted>(
      [](const OfficerFileWanted& event) { event.details.set("invitationCode", codeOf(event.player)); });
}

}  // namespace server
