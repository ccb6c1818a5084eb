// The rankings by power and by the week's deeds, and the prizes for promotions.

#include <algorithm>
#include <array>

#include "data/rules/Promotion.h"
#include "data/rules/Ranks.h"
#include "server/core/Request.h"
#include "server/model/Deeds.h"
#include "server/model/Prizes.h"
#include "server/model/Rivals.h"
#include "server/model/Tally.h"

namespace server {
namespace {

// Ranks the players of a world by power, by their rise since the morning and by the week's deeds,
// and pays for promotions. Each list starts from byPower, which sorts afresh and fills in missing
// morning places; getRising and getBoard sort it again by their own figure, and pageOf cuts out
// the part to send. Deeds feed the weekly tallies as they happen. Coming home makes sure of the
// morning places and pays the promotions not yet rewarded, while getOwnRanking merely shows the
// next prize.
constexpr int kPageSize = 20;
constexpr int kShownAbove = 3;

// The client gets id and title as a tab and sends the id back as tabId. The tallies are saved
// under deed, so changing it would leave the points gathered so far behind.
struct WeeklyBoard {
  int id;
  const char* title;
  const char* deed;
  const char* icon;
};

constexpr std::array kBoards = {WeeklyBoard{1, "本周掠夺", Deed::kLooted, "oilIcon.png"},
                                WeeklyBoard{2, "本周胜场", Deed::kAttackWon, ""}};

struct Career {
  static constexpr auto kSavedAs = "career";

  int rankRewarded = 0;  // the highest military rank so far: falling and rising again brings nothing
  // By deed, for the deeds of kBoards.
  std::map<std::string, Tally<7>> week;

  void fields(auto&& field) {
    field("rankRewarded", rankRewarded);
    field("week", week);
  }
};

// Everybody's place when the day's first player came home. Rises count from there. A computer-run player enters the
// day as far below its place as its row of rivals.json says it has climbed, so that a world of them has risers too.
struct MorningPlaces {
  static constexpr auto kSavedAs = "morningPlaces";

  int day = 0;
  std::map<int, int> places;

  void fields(auto&& field) {
    field("day", day);
    field("places", places);
  }
};

// powerPlace counts from 1 and remains the place by power however the list is sorted later. A
// positive rise means a better place than in the morning.
struct Entry {
  Player* player;
  int powerPlace;
  int rise;
};

using Entries = std::vector<Entry>;

// Best first. Equals keep their order.
void sortBy(Entries& entries, auto figure) { std::ranges::stable_sort(entries, std::greater{}, figure); }

int climbOf(Player& player) {
  if (!isRival(player)) return 0;
  const Json::Array& rows = player.world().content()["rivals"].items();
  // Numbers count from 1, so number 3 reads row 2. A number of 0 would wrap round to a huge index,
  // which the next line turns into no climb.
  const auto row = static_cast<size_t>(player.saved<Rival>().number - 1);
  return row < rows.size() ? rows[row]["climb"].asInt() : 0;
}

Entries byPower(World& world) {
  Entries entries;
  for (Player* player : world.players()) entries.push_back({player, 0, 0});
  sortBy(entries, [](const Entry& entry) { return entry.player->profile().power; });

  MorningPlaces& morning = world.saved<MorningPlaces>();
  // exchange saves today and hands back the day saved before, so the places are cleared once, by
  // the first ranking of a new day.
  if (std::exchange(morning.day, world.today()) != world.today()) morning.places.clear();
  for (int place = 1; Entry & entry : entries) {
    entry.powerPlace = place++;
    const int morningPlace = entry.powerPlace + climbOf(*entry.player);
    // try_emplace leaves an existing place alone, so the first one of the day counts, and a player
    // who joins later gets the place of that moment. A computer-run player at place 8 with a climb
    // of 5 is entered at 13 and has risen by 5; at place 6 later that day, by 7.
    entry.rise = morning.places.try_emplace(entry.player->id(), morningPlace).first->second - entry.powerPlace;
  }
  return entries;
}

// Gives the size of the list if the player is not in it, so a caller that uses the result as an
// index needs a list that holds the player.
int64_t indexOf(const Entries& entries, Player& player) {
  return std::ranges::find(entries, &player, &Entry::player) - entries.begin();
}

Json describe(const Entry& entry, int64_t index) {
  const Profile& profile = entry.player->profile();
  return {{"rankNo", index + 1},
          {"currentRankNo", entry.powerPlace},
          {"deltaRankNo", entry.rise},
          {"userId", entry.player->id()},
          {"nickname", profile.nickname},
          {"power", profile.power},
          {"experience", profile.experience},
          {"vipexperience", profile.vipExperience},
          {"emblem", profile.alliance.emblem},
          {"online", entry.player->isOnline()}};
}

// The index at which the requested page begins, if page 1 begins at 0.
int64_t startOf(const Request& request) { return (int64_t{request["pageNo"].asInt()} - 1) * kPageSize; }

// Of a page that reaches beyond either end, the part that exists.
Json pageOf(const Entries& entries, int64_t start, const std::function<Json(const Entry&, int64_t)>& row = describe) {
  Json rows = Json::array();
  const int64_t end = std::min<int64_t>(start + kPageSize, std::ssize(entries));
  // Of 45 entries, a start of 40 gives the indexes 40 to 44, a start of -13 gives 0 to 6, and a
  // start of 60 gives none.
  for (int64_t index = std::max<int64_t>(start, 0); index < end; ++index) {
    rows.add(row(entries[static_cast<size_t>(index)], index));
  }
  return rows;
}

// Used as an index into promotions: a player of rank 3 has promotions 0 to 2 behind them and 3
// ahead.
int rankOf(Player& player) { return MyUtil::getCurrentRankLevelByPower(static_cast<float>(player.profile().power)); }

// The first is for the first promotion.
const Json::Array& promotions(World& world) { return world.content()["people"]["promotions"].items(); }

// Page 1 begins just above the player, who is thus in sight without scrolling.
void getOwnRanking(Request& request) {
  const Entries entries = byPower(request.world);
  // For a player at index 50, page 1 begins at 47, page 2 at 67 and page 0 at 27. The first three
  // players start from the top.
  const int64_t first = std::max<int64_t>(indexOf(entries, request.player) - kShownAbove, 0);
  Json details{{"ranks", pageOf(entries, first + startOf(request))}};
  const int rank = rankOf(request.player);
  // The prize shown is that of the next promotion. A player who has fallen below a rewarded rank
  // sees none, as climbing back pays nothing, and neither does one with no promotion left.
  if (rank >= request.player.saved<Career>().rankRewarded && rank < std::ssize(promotions(request.world))) {
    const Json& prize = promotions(request.world)[static_cast<size_t>(rank)];
    details.set("gloryPrize", prize["glory"]).set("diamondPrize", kDiamondPrizeBase + prize["diamonds"].asInt());
  }
  request.reply(std::move(details));
}

void getTop(Request& request) { request.reply({{"ranks", pageOf(byPower(request.world), startOf(request))}}); }

void getRising(Request& request) {
  Entries entries = byPower(request.world);
  // The list comes in order of power, and equal rises keep that order.
  sortBy(entries, &Entry::rise);
  request.reply({{"ranks", pageOf(entries, startOf(request))}});
}

void getTabs(Request& request) {
  Json tabs = Json::array();
  for (const WeeklyBoard& board : kBoards) tabs.add({{"id", board.id}, {"title", board.title}});
  request.reply({{"rankTabs", tabs}});
}

// After the page comes the player's own row.
void getBoard(Request& request) {
  const auto board = std::ranges::find(kBoards, request["tabId"].asInt(), &WeeklyBoard::id);
  if (board == kBoards.end()) return request.refuse("没有这个排行榜");
  // A player without a tally has 0 points and so still gets a place on the board.
  const auto points = [&](const Entry& entry) -> int64_t {
    const auto& week = entry.player->saved<Career>().week;
    const auto tally = week.find(board->deed);
    return tally == week.end() ? 0 : tally->second.on(request.world.today());
  };
  const auto row = [&](const Entry& entry, int64_t index) -> Json {
    // rankNo is the place on this board, while currentRankNo remains the place by power.
    return describe(entry, index).set("icon", board->icon).set("amount", std::to_string(points(entry)));
  };
  Entries entries = byPower(request.world);
  sortBy(entries, points);
  const int64_t own = indexOf(entries, request.player);
  Json rows = pageOf(entries, startOf(request), row);
  // Added even if the page already shows the player, so the last row is the player's own on each
  // page.
  rows.add(row(entries[static_cast<size_t>(own)], own));
  request.answer({.msg = std::to_string(board->id), .details = {{"ranks", rows}}});
}

void countDeed(const DeedDone& event) {
  // A deed without a board is not counted, so a board for a new deed starts from 0.
  for (const WeeklyBoard& board : kBoards) {
    if (event.deed == board.deed) {
      event.player.saved<Career>().week[board.deed].add(event.player.world().today(), event.times);
    }
  }
}

void comeHome(const HomeLoaded& event) {
  World& world = event.player.world();
  const MorningPlaces& morning = world.saved<MorningPlaces>();
  // Spares sorting all the players when the day has begun and this one already has a place.
  if (morning.day != world.today() || !morning.places.contains(event.player.id())) byPower(world);

  // Counts in the saved record, so a promotion is paid once. With rankRewarded at 1 and a rank of
  // 3, promotions 1 and 2 are paid and 3 is saved.
  for (int& rewarded = event.player.saved<Career>().rankRewarded; rewarded < rankOf(event.player); ++rewarded) {
    const Json& prize = promotions(world).at(static_cast<size_t>(rewarded));
    putInRewardBox(event.player, {{ResourceType::kGlory, prize["glory"].asLong(), ""},
                                  {ResourceType::kDiamond, prize["diamonds"].asLong(), ""}});
  }
}

}  // namespace

void addRankingCommands(Routes& routes) {
  routes.on("gameData.getPowerRankMyself", getOwnRanking);
  routes.on("gameData.getPowerRankTop", getTop);
  routes.on("gameData.getPowerRankUpSpeed", getRising);
  routes.on("gameData.getRankTabs", getTabs);
  routes.on("gameData.getRank", getBoard);
  routes.when<DeedDone>(countDeed);
  routes.when<HomeLoaded>(comeHome);
  // The rank a player starts with counts as rewarded, so just the later promotions pay.
  routes.when<PlayerCreated>(
      [](const PlayerCreated& event) { event.player.saved<Career>().rankRewarded = rankOf(event.player); });
}

}  // namespace server
