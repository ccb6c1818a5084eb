// Which alliances are in challenge with each other. The challenge is always on, and begins anew each day.

#include <algorithm>

#include "server/commands/challenge/Feuds.h"
#include "server/core/Request.h"

namespace server {
namespace {

constexpr int kChallengesPerDay = 5;
constexpr int kFreeRefusals = 1;
constexpr int kRefusalPrice = 200;
// A challenge that nobody answers for so long counts as accepted.
constexpr Millis kAnswerTime = 10 * kMinute;

// One saved record holds the feuds of a single day, and the one day stamp covers the whole list. A
// feud is pending while begins lies in the future, accepted once that moment has passed, and
// refused for good when the flag is set. Refused feuds stay listed because both daily counts are
// taken from them.
struct Feuds {
  static constexpr auto kSavedAs = "feuds";

  struct Feud {
    int from = 0;
    int to = 0;
    Millis begins = 0;
    bool refused = false;

    void fields(auto&& field) {
      field("from", from);
      field("to", to);
      field("begins", begins);
      field("refused", refused);
    }
  };

  int day = 0;
  std::vector<Feud> all;

  void fields(auto&& field) {
    field("day", day);
    field("all", all);
  }
};

// Yesterday's list is dropped on the first access of a new day, so read the feuds through here and
// not from the saved record. The stamp is left as it is: an empty list needs none, but whoever
// adds a feud must set the day, or the next call clears the new entry.
std::vector<Feuds::Feud>& feudsOf(World& world) {
  Feuds& feuds = world.saved<Feuds>();
  if (!feuds.all.empty() && feuds.day != world.today()) feuds.all.clear();
  return feuds.all;
}

// No timer accepts a challenge. It stops being pending as soon as the clock reaches begins, and
// the readers of the list notice that by themselves.
bool isPending(const Feuds::Feud& feud, const World& world) { return !feud.refused && feud.begins > world.now(); }

// Refused challenges count too, so a refusal does not give the sender its attempt back: after two
// sent, one of them refused, 5 - 2 = 3 are left.
int64_t challengesLeft(World& world, int id) {
  return kChallengesPerDay - std::ranges::count(feudsOf(world), id, &Feuds::Feud::from);
}

int64_t freeRefusalsLeft(World& world, int id) {
  const auto used =
      std::ranges::count_if(feudsOf(world), [id](const auto& feud) { return feud.to == id && feud.refused; });
  // Paid refusals are counted with the free one, so after two refusals the difference is 1 - 2 =
  // -1, and the floor turns it into 0.
  return std::max<int64_t>(kFreeRefusals - used, 0);
}

void addFeuds(const OwnAllianceWanted& event) {
  World& world = event.player.world();
  const int id = event.alliance.id;
  const std::vector<Alliance*> ranked = rankedAlliances(world);
  Json opponents = Json::array();
  for (const Alliance* other : opponentsOf(world, id)) {
    // Ranks count from 1 here, and an alliance that is not in the ranking gets the place after the
    // last.
    const auto rank = static_cast<int>(std::ranges::find(ranked, other) - ranked.begin()) + 1;
    opponents.add(listedAlliance(*other, rank).set("desc", other->declaration));
  }
  Json asked = Json::array();
  for (const auto& feud : feudsOf(world)) {
    if (feud.from == id && isPending(feud, world)) asked.add(feud.to);
  }
  event.details.merge({{"challengeUnions", opponents},
                       {"questList", asked},
                       {"challengeNum", challengesLeft(world, id)},
                       {"dechallengeNum", freeRefusalsLeft(world, id)},
                       {"refuseDiaNum", kRefusalPrice}});
}

// Does nothing for a player who is no officer or when nothing is pending, so callers may run it
// for a whole alliance without checking first.
void tellOfChallenges(Player& player) {
  if (!isOfficer(player)) return;
  World& world = player.world();
  Json challengers = Json::array();
  for (const auto& feud : feudsOf(world)) {
    const Alliance* other = findAlliance(world, feud.from);
    // The challenger is looked up again each time, and a feud whose alliance is no longer found is
    // passed over.
    if (other && feud.to == player.profile().alliance.id && isPending(feud, world)) {
      challengers.add({{"unionId", other->id}, {"unionName", other->name}, {"status", 2}});
    }
  }
  if (!challengers.items().empty()) player.push("push.union.sentCHA", {{"unions", challengers}});
}

void getStart(Request& request) {
  if (!allianceOf(request.player)) return request.refuse("您未加入联盟。");
  request.reply({{"time", (startOfDay(request.world.today() + 1) - request.world.now()) / kSecond}});
  // The first thing that a home scene asks, so it can show them by now.
  tellOfChallenges(request.player);
}

void listCandidates(Request& request) {
  Json list = Json::array();
  for (int rank = 0; const Alliance* alliance : rankedAlliances(request.world)) {
    list.add(listedAlliance(*alliance, rank++).set("desc", alliance->declaration));
  }
  request.reply({{"unions", {{"list", list}}}});
}

void sendChallenge(Request& request) {
  World& world = request.world;
  // May be null here; it is read only after the officer test, which has to turn away players
  // without an alliance.
  const Alliance* own = allianceOf(request.player);
  const Alliance* target = findAlliance(world, request["targetUnionId"].asInt());
  if (!isOfficer(request.player)) return request.refuse("只有盟主和副盟主才能发起挑战。");
  if (!target || target == own) return request.refuse("没有这个联盟。");
  if (challengesLeft(world, own->id) <= 0) return request.refuse("今日的挑战次数已经用完。");
  const bool known = std::ranges::any_of(feudsOf(world), [&](const auto& feud) {
    // The pair is compared in sorted order, so 3 against 7 and 7 against 3 are the same feud
    // whoever sent it. A refused one does not block another try on the same day.
    return !feud.refused && std::minmax(feud.from, feud.to) == std::minmax(own->id, target->id);
  });
  if (known) return request.refuse("双方已经下过战书了。");

  // A computer-run alliance has nobody to answer, so its feud begins now. As isPending asks for a
  // later moment, the feud counts as accepted at once.
  const bool accepted = isComputerRun(world, *target);
  feudsOf(world).push_back({own->id, target->id, world.now() + (accepted ? 0 : kAnswerTime)});
  // Has to follow the push: with the old stamp left in place, the feudsOf call in tellOfChallenges
  // would wipe the challenge just sent.
  world.saved<Feuds>().day = world.today();
  request.replyMsg(accepted ? "对方已经应战！" : "战书已经送达。");
  for (Player* member : membersOf(world, *target)) tellOfChallenges(*member);
}

void answerChallenge(Request& request) {
  World& world = request.world;
  const bool accept = request["accept"].asInt() == 1;
  // The client reads only an answer that says what it answers, and waits until one comes.
  const auto turnDown = [&](std::string reason) {
    request.answer({.succ = false, .msg = std::move(reason), .details = {{"accept", accept ? 1 : 0}}});
  };
  if (!isOfficer(request.player)) return turnDown("只有盟主和副盟主才能回应挑战。");
  Alliance& own = *allianceOf(request.player);
  auto& feuds = feudsOf(world);
  // Only a pending feud can be answered. Once the ten minutes are over, or another officer has
  // answered, none is found and the player is told that the matter is settled.
  const auto feud = std::ranges::find_if(feuds, [&](const auto& candidate) {
    return candidate.from == request["targetUnionId"].asInt() && candidate.to == own.id && isPending(candidate, world);
  });

  std::string outcome = accept ? "我们已经应战！" : "我们拒绝了这次挑战。";
  if (feud == feuds.end()) {
    outcome = "这次挑战已经有了结果。";
  } else if (accept) {
    // Moving the start to now is all that acceptance takes, since isPending then turns false.
    feud->begins = world.now();
  } else {
    // The price must be worked out before the flag is set, because the flag counts as a used
    // refusal. The day's first refusal finds 1 free and costs 0, the second finds 0 and costs 200.
    const int price = freeRefusalsLeft(world, own.id) > 0 ? 0 : kRefusalPrice;
    // Leaving here changes nothing: the feud stays pending and will count as accepted when its
    // time runs out.
    if (own.diamond < price) return turnDown("联盟钻石不足。");
    own.diamond -= price;
    feud->refused = true;
  }
  // The push closes the question, and the reply brings the next.
  request.player.pushMsg("push.union.requestCHAP", outcome);
  request.answer({.msg = outcome, .details = {{"accept", accept ? 1 : 0}}});
}

}  // namespace

// Gives the accepted feuds of today from either side, so it does not matter who sent the
// challenge. sendChallenge allows one unrefused feud per pair, which keeps an alliance from
// appearing twice.
std::vector<Alliance*> opponentsOf(World& world, int allianceId) {
  std::vector<Alliance*> opponents;
  for (const auto& feud : feudsOf(world)) {
    if (feud.refused || isPending(feud, world) || (feud.from != allianceId && feud.to != allianceId)) continue;
    if (Alliance* other = findAlliance(world, feud.from == allianceId ? feud.to : feud.from))
      opponents.push_back(other);
  }
  return opponents;
}

void addFeudCommands(Routes& routes) {
  routes.on("uf.getstart", getStart);
  routes.on("union.readUnionInfoAbility", listCandidates);
  routes.on("union.sendCHAP", sendChallenge);
  routes.on("union.requestCHAP", answerChallenge);
  routes.when<OwnAllianceWanted>(addFeuds);
}

}  // namespace server
