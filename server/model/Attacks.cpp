/*
 * Settles what an attack does to its defender and counts the shields a player breaks each day. The
 * defender pays first, then the ladder, the tally and the log change, and the push goes last
 * because it reads the totals already reduced. A defender who is away finds the newest match
 * flagged in the log and is told of it later.
 */
#include "server/model/Attacks.h"

#include <algorithm>
#include <utility>

#include "data/rules/Codes.h"

namespace server {
namespace {

constexpr size_t kMatchesKept = 30;

WarRecord& recordForToday(Player& player) {
  WarRecord& record = player.saved<WarRecord>();
  // The exchange stores today and returns the day kept before, so the first use on a new day
  // starts again from 0. Go through here before touching breaksUsed, or an older day's count is
  // taken for today's.
  if (std::exchange(record.breaksDay, player.world().today()) != player.world().today()) record.breaksUsed = 0;
  return record;
}

// At home the client takes the totals, and in a battle the losses.
void tell(Player& defender, const Match& match, int64_t oilLost, int64_t ironLost) {
  const Profile& profile = defender.profile();
  defender.push("push.match", {{"defenderPower", profile.power},
                               {"defenderOil", std::to_string(profile.oil)},
                               {"defenderIron", std::to_string(profile.iron)},
                               {"trophyOil", oilLost},
                               {"trophyIron", ironLost},
                               {"trophyPower", match.power},
                               {"isBreakShield", match.brokeShield ? 1 : 0}});
}

}  // namespace

int shieldBreaksLeft(Player& player) {
  const int allowance = player.world().content()["attack"]["dailyShieldBreaks"].asInt() + player.profile().vipLevel();
  return std::max(allowance - recordForToday(player).breaksUsed, 0);
}

void useShieldBreak(Player& player) { ++recordForToday(player).breaksUsed; }

void sufferMatch(Player& defender, const Match& match, int64_t treasuryOil, int64_t treasuryIron) {
  defender.add(ResourceType::kOil, -treasuryOil);
  defender.add(ResourceType::kIron, -treasuryIron);
  // A defender with 10 power who loses a match worth 30 ends at 1, not at -20.
  Profile& profile = defender.profile();
  // The computer's players keep their places on the ladder, and without any power nobody could fight at all.
  if (!profile.computer) profile.power = std::max<int64_t>(profile.power + (match.won ? -1 : 1) * match.power, 1);

  WarRecord& record = defender.saved<WarRecord>();
  ++record.defences;
  if (!match.won) ++record.defencesHeld;

  MatchLog& log = defender.saved<MatchLog>();
  log.matches.insert(log.matches.begin(), match);
  if (log.matches.size() > kMatchesKept) log.matches.pop_back();
  // Written anew by each match, so the flag speaks only of the entry at the front.
  log.untold = !defender.isOnline();
  tell(defender, match, treasuryOil, treasuryIron);
}

void tellOfMissedMatch(Player& player) {
  MatchLog& log = player.saved<MatchLog>();
  // The flag is cleared as it is read, so a second call sends nothing. The losses go as 0, since
  // the totals sent are the current ones.
  if (std::exchange(log.untold, false) && !log.matches.empty()) tell(player, log.matches.front(), 0, 0);
}

}  // namespace server
