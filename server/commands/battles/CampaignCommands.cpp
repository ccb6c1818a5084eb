// The campaign against hidden headquarters, and the paged list of the computer's bases.

#include <algorithm>
#include <utility>

#include "data/rules/Levels.h"
#include "server/commands/battles/PrizeBoxes.h"
#include "server/core/Request.h"
#include "server/model/Attacks.h"
#include "server/model/BaseDesign.h"
#include "server/model/Catalogue.h"
#include "server/model/Deeds.h"
#include "server/model/Rivals.h"
#include "server/model/Tally.h"
#include "server/model/Targets.h"
#include "server/model/Training.h"

namespace server {
namespace {

// Runs a campaign from entry to prizes, and separately pages through the rivals' bases.
// getHideWarList charges an entry, then saves the difficulty and a seed; loadStronghold opens one
// of the listed bases and marks the fight as begun; addHideMatches ends the campaign and deals the
// boxes that cpuwar.openHideBox opens. Strongholds are not saved: name, strength and base are
// derived again from the saved Campaign, the stronghold's index and the player's level, so listing
// and loading agree while these stay the same.
constexpr int kPageSize = 5;
constexpr int kFree = 0;
// Beyond every player's id.
constexpr int kFirstStrongholdId = 1'000'000'000;

struct Campaign {
  static constexpr auto kSavedAs = "campaign";

  Tally<1> freeEntries;
  Tally<1> paidEntries;
  int difficulty = 0;  // of the battle that has been paid for; 0: none
  // Added to a stronghold's index, it picks the name, the avatar and the base design, so it must
  // not change between the list and the battle.
  int seed = 0;
  bool fighting = false;
  // These outlast the campaign that earned them, so the boxes can be opened after difficulty is
  // back at 0.
  PrizeBoxes prizes;

  void fields(auto&& field) {
    field("freeEntries", freeEntries);
    field("paidEntries", paidEntries);
    field("difficulty", difficulty);
    field("seed", seed);
    field("fighting", fighting);
    field("prizes", prizes);
  }
};

const Json& rulesOf(const World& world) { return world.content()["campaign"]; }

int64_t entriesLeft(Player& player, bool free) {
  const Campaign& campaign = player.saved<Campaign>();
  // Only today's use counts against the daily limit, with free and paid entries tallied apart.
  const int64_t used = (free ? campaign.freeEntries : campaign.paidEntries).on(player.world().today());
  return rulesOf(player.world())[free ? "freePerDay" : "paidPerDay"].asInt() - used;
}

// Its "costcount" includes the free entries.
void getHideWarCount(Request& request) {
  const Json& rules = rulesOf(request.world);
  const int64_t free = entriesLeft(request.player, true);
  request.reply({{"hidewarcount",
                  {{"freecount", free},
                   {"costcount", free + entriesLeft(request.player, false)},
                   {"diamond", rules["diamond"]},
                   {"glory", rules["glory"]}}}});
}

// Difficulties count from 1, so 1 reads the first row. A campaign must be paid for before this is
// called, as 0 would give an index of -1.
const Json& difficultyOf(Player& player) {
  return rulesOf(player.world())["difficulties"].items()[player.saved<Campaign>().difficulty - 1];
}

// At level 40 with 80 percent, stronghold 3 has a strength of 32 + 3 = 35. Later strongholds on
// the page are thus slightly stronger, within 10 to 100.
int strengthOf(Player& player, int stronghold) {
  return std::clamp(player.profile().level() * difficultyOf(player)["strengthPercent"].asInt() / 100 + stronghold, 10,
                    100);
}

Json describeStronghold(Player& player, int stronghold) {
  const Json::Array& names = rulesOf(player.world())["strongholds"].items();
  const int strength = strengthOf(player, stronghold);
  // With seed 11 and stronghold 4 this is 15, which gives avatar 15 % 12 = 3. Neither part is
  // negative, so the remainders are valid indexes.
  const int choice = player.saved<Campaign>().seed + stronghold;
  return {{"userId", kFirstStrongholdId + stronghold},
          {"nickname", names[choice % names.size()]},
          {"avatar", "avatar" + std::to_string(choice % 12) + ".png"},
          {"flag", "defaultFlag.png"},
          {"experience", static_cast<int64_t>(MyUtil::getExperienceByLevel(strength - 1))},
          {"power", strength * strength},
          {"defenSuccRate", std::to_string(strength) + "%"},
          {"lastTime", player.world().now()},
          {"nowTime", player.world().now()}};
}

void getHideWarList(Request& request) {
  Player& player = request.player;
  const Json& rules = rulesOf(request.world);
  const int difficulty = request["diff"].asInt();
  const int costType = request["type"].asInt();
  if (player.profile().level() < rules["fromPlayerLevel"].asInt()) return request.refuse("等级不足。");
  if (difficulty < 1 || difficulty > std::ssize(rules["difficulties"].items())) return request.refuse("没有这个难度。");

  // The client lets a player pay while free entries are left; those are then used up last.
  const bool usesFree = costType == kFree || entriesLeft(player, false) <= 0;
  // A paying player is turned away only when both kinds of entry are used up. One who asks for a
  // free entry is turned away once the free ones are gone, even if paid ones remain.
  if (entriesLeft(player, usesFree) <= 0) return request.refuse("今日战役次数已经用完。");
  Campaign& campaign = player.saved<Campaign>();
  (usesFree ? campaign.freeEntries : campaign.paidEntries).add(request.world.today(), 1);
  if (!usesFree) {
    // Any paid type other than diamonds is charged as glory.
    const bool diamonds = costType == ResourceType::kDiamond;
    const int type = diamonds ? ResourceType::kDiamond : ResourceType::kGlory;
    const int price = rules[diamonds ? "diamond" : "glory"].asInt();
    if (player.amount(type) < price) return request.refuse(diamonds ? "你的钻石不足。" : "你的功勋值不足。");
    player.grant(type, -price);
  }
  // The difficulty and the seed must be saved before the list is built, because describeStronghold
  // reads them back from the player.
  campaign.difficulty = difficulty;
  campaign.seed = request.world.random(0, 9999);
  // A battle left unfinished in an earlier campaign can no longer be reported for prizes.
  campaign.fighting = false;

  pushCards(player);
  Json list = Json::object();
  for (int stronghold = 0; stronghold < kPageSize; ++stronghold) {
    list.set(std::to_string(stronghold), describeStronghold(player, stronghold));
  }
  request.reply(std::move(list));
}

// The client moves the headquarters to any of the machine-gun bunkers, so each gets the room for it. Campaigns bring
// no loot.
Base clearAroundBunkers(const Base& design, const BuildingCatalogue& catalogue) {
  using namespace BuildingTag;
  // Two passes fill a new base: first the bunkers and the headquarters, then everything else. The
  // strong points so claim their room first, and a building that no longer fits is left out.
  Base base;
  std::vector<int> bunkers;
  for (const bool strongPoints : {true, false}) {
    for (Building building : design.buildings) {
      const bool bunker = building.tag == kBunker;
      if (strongPoints != (bunker || building.tag == kHeadquarters)) continue;
      // For the time being a bunker counts as a headquarters, so the room checks apply the
      // headquarters' size. The loop works on a copy, which leaves the design as it was.
      if (bunker) building.tag = kHeadquarters;
      building.arg0 = 0;
      if (!base.hasRoomFor(building, catalogue)) continue;
      base.add(building);
      if (bunker) bunkers.push_back(building.id);
    }
  }
  // The bunkers get their own tag back only now, since buildings placed earlier must still be kept
  // clear of the larger size.
  for (const int id : bunkers) base.find(id)->tag = kBunker;
  return base;
}

void loadStronghold(const CampaignBaseWanted& event) {
  Request& request = event.request;
  Campaign& campaign = request.player.saved<Campaign>();
  // In 64 bits the subtraction cannot overflow, even for a very low negative id.
  const int64_t asked = int64_t{request["userId"].asInt()} - kFirstStrongholdId;
  if (campaign.difficulty == 0 || asked < 0 || asked >= kPageSize) return request.refuse("战役已经结束。");
  // Only a loaded stronghold makes a result count. The difficulty stays set, so another of the
  // five may still be loaded before the result arrives.
  campaign.fighting = true;

  const auto stronghold = static_cast<int>(asked);
  const Base base =
      clearAroundBunkers(designBase(request.world, strengthOf(request.player, stronghold), campaign.seed + stronghold),
                         catalogueOf(request.world));
  request.reply(describeStronghold(request.player, stronghold).set("buildingStyle", toJson(base.buildings).packed()));
}

void addHideMatches(Request& request) {
  Campaign& campaign = request.player.saved<Campaign>();
  // The exchange lets one result through per loaded battle. A repeated report changes nothing and
  // is answered with the boxes already dealt.
  if (std::exchange(campaign.fighting, false)) {
    const bool won = request["won"].asBool();
    const double rate = std::clamp(request["completeRate"].asDouble(), 0.0, 1.0);
    // A completion of 0.5 gives 0.75 after a victory and 0.25 after a defeat. A victory is worth
    // at least half and a defeat at most half.
    const double share = won ? (1 + rate) / 2 : rate / 2;
    campaign.prizes = PrizeBoxes::deal(request.world, rulesOf(request.world)[won ? "victoryBoxes" : "defeatBoxes"],
                                       share * difficultyOf(request.player)["prizeFactor"].asInt());
    // This must come after the deal, which still needs the difficulty for its prizeFactor.
    campaign.difficulty = 0;
    if (won) noteDeed(request.player, Deed::kCampaignWon);
  }
  request.reply(campaign.prizes.describe());
}

// Its "type" is the place of the page's first base. The reply's route says when that lies beyond either end.
void getAttackWarList(Request& request) {
  const std::vector<Player*> rivals = rivalsOf(request.world);
  const int count = static_cast<int>(rivals.size());
  const int asked = request["type"].asInt();
  // The upper bound is the start of the last page: 12 rivals give 11 / 5 * 5 = 10. With no rivals,
  // -1 / 5 is 0 and the page is empty.
  const int first = std::clamp(asked, 0, (count - 1) / kPageSize * kPageSize);
  const std::vector page(rivals.begin() + first, rivals.begin() + std::min(first + kPageSize, count));
  // Clamping moved the start only if the request lay outside: asking for 15 among 12 rivals yields
  // 10, and so the maxLevel route.
  const char* route = asked < first ? "gameData.minLevel" : asked > first ? "gameData.maxLevel" : "";
  request.answer({.cmd = route, .details = describeTargets(page)});
}

}  // namespace

void addCampaignCommands(Routes& routes) {
  routes.on("gameData.getHideWarCount", getHideWarCount);
  routes.on("gameData.getHideWarList", getHideWarList);
  routes.when<CampaignBaseWanted>(loadStronghold);
  routes.on("match.addHideMatches", addHideMatches);
  routes.on("cpuwar.openHideBox", [](Request& request) {
    request.player.saved<Campaign>().prizes.open(request.player, request["prizeBoxId"].asInt(), 1);
  });
  routes.on("gameData.getAttackWarList", getAttackWarList);
}

}  // namespace server
