/*
 * Turns the records of a base into a map of battle buildings, and that map back into records for
 * the report. build() places the buildings first; only then does it turn the guns, take the
 * vault's share out of the headquarters' stock and offer the buffs, because these steps need the
 * headquarters or the whole base on the map. reveal() puts the finished map into a scene. The
 * other functions look the buildings up on the map at each call, so they work on the base as it
 * stands at that moment.
 */
#include "battle/Battlefield.h"

#include "base/BaseCodes.h"
#include "base/MapDressing.h"
#include "base/MyContinueTiledSprite.h"
#include "base/MyGameFactory.h"
#include "battle/BuffStates.h"
#include "battle/DefendStates.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "battle/ResourceStates.h"
#include "data/BattleReport.h"
#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"

namespace Battlefield {
namespace {

constexpr float kVaultShare = 0.3F;
constexpr int kCloudZ = 9999;

using Buildings = std::vector<Ref<MyBattleBuilding>>;

void turnGuns(const Buildings& guns, MyBattleBuilding& headquarters, BattleMode mode) {
  for (const MyBattleBuilding* gun : guns) {
    auto* turret = gun->getState<TurnZHSDefendState>(BuildingStateId::kWorking);
    // A gun whose working state is of another kind has no facing to set here.
    if (!turret) continue;
    if (mode == BattleMode::HiddenWar) {
      turret->face(Random::below(7));
    } else {
      turret->faceAwayFrom(headquarters.getPositionByTiled());
    }
  }
}

void hideInVault(const MyBattleBuilding& headquarters, float amount) {
  auto* stock = headquarters.getState<ResourceOnlyBeRobberState>(BuildingStateId::kWorking);
  if (!stock) return;
  // Oil and iron each lose the full amount and stop at zero: with 200 oil, 900 iron and an amount
  // of 300, the stock keeps 0 and 600.
  stock->setOil(std::max(stock->getOil() - amount, 0.F));
  stock->setIron(std::max(stock->getIron() - amount, 0.F));
}

// Pairs each admitted source with the buildings in the map's list, itself included, and leaves the
// effect to offerTo().
void applyBuffs(const MyBattleMap& map, Rules::Buffs buffs) {
  if (buffs == Rules::Buffs::None) return;
  const bool all = buffs == Rules::Buffs::All;
  for (const MyBattleBuilding* source : map.getBuildings()) {
    auto* buff = source->getState<BuffState>(BuildingStateId::kWorking);
    if (!buff || (!all && source->getTag() != BuildingTag::kAmmunitionDepot)) continue;
    for (MyBattleBuilding* building : map.getBuildings()) {
      if (all || building->getTag() != BuildingTag::kGoldBunker) buff->offerTo(*building);
    }
  }
}

// The ruins and the tombstones too.
Buildings allBuildings(const MyBattleMap& map) {
  // A list of its own, with references, so that callers do not walk the map's children while they
  // change the buildings.
  Buildings buildings;
  for (Node* child : map.getChildren()) {
    if (auto* building = as<MyBattleBuilding>(child)) buildings.emplace_back(building);
  }
  return buildings;
}

BuildingBean toRecord(MyBattleBuilding& building) {
  const Point tile = building.getPositionByTiled();
  BuildingBean record{.id = building.getId(),
                      .tag = building.getTag(),
                      .level = building.getLevel(),
                      .x = tile.x,
                      .y = tile.y,
                      .st = building.getUpdateStartTime()};
  MyBattleState* state = building.getCurrentState();
  // A ruin is recorded by the state in which it fell, with life 0. Its arg0 comes from the working
  // state, or is -1 if the building has none.
  if (const auto* ruin = as<BattleRuinState>(state)) {
    const MyBattleState* working = building.getState(BuildingStateId::kWorking);
    record.sid = ruin->getLastStateId();
    record.arg0 = working ? working->getArg0() : -1;
    record.life = 0;
  } else {
    record.sid = state->getId();
    record.arg0 = state->getArg0();
    const auto* standing = as<BeAttackState>(state);
    // Life is written as a percentage: 300 of 400 becomes 75. Without a positive maximum the
    // record keeps its default, which also avoids a division by zero.
    if (standing && standing->getMaxLife() > 0) record.life = standing->getLife() / standing->getMaxLife() * 100;
  }
  if (const StationArmy* garrison = building.getStationArmy()) record.stationArmy = *garrison;
  return record;
}

}  // namespace

MyBattleMap* build(std::span<const BuildingBean> records, const Rules& rules) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  // Cleared before the first building is made, so that no loot is carried over from an earlier
  // battle.
  player.robberOil = player.robberIron = player.deltaOil = player.deltaIron = 0;

  MyBattleMap* map = MyBattleMap::create();
  map->setOriPosition({});
  addSurroundings(map);

  const auto create = rules.mode == BattleMode::HiddenWar ? MyGameFactory::createBattleBuildingByBeanHide
                                                          : MyGameFactory::createBattleBuildingByBean;
  Buildings guns;
  float vaultShare = 0;
  for (const BuildingBean& record : records) {
    if (record.tag == -1) logDebug("日扯");
    MyBattleBuilding* building = create(record, rules.trophyRate, &guns, false);
    // The factory can return null. Such a record adds no area, and if it is a vault it protects
    // nothing.
    if (!building) continue;
    // What the fight ignores, as the vault, is never needed for the whole of the destruction.
    if (rules.starred && building->isAlive()) {
      // Counted in tiles: a 3 by 4 building adds 12.
      map->addTotalArea(building->getFootprint().width * building->getFootprint().height);
    }
    map->addChild(building);
    auto* wall = as<MyContinueTiledSprite>(building->getCurrentState()->getItem());
    // Comes after addChild(), as the picture's building needs its place on the map; the check
    // passes over a building that has no parent.
    if (wall && building->getParent()) wall->updateLoc(true);
    // An arg0 of 1000 gives 300, to be taken from the oil and from the iron. If there are several
    // vaults, the last one sets the amount.
    if (record.tag == BuildingTag::kVault) vaultShare = kVaultShare * record.arg0;
  }
  if (rules.outlined) map->displayCostMap();

  // A base without headquarters also goes without buffs, and its guns keep the facing they were
  // made with.
  if (MyBattleBuilding* headquarters = findHeadquarters(*map)) {
    turnGuns(guns, *headquarters, rules.mode);
    if (rules.vaultProtects) hideInVault(*headquarters, vaultShare);
    applyBuffs(*map, rules.buffs);
  }
  return map;
}

void reveal(Node& scene, MyBattleMap& map) {
  map.centerView();
  scene.addChild(&map, 0, kMapTag);
  // They keep over the display, which is added later.
  addOpeningClouds(scene.add(Node::create(), {}, kCloudZ));
  // The map has to be at its smallest scale before the action starts, which then brings it to 1
  // within 1.5 seconds.
  map.setScale(map.getMinScale());
  map.runAction(act::easeOut(TQScaleTo::create(1.5F, 1), 2));
}

MyBattleBuilding* findHeadquarters(const MyBattleMap& map) {
  // Troops are tagged with their card id, which may be the same number.
  for (Node* child : map.getChildren()) {
    if (child->getTag() != BuildingTag::kHeadquarters) continue;
    if (auto* building = as<MyBattleBuilding>(child)) return building;
  }
  return nullptr;
}

void showShield(const MyBattleMap& map, std::string_view timeLeft) {
  MyBattleBuilding* headquarters = findHeadquarters(map);
  if (!headquarters) return;
  // Over the target marks, which point the headquarters out until the fight begins.
  constexpr int z = MyBattleBuilding::kOverPictureZ;
  headquarters->add(Label::create(timeLeft, 30, {246, 255, 0}), {25, 120}, z);
  headquarters->add(Sprite::create("shieldIcon.png"), {-100, 120}, z);
}

void removeTargetMarks(MyBattleBuilding& headquarters) {
  // The marks are children of the picture and not of the building, so they are looked for on the
  // picture now on show.
  Sprite* picture = headquarters.getCurrentState()->getItem();
  if (!picture) return;
  picture->removeChildByTag(BuildingNode::kGuideArrow);
  picture->removeChildByTag(BuildingNode::kAimMarker);
}

void showNames(const MyBattleMap& map, bool withMines) {
  for (MyBattleBuilding* building : allBuildings(map)) {
    if (withMines || building->getTag() != BuildingTag::kMine) building->displaySummary();
  }
}

void dismissNames(const MyBattleMap& map) {
  // Mines are not left out here, so this undoes showNames() with or without them.
  for (MyBattleBuilding* building : allBuildings(map)) building->dismissSummary();
}

void freeze(MyBattleMap& map) {
  map.setTouchEnabled(false);
  map.pauseSchedulerAndActions();
}

std::string pack(const MyBattleMap& map) {
  std::vector<BuildingBean> records;
  // Includes the fallen buildings, so the report can tell what was destroyed.
  for (MyBattleBuilding* building : allBuildings(map)) records.push_back(toRecord(*building));
  return MyJsonUtil::packAllBattleBuilding(records);
}

}  // namespace Battlefield
