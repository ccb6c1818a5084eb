#pragma once

#include <vector>

#include "data/rules/BuildingCatalogue.h"
#include "server/core/Player.h"

namespace server {

// One placed building. Its place is the tile at its centre, so an even side lies on a half.
struct Building {
  int id = 0;
  int tag = 0;
  int sid = BuildingStateId::kWorking;
  int level = 1;
  float x = 0;
  float y = 0;
  float arg0 = 0;  // what a producer has in store
  float life = 100;

  void fields(auto&& field) {
    field("id", id);
    field("tag", tag);
    field("sid", sid);
    field("level", level);
    field("x", x);
    field("y", y);
    field("arg0", arg0);
    field("life", life);
  }
};

struct Base {
  static constexpr auto kSavedAs = "base";
  static constexpr int kSide = 60;  // tiles

  std::vector<Building> buildings;
  int nextId = 1;
  Millis producedUntil = 0;  // its stores hold what they made until then; it moves on in whole seconds

  Building* find(int id);
  Building* findKind(int tag);
  int count(int tag) const;
  // Keeps the building's id, or gives it the next one if it has none.
  Building& add(Building building);
  void remove(int id);
  // Whether the building would lie on the map and clear of every other.
  bool hasRoomFor(const Building& building, const BuildingCatalogue& catalogue) const;

  void fields(auto&& field) {
    field("buildings", buildings);
    field("nextId", nextId);
    field("producedUntil", producedUntil);
  }
};

// A building's record is about to go to a client: add what a feature keeps about it ("tm", "st", "stationArmy").
struct BuildingShown {
  Player& owner;
  const Building& building;
  Json& record;
};

// A building is about to leave its owner's base: give back what a feature keeps in it.
struct BuildingRemoved {
  Player& owner;
  const Building& building;
};

// The player's base as of the moment the player acted (Player::actedAt): its producers have produced, and CatchUp has
// been announced.
Base& currentBase(Player& player);
// Fills the store of every working producer.
void fillProducers(Player& player);

// That base as the "buildingStyle" of a reply. Its stores are settled up to producedUntil: send that as "lastTime".
std::string buildingStyleOf(Player& player);

}  // namespace server
