#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/BuildingKind.h"
#include "data/records/BuildingBean.h"

class MyBattleMap;
class Node;

// Lays a base out for a battle, and reads it back for the report.
namespace Battlefield {

inline constexpr int kMapTag = 14;

// What differs between the kinds of battle.
struct Rules {
  enum class Buffs {
    All,
    DepotsOnly,  // and those leave gold bunkers out
    None,
  };

  float trophyRate = 0.5F;
  // In the hidden war the guns face at random, so as not to give the headquarters away.
  BattleMode mode = BattleMode::Ordinary;
  Buffs buffs = Buffs::All;
  bool vaultProtects = true;
  // Where troops may land, outlined on the map. A base that only the computer attacks has none.
  bool outlined = true;
  // Its fall earns stars. Not for a base that is only watched.
  bool starred = true;
};

// A framed map with the buildings on it. Their loot becomes the player state's robberOil and robberIron.
MyBattleMap* build(std::span<const BuildingBean> records, const Rules& rules);
// Adds the map to the scene, where it zooms in from behind parting clouds.
void reveal(Node& scene, MyBattleMap& map);

// Null when the base has none.
MyBattleBuilding* findHeadquarters(const MyBattleMap& map);
// The defender's remaining protection, over the headquarters.
void showShield(const MyBattleMap& map, std::string_view timeLeft);
// The arrow and the marker that point the headquarters out while the player scouts.
void removeTargetMarks(MyBattleBuilding& headquarters);
void showNames(const MyBattleMap& map, bool withMines = false);
void dismissNames(const MyBattleMap& map);
// No more touches, and all on the map stands still.
void freeze(MyBattleMap& map);

// The base as it stands now, for a "buildingStyle".
std::string pack(const MyBattleMap& map);

}  // namespace Battlefield
