// The training camp.
#include <algorithm>

#include "data/rules/ArmyPrices.h"
#include "server/core/Request.h"
#include "server/model/Army.h"
#include "server/model/Base.h"
#include "server/model/Catalogue.h"
#include "server/model/Training.h"
#include "server/model/UnitTypes.h"

namespace server {
namespace {

int boostPrice(const World& world) { return world.content()["boosts"]["campPerMinute"].asInt(); }

// Rounded up.
int secondsLeft(const Training& training, const World& world) {
  // Needs its own case, as startedAt says nothing about an empty queue.
  if (training.queue.empty()) return 0;
  Millis end = training.startedAt;
  // The orders run one after another from startedAt. Two troops of 20 seconds, begun 5 seconds
  // ago, leave 35.
  for (const Training::Order& order : training.queue) end += order.count * trainingTime(world, order.unitCardId);
  return static_cast<int>((end - world.now() + kSecond - 1) / kSecond);
}

int placesOf(const World& world, int unitCardId, int count) {
  const UnitDefinition* unit = findUnitType(world, unitCardId);
  return unit ? unit->campSpace * count : 0;
}

// Troops in the army and troops still in the queue both take places, so a troop that is finished
// and moves from one to the other frees none. The result can be negative if the capacity shrinks,
// and addCamp then refuses as well. Without barracks it is 0.
int freePlaces(Player& player) {
  const World& world = player.world();
  const Building* barracks = player.saved<Base>().findKind(BuildingTag::kBarracks);
  if (!barracks) return 0;
  int places =
      ArmyPrices::campCapacity(*catalogueOf(world).find(barracks->tag), barracks->level, player.profile().vipLevel());
  for (const Card& card : player.saved<Army>().cards) places -= placesOf(world, card.unitCardId, card.count);
  for (const auto& order : player.saved<Training>().queue) places -= placesOf(world, order.unitCardId, order.count);
  return places;
}

// The two lists belong together by position: the count at an index is for the card at the same
// index.
void camp(Request& request) {
  const Training& training = currentTraining(request.player);
  std::vector<int> cardIds;
  std::vector<int> counts;
  for (const Training::Order& order : training.queue) {
    cardIds.push_back(order.unitCardId);
    counts.push_back(order.count);
  }
  // The progress of the troop at the front: 5 seconds into 20 give 0.25. An empty queue has no
  // front to read, so it gives 0.
  const double firstRate = cardIds.empty() ? 0
                                           : static_cast<double>(request.world.now() - training.startedAt) /
                                                 static_cast<double>(trainingTime(request.world, cardIds.front()));
  request.reply({{"firstRate", firstRate},
                 {"unitCardIdList", cardIds},
                 {"countList", counts},
                 {"creatorStyle", creatorStyleOf(request.player)},
                 {"boostCampPrice", boostPrice(request.world)}});
}

// Adds one troop per command and sends no reply when it succeeds.
void addCamp(Request& request) {
  const int cardId = request["unitCardId"].asInt();
  Training& training = currentTraining(request.player);
  if (!request.player.saved<Army>().find(cardId)) return request.refuse("这个兵种还没有解锁");
  if (placesOf(request.world, cardId, 1) > freePlaces(request.player)) return request.refuse("已经达到生产上限");

  auto& queue = training.queue;
  // A card has at most one order, which grows. So the length of the queue limits the kinds of
  // troops and not their number, and a full queue still takes more of a kind it holds.
  if (const auto order = std::ranges::find(queue, cardId, &Training::Order::unitCardId); order != queue.end()) {
    ++order->count;
    return;
  }
  if (std::ssize(queue) >= ArmyPrices::kQueueLength) return request.refuse("训练队列已满");
  // The clock starts only for the first order. Setting it for a later one would throw away the
  // progress of the troop in training.
  if (queue.empty()) training.startedAt = request.world.now();
  queue.push_back({cardId, 1});
}

void cancelCamp(Request& request) {
  Training& training = currentTraining(request.player);
  const auto order = std::ranges::find(training.queue, request["unitCardId"].asInt(), &Training::Order::unitCardId);
  // The troop may have been finished while the command was on its way.
  if (order == training.queue.end() || --order->count > 0) return;
  // The next order begins now. Otherwise it would inherit the time already spent on the cancelled
  // one, say 15 seconds of head start. This has to happen before the erase, which makes the
  // iterator invalid.
  if (order == training.queue.begin()) training.startedAt = request.world.now();
  training.queue.erase(order);
}

// An empty queue costs nothing and still gets the success message.
void boostCamp(Request& request) {
  Player& player = request.player;
  const int seconds = secondsLeft(currentTraining(player), request.world);
  if (seconds > 0 && !player.pay(ResourceType::kDiamond, ArmyPrices::campBoost(boostPrice(request.world), seconds))) {
    return request.refuse("钻石不足");
  }
  // The time is moved past the end of the queue. As the seconds are rounded up, 34.2 left become
  // 35, and the last troop is finished too.
  trainUntil(player, request.world.now() + seconds * kSecond);
  pushCards(player);
  request.replyMsg("部队已经全部训练完成！");
}

void campRemainTime(Request& request) {
  // The number travels as text in the message of the reply.
  request.replyMsg(std::to_string(secondsLeft(currentTraining(request.player), request.world)));
}

}  // namespace

void addCampCommands(Routes& routes) {
  routes.on("creator.camp", camp);
  routes.on("creator.addCamp", addCamp);
  routes.on("creator.cancelCamp", cancelCamp);
  routes.on("creator.boostCamp", boostCamp);
  routes.on("creator.campRemainTime", campRemainTime);
  routes.when<CatchUp>([](const CatchUp& event) { trainUntil(event.player, event.player.world().now()); });
}

}  // namespace server
