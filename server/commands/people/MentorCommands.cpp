// Masters and apprentices. An apprentice's victories bring the two closer, and its loot rewards them both.

#include <algorithm>

#include "server/core/Request.h"
#include "server/model/Attacks.h"
#include "server/model/Mailbox.h"
#include "server/model/OfficerFile.h"

namespace server {
namespace {

// Joins two players as master and apprentice by invitation and shares out the apprentice's loot.
// establish settles who would be the master, sends a letter and leaves an offer with the invited
// player. answerOffer takes that offer up, called by confirm or, for a computer-run player, by
// establish itself. From then on shareVictory pays for each attack the apprentice wins, until
// relieve ends the relation. The apprentice's bond names the master and the master's list names
// the apprentice, so the two must change together.
constexpr size_t kMaxApprentices = 5;
constexpr int kWinsPerLevel = 10;
constexpr int kMaxCloseness = 10;  // each level is one percent of the loot
constexpr int kLootPerExperience = 10;

// The figures of a relation are kept by its apprentice.
struct Mentorship {
  static constexpr auto kSavedAs = "mentorship";

  struct Bond {
    // An id; 0 while there is no master.
    int master = 0;
    int wins = 0;
    int64_t masterOil = 0;
    int64_t ownExperience = 0;

    // Ten wins raise it by one: 25 wins give 1 + 2 = 3, and from 90 wins on it stays at 10.
    int closeness() const { return std::min(1 + wins / kWinsPerLevel, kMaxCloseness); }
    double progress() const {
      // The share of the way to the next level: 25 wins give 0.5. The highest level shows a full
      // bar, where the remainder would start over.
      return closeness() == kMaxCloseness ? 1 : static_cast<double>(wins % kWinsPerLevel) / kWinsPerLevel;
    }

    void fields(auto&& field) {
      field("master", master);
      field("wins", wins);
      field("masterOil", masterOil);
      field("ownExperience", ownExperience);
    }
  };

  Bond bond;
  std::vector<int> apprentices;
  std::map<int, bool> offers;  // by inviter: whether the inviter would be the master

  void fields(auto&& field) {
    field("bond", bond);
    field("apprentices", apprentices);
    field("offers", offers);
  }
};

Player* masterOf(Player& player) { return player.world().findPlayer(player.saved<Mentorship>().bond.master); }

// Asked when the invitation is sent and again when it is accepted, since either player may have
// joined someone else in between. Gives a null pointer if nothing stands in the way. A master may
// well have a master of their own; just the same pair the other way round is ruled out.
const char* obstacleTo(Player& master, Player& apprentice) {
  if (masterOf(apprentice) == &master || masterOf(master) == &apprentice) return "你们已经是师徒了";
  if (masterOf(apprentice)) return "一个人只能有一位师父";
  if (master.saved<Mentorship>().apprentices.size() >= kMaxApprentices) return "师父的徒弟已经收满了";
  return nullptr;
}

// Gives what stands in the way, if anything does.
const char* answerOffer(Player& invited, Player& inviter, bool agree) {
  // Takes the offer out before anything is checked, so it can be answered just once, even if an
  // obstacle turns up. The extracted node still tells who would be the master.
  auto offer = invited.saved<Mentorship>().offers.extract(inviter.id());
  if (!offer) return "这个邀请已经失效了";
  Player& master = offer.mapped() ? inviter : invited;
  Player& apprentice = offer.mapped() ? invited : inviter;
  if (agree) {
    if (const char* obstacle = obstacleTo(master, apprentice)) return obstacle;
    // Replaces the whole bond, so wins and sums start from 0.
    apprentice.saved<Mentorship>().bond = {.master = master.id()};
    master.saved<Mentorship>().apprentices.push_back(apprentice.id());
  }
  const char* answer = agree ? "好的，从今天起我们就是师徒了。" : "多谢好意，这次还是算了。";
  return sendLetter(invited, inviter, answer) ? nullptr : "对方拒收您的邮件";
}

// The one of the higher level is the master. A computer-run player agrees at once.
void establish(Request& request) {
  Player& inviter = request.player;
  Player* invited = request.world.findPlayer(request["other"].asInt());
  if (!invited || invited == &inviter) return request.refuse("不能邀请这位玩家");
  // At equal levels the inviter becomes the master. The role is saved with the offer, so a later
  // change of levels does not turn it round.
  const bool asMaster = inviter.profile().level() >= invited->profile().level();
  if (const char* obstacle = asMaster ? obstacleTo(inviter, *invited) : obstacleTo(*invited, inviter)) {
    return request.refuse(obstacle);
  }
  // The letter goes first: if it is refused, no offer is left behind.
  if (!sendLetter(inviter, *invited, asMaster ? "我想收你为徒，你愿意吗？" : "我想拜你为师，你愿意吗？",
                  asMaster ? "soApprentice" : "buyMaster")) {
    return request.refuse("对方拒收您的邮件");
  }
  // A new invitation from the same inviter replaces the old one. It must be saved before
  // answerOffer is called below, which looks for it.
  invited->saved<Mentorship>().offers[inviter.id()] = asMaster;
  if (!invited->profile().computer) return;
  if (const char* obstacle = answerOffer(*invited, inviter, true)) request.refuse(obstacle);
}

void confirm(Request& request) {
  Player* inviter = request.world.findPlayer(request["other"].asInt());
  if (!inviter) return request.refuse("没有找到这位玩家");
  const bool agree = request["agree"].asInt() == 1;
  if (const char* obstacle = answerOffer(request.player, *inviter, agree)) return request.refuse(obstacle);
  request.replyMsg(agree ? "师徒关系已经建立" : "您谢绝了这个邀请");
}

void relieve(Request& request) {
  Player* other = request.world.findPlayer(request["other"].asInt());
  // Either side may end the relation. If the other's master is the requester, the other is the
  // apprentice; if not, the requester is taken for the apprentice until the check below confirms
  // it.
  Player* apprentice = other && masterOf(*other) == &request.player ? other : &request.player;
  Player* master = masterOf(*apprentice);
  // Past this check master is not null: it is either the other player or the requester.
  if (!other || (other != master && other != apprentice) || other == &request.player) {
    return request.refuse("你们不是师徒");
  }
  std::erase(master->saved<Mentorship>().apprentices, apprentice->id());
  apprentice->saved<Mentorship>().bond = {};
  request.replyMsg("师徒关系已经解除");
}

// prizes is what the viewer has gained through this person: experience from a master, oil from an
// apprentice. As a level is worth one percent, closeness serves as both level and prizeRate.
Json describe(Player& person, const Mentorship::Bond& bond, int64_t prizes) {
  return {{"userId", person.id()},         {"nickname", person.profile().nickname},
          {"online", person.isOnline()},   {"experience", std::to_string(person.profile().experience)},
          {"level", bond.closeness()},     {"upRate", bond.progress()},
          {"prizeRate", bond.closeness()}, {"prizeCount", std::to_string(prizes)}};
}

void getInfo(Request& request) {
  const Mentorship& own = request.player.saved<Mentorship>();
  Json details = Json::object();
  if (Player* master = masterOf(request.player))
    details.set("master", describe(*master, own.bond, own.bond.ownExperience));
  Json apprentices = Json::array();
  for (const int id : own.apprentices) {
    Player& apprentice = *request.world.findPlayer(id);
    const Mentorship::Bond& bond = apprentice.saved<Mentorship>().bond;
    apprentices.add(describe(apprentice, bond, bond.masterOil));
  }
  request.reply(details.set("apprentices", apprentices));
}

void shareVictory(const AttackSettled& event) {
  Player* master = masterOf(event.attacker);
  if (!master || !event.match.won) return;
  Mentorship::Bond& bond = event.attacker.saved<Mentorship>().bond;
  // Worked out before the win is counted, so the tenth win still pays at level 1. Loot of 3000 oil
  // and 2000 iron at level 3 gives the master 150, all in oil, and the apprentice 15 experience.
  const int64_t share = (event.match.oil + event.match.iron) * bond.closeness() / 100;
  ++bond.wins;
  bond.masterOil += share;
  bond.ownExperience += share / kLootPerExperience;
  master->grant(ResourceType::kOil, share);
  event.attacker.grant(ResourceType::kExperience, share / kLootPerExperience);
}

}  // namespace

void addMentorCommands(Routes& routes) {
  routes.on("masapp.establishMasapp", establish);
  routes.on("masapp.confirmMasapp", confirm);
  routes.on("masapp.relieve", relieve);
  routes.on("masapp.getMasappInfo", getInfo);
  routes.when<AttackSettled>(shareVictory);
  routes.when<OfficerFileWanted>([](const OfficerFileWanted& event) {
    if (Player* master = masterOf(event.player)) {
      event.details.set("shifu", master->profile().nickname).set("shifuOnline", master->isOnline());
    }
  });
}

}  // namespace server
