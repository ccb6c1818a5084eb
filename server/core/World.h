#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Content.h"
#include "server/core/Envelope.h"
#include "server/core/Routes.h"

namespace server {

class Game;

// A row of worlds.json.
struct WorldInfo {
  int id = 0;
  std::string name;
  std::string status;
  int statusId = 0;
  std::string start;  // the file under starts/ that new accounts begin from

  void fields(auto&& field) {
    field("id", id);
    field("name", name);
    field("status", status);
    field("statusId", statusId);
    field("start", start);
  }
};

// One world for the length of one transaction. Saved state is loaded on first use and written back, if it changed,
// at the end; only then do messages go out. No reference obtained here may be kept beyond that: keep ids.
class World {
 public:
  World(Game& game, const WorldInfo& info);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  const WorldInfo& info() const { return info_; }
  const Content& content() const;
  Millis now() const { return now_; }
  int today() const { return dayOf(now_); }
  // Both ends included.
  int random(int lowest, int highest);

  Player* findPlayer(int id);
  Player* findPlayerNamed(std::string_view nickname);
  std::vector<Player*> players();
  // Makes a player from a description; docs/server.md gives the format.
  Player& createPlayer(const Json& description);

  // State of the whole world: a struct with `fields` (Fields.h) and a unique `static constexpr auto kSavedAs`.
  template <class T>
  T& saved() {
    return savedOf<T>(kNobody);
  }

  // To everybody who is online.
  void broadcast(const Envelope& envelope);
  void broadcastToAllWorlds(const Envelope& envelope);

  template <class Event>
  void announce(const Event& event) {
    routes().announce(event);
  }

  // Runs the task as a transaction of its own. Timers are not saved: a deadline that must outlive the server belongs
  // in saved state, to be met on CatchUp or by Routes::every.
  void after(Millis delay, Routes::Task task);

 private:
  friend class Game;
  friend class Player;

  // The owner of the records that belong to the world as a whole.
  static constexpr int kNobody = 0;

  struct Record {
    std::any value;
    Json (*encode)(const std::any&) = nullptr;
    std::string textWhenLoaded;
  };

  template <class T>
  T& savedOf(int owner) {
    Record& record = records_[{owner, T::kSavedAs}];
    if (!record.value.has_value()) {
      record.value = fromJson<T>(load(owner, T::kSavedAs));
      record.encode = [](const std::any& value) { return toJson(std::any_cast<const T&>(value)); };
      record.textWhenLoaded = record.encode(record.value).text();
    }
    return std::any_cast<T&>(record.value);
  }

  const Routes& routes() const;
  Player& player(int id);
  Json load(int owner, std::string_view name);
  void send(int player, const Envelope& envelope);
  void save();

  Game& game_;
  const WorldInfo& info_;
  Millis now_;
  std::map<int, std::unique_ptr<Player>> players_;
  std::map<std::pair<int, std::string>, Record> records_;
  std::vector<std::function<void()>> afterCommit_;
};

}  // namespace server
