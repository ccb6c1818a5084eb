#pragma once

#include <string>
#include <vector>

#include "server/core/Player.h"

namespace server {

class Request;

// A player's tally of battles against other players.
struct WarRecord {
  static constexpr auto kSavedAs = "warRecord";

  int attacks = 0;
  int attacksWon = 0;
  int defences = 0;
  int defencesHeld = 0;
  int breaksDay = 0;
  int breaksUsed = 0;  // shield breaks, on that day

  int defencePercent() const { return defences > 0 ? 100 * defencesHeld / defences : 0; }

  void fields(auto&& field) {
    field("attacks", attacks);
    field("attacksWon", attacksWon);
    field("defences", defences);
    field("defencesHeld", defencesHeld);
    field("breaksDay", breaksDay);
    field("breaksUsed", breaksUsed);
  }
};

int shieldBreaksLeft(Player& player);
void useShieldBreak(Player& player);

// One attack, as its defender's battle records keep it.
struct Match {
  struct Troops {
    int cardId = 0;
    int count = 0;
    int level = 1;

    void fields(auto&& field) {
      field("cardId", cardId);
      field("count", count);
      field("level", level);
    }
  };

  int attacker = 0;
  Millis time = 0;
  bool won = false;  // by the attacker
  int64_t oil = 0;   // the loot
  int64_t iron = 0;
  int power = 0;  // what the defender lost by a defeat, or gained by holding out
  bool searched = false;
  bool brokeShield = false;
  bool revenge = false;
  bool avenged = false;
  std::string note;
  std::vector<Troops> troops;

  void fields(auto&& field) {
    field("attacker", attacker);
    field("time", time);
    field("won", won);
    field("oil", oil);
    field("iron", iron);
    field("power", power);
    field("searched", searched);
    field("brokeShield", brokeShield);
    field("revenge", revenge);
    field("avenged", avenged);
    field("note", note);
    field("troops", troops);
  }
};

struct MatchLog {
  static constexpr auto kSavedAs = "matchLog";

  std::vector<Match> matches;  // the newest first
  bool untold = false;         // the newest came while the player was away

  void fields(auto&& field) {
    field("matches", matches);
    field("untold", untold);
  }
};

// Takes the amounts from the defender's treasury, changes the power, keeps the record and tells the defender.
void sufferMatch(Player& defender, const Match& match, int64_t treasuryOil, int64_t treasuryIron);
// The "push.match" of a match that came while the player was away, if there is one.
void tellOfMissedMatch(Player& player);

// Events.

// An attack on a player's base has been settled.
struct AttackSettled {
  Player& attacker;
  Player& defender;
  const Match& match;
};

// One troop that an ally lent has been put into a battle. `held` is to be set if the player had such a troop.
struct ReinforcementDeployed {
  Player& player;
  int cardId;
  int level;
  bool& held;
};

// A "gameData.getOthers" of type 1, for the campaign to answer.
struct CampaignBaseWanted {
  Request& request;
};

}  // namespace server
