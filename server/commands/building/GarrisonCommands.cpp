// Troops stationed in the headquarters and in gold bunkers.

#include <algorithm>

#include "data/rules/Levels.h"
#include "server/commands/building/Site.h"
#include "server/model/Army.h"
#include "server/model/BaseDamage.h"
#include "server/model/UnitTypes.h"

namespace server {
namespace {

constexpr int kSlots = 5;
// Multiplied by the number of slots already open: the second slot costs 500, the third 1000 and
// the fifth 2000.
constexpr int kSlotPriceStep = 500;  // diamonds
constexpr int kGarrisonedKinds[] = {BuildingTag::kHeadquarters, BuildingTag::kGoldBunker};

// The troops of one type in one building, which take one of its slots.
struct Squad {
  int buildingId = 0;
  int cardId = 0;
  int count = 0;

  void fields(auto&& field) {
    field("buildingId", buildingId);
    field("cardId", cardId);
    field("count", count);
  }
};

// Squads of all buildings lie in one flat list and are told apart by building id, while the open
// slots are counted per kind.
struct Garrisons {
  static constexpr auto kSavedAs = "garrisons";

  // At most one squad for a building and card together. `station` removes a squad when its count
  // reaches 0, so that it frees its slot.
  std::vector<Squad> squads;
  // Slots are unlocked for all buildings of a kind.
  int headquartersSlots = 1;
  int bunkerSlots = 1;

  // Any tag but the headquarters' gets the bunker count, so callers check `holdsGarrison`
  // themselves. The reference lets `unlockSlot` raise the saved count directly.
  int& openSlots(int tag) { return tag == BuildingTag::kHeadquarters ? headquartersSlots : bunkerSlots; }

  void fields(auto&& field) {
    field("squads", squads);
    field("headquartersSlots", headquartersSlots);
    field("bunkerSlots", bunkerSlots);
  }
};

bool holdsGarrison(int tag) { return std::ranges::count(kGarrisonedKinds, tag) > 0; }

// Points into the saved army, so the result holds only until the list of cards changes. Null when
// the player has no such card.
Card* findCard(Player& player, int cardId) {
  auto& cards = player.saved<Army>().cards;
  const auto found = std::ranges::find(cards, cardId, &Card::unitCardId);
  return found == cards.end() ? nullptr : &*found;
}

// Derived from the card's experience and the unit's "r" in the content data. Level 1 when the
// player lacks the card or the content lacks the unit.
int levelOf(Player& player, int cardId) {
  const Card* card = findCard(player, cardId);
  for (const Json& unit : player.world().content()["units"].items()) {
    if (!card || unit["cid"].asInt() != cardId) continue;
    return MyUtil::getUnitLevelByExperience(static_cast<double>(card->exp), unit["r"].asInt());
  }
  return 1;
}

// One troop goes in, or comes out.
void station(Request& request, const Site& site) {
  auto& garrisons = request.player.saved<Garrisons>();
  auto& squads = garrisons.squads;
  const int id = site.building.id;
  Card* card = findCard(request.player, request["armyId"].asInt());
  if (!card || !holdsGarrison(site.building.tag)) return request.refuse(kNotPossible);

  auto squad = std::ranges::find_if(
      squads, [&](const Squad& each) { return each.buildingId == id && each.cardId == card->unitCardId; });
  if (squad == squads.end()) {
    // Only a new type needs a free slot. A squad that is already there can grow even when all open
    // slots are taken.
    if (std::ranges::count(squads, id, &Squad::buildingId) >= garrisons.openSlots(site.building.tag)) {
      return request.refuse("请解锁更多的驻兵格子");
    }
    // `insert` may move the list's storage, so the iterator is taken anew from its result.
    squad = squads.insert(squad, {id, card->unitCardId, 0});
  }
  const int change = request["flag"].asBool() ? 1 : -1;
  // What the squad gains the card loses, so their sum stays the same. Taking a troop from a squad
  // that was only just created gives -1 and is refused below.
  squad->count += change;
  card->count -= change;
  if (squad->count < 0 || card->count < 0) return request.refuse("该种兵种数量不足");
  if (squad->count == 0) squads.erase(squad);
}

void unlockSlot(Request& request) {
  const int tag = request["tag"].asInt();
  int& open = request.player.saved<Garrisons>().openSlots(tag);
  // Slots open strictly in order: with 2 open, only index 2 is accepted. The same command sent
  // again no longer matches and is not charged twice.
  if (!holdsGarrison(tag) || request["index"].asInt() != open || open >= kSlots) return request.refuse(kNotPossible);
  if (!request.player.pay(ResourceType::kDiamond, int64_t{open} * kSlotPriceStep)) return request.refuse("钻石不足");
  ++open;
}

// With the life and damage of each troop, so that an attacker who has no such troops can still fight them.
void showGarrison(const BuildingShown& event) {
  if (!holdsGarrison(event.building.tag)) return;
  Json::Array slots;
  for (const Squad& squad : event.owner.saved<Garrisons>().squads) {
    if (squad.buildingId != event.building.id) continue;
    const int level = levelOf(event.owner, squad.cardId);
    Json slot{{"cardId", squad.cardId}, {"count", squad.count}, {"level", level}};
    // A unit type that is not found is still listed, but without life and damage.
    if (const UnitDefinition* unit = findUnitType(event.owner.world(), squad.cardId)) {
      slot.set("life", unit->getLife(level)).set("damage", unit->getDamage(level));
    }
    slots.push_back(std::move(slot));
  }
  event.record.set("stationArmy", {{"stationId", event.building.id},
                                   {"maxStationTypeCount", kSlots},
                                   {"currentStationTypeCount", slots.size()},
                                   {"stationArmyBeans", slots}});
}

void showUnlocks(const HomeWanted& event) {
  Json kinds = Json::array();
  for (const int tag : kGarrisonedKinds) {
    Json slots = Json::array();
    const int open = event.player.saved<Garrisons>().openSlots(tag);
    // Sends a flag for every slot, open or not: with 2 open, two are true and three false.
    for (int slot = 0; slot < kSlots; ++slot) slots.add({{"unlock", slot < open}});
    kinds.add({{"buildingTag", tag}, {"unlockUnits", slots}});
  }
  event.details.set("stationUnlockInfo", kinds.packed());
}

// A squad that has fallen with its building is reported with a negative count.
void buryFallen(const BuildingReported& event) {
  for (const Json& slot : event.record["stationArmy"]["stationArmyBeans"].items()) {
    // Zero or more leaves the saved squad as it was. A negative count removes the whole squad, and
    // its size is not used.
    if (slot["count"].asInt() >= 0) continue;
    std::erase_if(event.owner.saved<Garrisons>().squads, [&](const Squad& squad) {
      return squad.buildingId == event.building.id && squad.cardId == slot["cardId"].asInt();
    });
  }
}

// The troops of a building that is sold go back to the army.
void disband(const BuildingRemoved& event) {
  // Runs while the building is still on the base, as `remove` announces before it erases. Troops
  // whose card the player no longer has are dropped with their squad.
  auto& squads = event.owner.saved<Garrisons>().squads;
  for (const Squad& squad : squads) {
    if (squad.buildingId != event.building.id) continue;
    if (Card* card = findCard(event.owner, squad.cardId)) card->count += squad.count;
  }
  // Done after the loop, which still reads the squads of this building.
  std::erase_if(squads, [&event](const Squad& squad) { return squad.buildingId == event.building.id; });
}

}  // namespace

void addGarrisonCommands(Routes& routes) {
  routes.on("building.stationArmy", atSite(station));
  routes.on("building.unlockStationUnit", unlockSlot);
  routes.when<BuildingShown>(showGarrison);
  routes.when<HomeWanted>(showUnlocks);
  routes.when<BuildingReported>(buryFallen);
  routes.when<BuildingRemoved>(disband);
}

}  // namespace server
