/*
 * Works out troop training on demand from the saved queue and the time passed. trainUntil does the
 * work; currentTraining and pushCards call it with the present time before they hand out the queue
 * or the cards.
 */
#include "server/model/Training.h"

#include <algorithm>

#include "server/model/Army.h"
#include "server/model/Deeds.h"
#include "server/model/UnitTypes.h"

namespace server {

// At least one second, also for an unknown unit, because trainUntil divides by this.
Millis trainingTime(const World& world, int unitCardId) {
  const UnitDefinition* unit = findUnitType(world, unitCardId);
  return std::max(unit ? unit->trainingSeconds : 0, 1) * kSecond;
}

// With 5 troops at 10 s each and 34 s passed, 3 are done, startedAt moves on by 30 s and 2 stay
// queued. The 4 s already spent on the next troop are thus kept.
void trainUntil(Player& player, Millis moment) {
  auto& training = player.saved<Training>();
  int trained = 0;
  while (!training.queue.empty()) {
    Training::Order& order = training.queue.front();
    const Millis each = trainingTime(player.world(), order.unitCardId);
    const auto done = static_cast<int>(std::clamp<Millis>((moment - training.startedAt) / each, 0, order.count));
    if (Card* card = player.saved<Army>().find(order.unitCardId)) card->count += done;
    trained += done;
    training.startedAt += done * each;
    order.count -= done;
    if (order.count > 0) break;
    // The order is finished, and startedAt now stands at its end, which is where the next order
    // begins.
    training.queue.erase(training.queue.begin());
  }
  if (trained > 0) noteDeed(player, Deed::kTroopsTrained, trained);
}

Training& currentTraining(Player& player) {
  trainUntil(player, player.world().now());
  return player.saved<Training>();
}

void pushCards(Player& player) {
  trainUntil(player, player.world().now());
  player.pushMsg("push.creatorStyle", creatorStyleOf(player));
}

}  // namespace server
