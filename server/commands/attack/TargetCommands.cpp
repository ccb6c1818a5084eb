// Finding somebody to attack, and ordering the troops for it.

#include <algorithm>
#include <limits>
#include <sstream>

#include "data/rules/Ranks.h"
#include "net/wire/Decimal.h"
#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/Attacks.h"
#include "server/model/Rivals.h"
#include "server/model/Targets.h"
#include "server/model/Training.h"

namespace server {
namespace {

constexpr size_t kTargetsListed = 5;
// They are drawn from so many of the nearest in level.
constexpr size_t kPoolSize = 8;
constexpr size_t kMostFound = 20;
// Bases well above the player's level are built beyond what the player's troops can take.
constexpr int kLeastLevelsAbove = 1;
constexpr int kLevelsAbovePerLevel = 10;

// The highest level that the list offers: a tenth above the player's own, one at least, and further up only as far
// as it must go to fill the list.
int levelCeiling(const std::vector<Player*>& others, int level) {
  std::vector<int> levels;
  for (Player* other : others) levels.push_back(other->profile().level());
  const int fair = level + std::max(kLeastLevelsAbove, level / kLevelsAbovePerLevel);
  if (levels.size() <= kTargetsListed) return std::numeric_limits<int>::max();
  // The lowest level at which the list is full.
  const auto fifth = levels.begin() + kTargetsListed - 1;
  std::ranges::nth_element(levels, fifth);
  return std::max(fair, *fifth);
}

template <class Condition>
std::vector<Player*> findOthers(Player& player, Condition suits) {
  std::vector<Player*> others = player.world().players();
  std::erase_if(others, [&](Player* other) {
    return other == &player || (other->profile().computer && !isRival(*other)) || !suits(*other);
  });
  return others;
}

void keepFirst(std::vector<Player*>& players, size_t count) { players.resize(std::min(players.size(), count)); }

void getGameDataList(Request& request) {
  // The troops are chosen from the cards that the client holds.
  pushCards(request.player);
  const Profile& own = request.player.profile();
  std::vector<Player*> pool = findOthers(request.player, [&own](Player& other) {
    const Profile& theirs = other.profile();
    const bool ally = own.alliance.id != 0 && theirs.alliance.id == own.alliance.id;
    return !ally && !isShielded(other) &&
           MyUtil::getCanFightPower(static_cast<float>(own.power), static_cast<float>(theirs.power));
  });
  const int ceiling = levelCeiling(pool, own.level());
  std::erase_if(pool, [ceiling](Player* other) { return other->profile().level() > ceiling; });
  std::ranges::stable_sort(pool, {},
                           [level = own.level()](Player* other) { return std::abs(other->profile().level() - level); });
  keepFirst(pool, kPoolSize);
  for (int last = static_cast<int>(pool.size()) - 1; last > 0; --last) {
    std::swap(pool[last], pool[request.world.random(0, last)]);
  }
  keepFirst(pool, kTargetsListed);
  request.reply(describeTargets(pool).set("breakShield", shieldBreaksLeft(request.player)));
}

void searchByNickname(Request& request) {
  const std::string& part = request["like"].asString();
  std::vector<Player*> found = findOthers(request.player, [&part](Player& other) {
    return !part.empty() && other.profile().nickname.find(part) != std::string::npos;
  });
  std::ranges::stable_sort(found, {}, [](Player* other) { return other->profile().nickname.size(); });
  keepFirst(found, kMostFound);
  // The client puts the last on top, which should be the closest match.
  std::ranges::reverse(found);
  request.reply(describeTargets(found));
}

// The ids come last first, so moving each to the front leaves them in order.
void updateSort(Request& request) {
  std::vector<Card>& cards = request.player.saved<Army>().cards;
  std::istringstream ids(request["creatorSort"].asString());
  for (std::string id; std::getline(ids, id, ',');) {
    const auto card = std::ranges::find(cards, Decimal::toInt(id), &Card::unitCardId);
    if (card != cards.end()) std::rotate(cards.begin(), card, card + 1);
  }
}

}  // namespace

void addTargetCommands(Routes& routes) {
  routes.on("gameData.getGameDataList", getGameDataList);
  routes.on("gameData.searchByNickname", searchByNickname);
  routes.on("creator.updateSort", updateSort);
}

}  // namespace server
