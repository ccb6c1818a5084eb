/*
 * Sets up the battlefield that the battle tests share: unit types and pictures are loaded first,
 * then an empty map is put into the scene with the fixture as its host. The helpers place
 * buildings and troops by tile and read back life or buried oil.
 */
#include "tests/battle/FieldTest.h"

#include <fstream>
#include <sstream>

#include "base/MyGameFactory.h"
#include "data/MyGameInfo.h"
#include "data/replies/BuildingReplies.h"
#include "data/replies/UnitReplies.h"
#include "engine/core/Format.h"
#include "net/wire/DataCompressionUtil.h"
#include "shell/transition/SheetGroups.h"
#include "tests/support/Paths.h"

FieldTest::FieldTest() {
  MyJsonUtil::loadBuiltInCatalogue();
  std::stringstream units;
  // The parser takes its input packed, so the plain JSON is packed here first.
  units << std::ifstream(sourceDir() + "/server/data/units.json").rdbuf();
  MyJsonUtil::parseUnitBeans(DataCompressionUtil::pack(units.str()));

  loadCommonSheets();
  loadSheets(SheetGroups::kNewbieBattle);
  clearField();
}

// The scene holds the map. Pointers to buildings on the previous map must not be used after this
// call.
void FieldTest::clearField() {
  if (map) map->removeFromParent();
  map = MyBattleMap::create();
  map->setHost(this);
  map->centerView();
  scene->addChild(map);
}

MyBattleBuilding* FieldTest::build(BuildingBean record, Point tile) {
  record.sid = BuildingStateId::kWorking;
  record.x = tile.x;
  record.y = tile.y;
  MyBattleBuilding* building = MyGameFactory::createBattleBuildingByBean(record, 1);
  map->addChild(building);
  return building;
}

float FieldTest::lifeOf(const MyBattleBuilding* building) {
  return building->getState<BeAttackState>(BuildingStateId::kWorking)->getLife();
}

// The card must be one of the loaded types, as the result is used without a check.
UnitBean* FieldTest::typeOf(int cardId) {
  UnitBean* type = MyGameInfo::getInstance()->findUnitBean(cardId);
  type->loadBattleTexture();
  return type;
}

// The states go between the braces as they are, so an empty string gives a type with no states.
UnitBean* FieldTest::typeWith(std::string_view states, int hitByMask) {
  return MyJsonUtil::parseUnitBean(strf(R"({"cid": 1, "bh": 100, "bac": %d, "stateArray": {%s}})", hitByMask, states));
}

MyUnit* FieldTest::deploy(UnitBean* type, Point tile, int level) {
  MyUnit* troop = MyUnit::createObj(type, level);
  troop->setPosition(map->transTiledToMap(tile));
  map->addUnit(troop, tile);
  return troop;
}

// An empty tile and any other building both give -1, which keeps them apart from a tombstone
// holding 0.
float FieldTest::buriedAt(Point tile) const {
  const MyBattleBuilding* building = map->getBuildingAt(tile);
  return building && building->getTag() == BuildingTag::kTombstone ? building->getCurrentState()->getArg0() : -1;
}
