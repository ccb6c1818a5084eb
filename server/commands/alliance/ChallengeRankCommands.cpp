// The standings of the alliance challenge, by the score of the current three days.

#include <algorithm>

#include "server/core/Request.h"
#include "server/model/Alliance.h"
#include "server/model/ChallengeScore.h"

namespace server {
namespace {

// The scores are kept per player, and an alliance has none of its own, so both lists come through
// here: a single member is passed as a list of one, an alliance as its members. Members with 5 and
// 7 recent points give the entry 12. Without players both sums stay 0.
Json withScores(Json entry, const std::vector<Player*>& players) {
  int64_t recent = 0;
  int64_t total = 0;
  for (Player* player : players) {
    const auto& score = player->saved<ChallengeScore>();
    recent += score.recent.on(player->world().today());
    total += score.total;
  }
  entry.set("threeScroce", recent).set("allScroce", total);
  return entry;
}

// The recent score decides, and the total only breaks a tie: (5, 90) comes before (5, 40), and
// that before (3, 500). Entries equal in both keep the order they were gathered in, that of
// rankedAlliances, because the sort is stable.
Json ranked(Json::Array entries) {
  std::ranges::stable_sort(entries, std::greater(), [](const Json& entry) {
    return std::pair(entry["threeScroce"].asLong(), entry["allScroce"].asLong());
  });
  return entries;
}

// The players are reached through their alliances, so somebody without one is not in these
// standings.
void sendUserRank(Request& request) {
  Json::Array entries;
  for (const Alliance* alliance : rankedAlliances(request.world)) {
    for (Player* member : membersOf(request.world, *alliance)) {
      const Profile& profile = member->profile();
      entries.push_back(withScores({{"userId", member->id()},
                                    {"userName", profile.nickname},
                                    {"avatar", profile.avatar},
                                    {"lv", profile.level()},
                                    {"power", profile.power}},
                                   {member}));
    }
  }
  request.reply({{"userRanks", ranked(std::move(entries))}});
}

// The sum is made anew for each request from the members of that moment.
void sendUnionRank(Request& request) {
  Json::Array entries;
  for (const Alliance* alliance : rankedAlliances(request.world)) {
    entries.push_back(withScores({{"unionId", alliance->id},
                                  {"unionName", alliance->name},
                                  {"emblem", alliance->emblem},
                                  {"desc", alliance->declaration},
                                  {"lv", alliance->level}},
                                 membersOf(request.world, *alliance)));
  }
  request.reply({{"unionRanks", ranked(std::move(entries))}});
}

}  // namespace

void addChallengeRankCommands(Routes& routes) {
  routes.on("union.sendUserRank", sendUserRank);
  routes.on("union.sendUnionRank", sendUnionRank);
}

}  // namespace server
