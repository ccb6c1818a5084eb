/*
 * Carries out one transaction on a world, with the database, sessions and clock supplied by Game.
 * Players and records are kept in maps after their first use, so everything in the transaction
 * works on the same objects. Messages and timers are queued in afterCommit_ in the order they were
 * asked for, while save() writes the records that changed.
 */
#include "server/core/World.h"

#include <stdexcept>

#include "server/core/Game.h"
#include "server/core/GameSession.h"
#include "server/core/Player.h"

namespace server {
namespace {

// A description may be "like" one of the starts, and then gives only what differs.
Json resolved(const Content& content, const Json& description) {
  // Starts may build on one another; each is completed first and then overlaid, so the description
  // nearest the caller wins. The chain has to end in one without "like".
  if (!description.has("like")) return description;
  return resolved(content, content["starts/" + description["like"].asString()]).merge(description);
}

}  // namespace

World::World(Game& game, const WorldInfo& info) : game_(game), info_(info), now_(game.now()) {}
World::~World() = default;

const Content& World::content() const { return game_.content(); }
const Routes& World::routes() const { return game_.routes(); }
int World::random(int lowest, int highest) { return game_.random(lowest, highest); }

Player& World::player(int id) {
  auto& player = players_[id];
  if (!player) player = std::make_unique<Player>(*this, id);
  return *player;
}

Player* World::findPlayer(int id) {
  // player() makes an object for whatever id it is given, so existence is checked first.
  return players_.contains(id) || game_.database().hasPlayer(info_.id, id) ? &player(id) : nullptr;
}

Player* World::findPlayerNamed(std::string_view nickname) {
  for (Player* player : players()) {
    if (player->profile().nickname == nickname) return player;
  }
  return nullptr;
}

std::vector<Player*> World::players() {
  std::vector<Player*> all;
  for (const int id : game_.database().players(info_.id)) all.push_back(&player(id));
  return all;
}

Player& World::createPlayer(const Json& description) {
  const Json whole = resolved(content(), description);
  Player& created = player(game_.database().addPlayer(info_.id));
  for (const auto& [name, record] : whole.members()) {
    // The records go straight to the database before anything asks for them, so the first saved()
    // call loads these and not the defaults. Members that aren't objects, such as the text of
    // "like", are not records.
    if (record.isObject()) game_.database().write(info_.id, created.id(), name, record.text());
  }
  announce(PlayerCreated{created, whole});
  return created;
}

void World::send(int player, const Envelope& envelope) {
  if (!game_.sessionOf(player)) return;
  // The frame is built now and holds the envelope as it is at this moment. The session is looked
  // up again on delivery, since the player may have gone by then.
  afterCommit_.emplace_back([&game = game_, player, frame = frameOf(envelope)] {
    if (GameSession* session = game.sessionOf(player)) session->send(frame);
  });
}

void World::broadcast(const Envelope& envelope) {
  for (const auto& [player, session] : game_.sessions()) {
    if (session->worldId() == info_.id) send(player, envelope);
  }
}

void World::broadcastToAllWorlds(const Envelope& envelope) {
  for (const auto& [player, session] : game_.sessions()) send(player, envelope);
}

void World::after(Millis delay, Routes::Task task) {
  // The delay counts from the transaction's own moment, not from when the queue is run. The lambda
  // takes the game and the world's id, because this World lasts only for the transaction.
  afterCommit_.emplace_back(
      [&game = game_, id = info_.id, due = now_ + delay, task = std::move(task)] { game.schedule(id, due, task); });
}

Json World::load(int owner, std::string_view name) {
  // A record never written reads as an empty object, while unreadable text throws, so it isn't
  // taken for an empty record and overwritten.
  auto json = Json::parse(game_.database().read(info_.id, owner, name).value_or("{}"));
  if (!json) throw std::runtime_error("the saved record " + std::string(name) + " is damaged");
  return std::move(*json);
}

void World::save() {
  for (const auto& [key, record] : records_) {
    const std::string text = record.encode(record.value).text();
    // Both texts come from encoding the value, so a stored text that merely differs in form
    // doesn't cause a write.
    if (text != record.textWhenLoaded) game_.database().write(info_.id, key.first, key.second, text);
  }
}

}  // namespace server
