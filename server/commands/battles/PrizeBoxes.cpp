/*
 * Deals prize rows into numbered boxes, describes them for the client and pays out the one that is
 * opened. A box's place in `boxes` is its id, so the list must keep its order between the reply
 * and the opening. Opening takes the whole list first, which leaves nothing for a second call.
 */
#include "server/commands/battles/PrizeBoxes.h"

#include <utility>

#include "net/wire/Decimal.h"
#include "server/model/Prizes.h"

namespace server {
namespace {

bool isBuilding(int tag) { return tag >= BuildingTag::kBarracks; }

}  // namespace

PrizeBoxes PrizeBoxes::deal(World& world, const Json& rows, double multiplier) {
  PrizeBoxes dealt{fromJson<std::vector<std::vector<Item>>>(rows)};
  // Works from the back: a place that has been dealt is not swapped again, so its amounts are
  // multiplied only once.
  for (int last = static_cast<int>(dealt.boxes.size()) - 1; last >= 0; --last) {
    std::swap(dealt.boxes[last], dealt.boxes[world.random(0, last)]);
    for (Item& item : dealt.boxes[last]) {
      if (item.tag < ResourceType::kDiamond) item.count = Decimal::truncate(item.count * multiplier);
    }
  }
  return dealt;
}

Json PrizeBoxes::describe() const {
  Json details = Json::object();
  for (int id = 1; const std::vector<Item>& box : boxes) {
    Json tags = Json::array();
    Json counts = Json::array();
    for (const Item& item : box) {
      tags.add(item.tag);
      counts.add(item.count);
    }
    const std::string key = "prizeBox" + std::to_string(id);
    details.set(key + "Id", id++).set(key + "Tags", tags).set(key + "Counts", counts);
  }
  return details;
}

void PrizeBoxes::open(Player& player, int boxId, float share) {
  if (boxId < 1 || boxId > std::ssize(boxes)) return;
  const auto offered = std::exchange(boxes, {});
  for (const auto& [tag, count] : offered[boxId - 1]) {
    if (isBuilding(tag)) {
      // One prize for each count, coded as tag times 1000 plus level 1.
      putInRewardBox(player, std::vector<Prize>(count, {RewardType::kBuilding, tag * 1000 + 1}));
    } else {
      player.add(tag, Decimal::truncate(static_cast<float>(count) * share));
    }
  }
}

}  // namespace server
