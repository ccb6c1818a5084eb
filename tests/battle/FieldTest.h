#pragma once

#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "data/records/BuildingBean.h"
#include "tests/support/StageTest.h"

// A battle map with a fight under way and no scene around it, and the server's troop types.
class FieldTest : public StageTest, public BattleHost {
 protected:
  static constexpr int kRifleman = 11;
  static constexpr int kStuart = 12;
  static constexpr int kDiveBomber = 30;
  static constexpr int kRocket = 34;

  FieldTest();

  // Replaces the map with an empty one.
  void clearField();

  MyBattleBuilding* build(int tag, Point tile, int level = 1) { return build({.tag = tag, .level = level}, tile); }
  MyBattleBuilding* build(BuildingBean record, Point tile);
  static float lifeOf(const MyBattleBuilding* building);

  static UnitBean* typeOf(int cardId);
  // A type of 100 life and a tick of one second, with these members of its "stateArray".
  static UnitBean* typeWith(std::string_view states, int hitByMask = TargetKind::kAny);
  MyUnit* deploy(UnitBean* type, Point tile, int level = 1);
  // A troop that only stands there.
  Ref<MyUnit> dummy(Point tile, int hitByMask = TargetKind::kAny) { return deploy(typeWith("", hitByMask), tile); }

  Point onScreen(Point tile) const { return map->toWorld(map->transTiledToMap(tile)); }
  // What the tombstone on the tile holds; -1 without one.
  float buriedAt(Point tile) const;

  BattlePhase getPhase() const override { return phase; }
  void toVictory() override { ++victories; }
  void toSurrender() override {}
  void onStarEarned(int star) override { stars.push_back(star); }

  MyBattleMap* map = nullptr;
  BattlePhase phase = BattlePhase::Fighting;
  int victories = 0;
  std::vector<int> stars;
};

MATCHER_P2(IsNearTile, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return arg.distanceTo({x, y}) < 0.06F;
}
