/*
 * Fills the home scene's map, either from the player's building records or with a sample base
 * among random scenery, and later trims or refreshes what stands on it. Buildings are found again
 * through their tags among the map's children, so the map itself is the only state. The
 * headquarters is the fixed point: guns are turned away from it and the flag hangs on it.
 */
#include "home/scene/HomeMap.h"

#include <map>

#include "base/BaseCodes.h"
#include "base/DefenceStates.h"
#include "base/MapDressing.h"
#include "base/MyBuilding.h"
#include "base/MyContinueTiledSprite.h"
#include "base/MyGameFactory.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/records/BuildingBean.h"
#include "data/rules/ProducerTable.h"
#include "data/rules/UnitDefinition.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/core/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Mathlib.h"
#include "framework/util/TQUtil.h"
#include "home/HomeTags.h"

namespace HomeMap {
namespace {

using namespace BuildingTag;

// Gives a gun a picture that faces outward, along the line from the headquarters to it. A gun
// without a working state, or without a frame for that direction, keeps the picture it has.
void turnAwayFrom(Point headquarters, MyBuilding& gun) {
  auto* working = gun.getState<TurnZHSNormalState>(BuildingStateId::kWorking);
  if (!working) return;
  const int direction = Mathlib::getEightDirection(headquarters, gun.getPositionByTiled());
  SpriteFrame* frame =
      SpriteFrameCache::getInstance()->find(working->getItemStr() + kDirectionSuffixes[direction] + ".png");
  if (!frame) return;
  Sprite* picture = Sprite::create(frame);
  picture->add(Sprite::create("position.png"), picture->getContentSize().center(), -1);
  // The state keeps the picture for later; it is shown now only if the gun is in that state, so
  // that an upgrading one does not change its look.
  working->setItem(picture);
  if (gun.getCurrentState() == working) gun.setNormalImage(picture);
}

// The open ranges on either side of the base in which a coordinate may lie.
struct Bands {
  // The limits themselves are excluded: {2, 25, 35} lets in 2.5 and 40 but not 2, 30 or 60.
  float from, to, resume, end = 60;
  bool allow(float at) const { return (from < at && at < to) || (resume < at && at < end); }
};

// A kind of scenery, how many pieces to try for, and where they may lie. Both coordinates must
// pass, so pieces fall only into the four corners that the bands form.
struct Scatter {
  int tag;
  int count;
  Bands x;
  Bands y;
};

constexpr Scatter kScenery[] = {
    {kSmallStone, 30, {2, 25, 35}, {2, 25, 35}},
    {kMediumStone, 10, {3, 25, 35}, {3, 25, 35}},
    {kLargeStone, 8, {4, 20, 40}, {4, 20, 30}},
    {kPineTree, 10, {4, 25, 35}, {4, 25, 35}},
    {kDamagedLiaisonCentre, 1, {20, 23, 37, 40}, {20, 25, 35, 40}},
};

float randomCoordinate(float side) {
  // An even side adds half a tile, an odd one does not: a draw of 17 gives 17.5 for a side of 2
  // and 17 for a side of 3.
  return static_cast<float>(Random::below(60)) + (static_cast<int>(side) % 2 == 0 ? 0.5F : 0);
}

// Places one piece by trial. It joins the map at a makeshift spot, then moves from draw to draw
// until one lies within the bands and touches nothing.
void scatterOne(MyMap* map, const Scatter& scatter) {
  constexpr int kTries = 20000;
  MyBuilding* piece = MyGameFactory::createBuildingByBean({.tag = scatter.tag, .x = 15, .y = 15});
  map->addChild(piece);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Point tile{randomCoordinate(piece->getFootprint().width), randomCoordinate(piece->getFootprint().height)};
    // The cheap test comes first, so the piece is moved and checked for collisions only where it
    // may lie.
    if (!scatter.x.allow(tile.x) || !scatter.y.allow(tile.y)) continue;
    piece->setPositionByTiled(tile);
    if (!map->collisionDetection(piece)) return piece->settle();
  }
  // No room was found, so the piece is dropped rather than left overlapping; fewer than count may
  // thus appear.
  piece->removeFromParent();
}

// How many of the kind may stay; nothing when there is no limit.
std::optional<int> allowance(int tag) {
  if (tag == kAmmunitionDepot || tag == kFreezeTower || tag == kAggrandizementTower) {
    const ServerBuilding* row = MyUtil::getServerBuilding(tag);
    // A missing row or a count of 0 or less means no limit.
    return row && row->limitCount > 0 ? std::optional(row->limitCount) : std::nullopt;
  }
  const Producer* producer = Producers::find(tag);
  // Tags that are no producers get 0 and so count as unlimited.
  const int limit = producer ? MyUtil::getResourceFactoryTotalLimitCount(tag) : 0;
  if (limit <= 0) return std::nullopt;
  // Of the producers that share the limit, the ordinary ones give way.
  return producer->ordinary ? MyUtil::getResourceFactoryCount(tag) : limit;
}

}  // namespace

MyMap* addTo(Node* scene) {
  MyMap* map = MyMap::create("map/ditu002.tmx");
  map->setOriPosition({});
  addSurroundings(map);
  scene->addChild(map, 0, HomeTag::kMap);
  map->centerView();
  return map;
}

void addBuildings(MyMap* map, const std::vector<BuildingBean>& records) {
  // The factory collects guns here. They are turned after the loop, because the headquarters may
  // come later in the records than they do.
  std::vector<Ref<MyBuilding>> guns;
  for (const BuildingBean& record : records) {
    MyBuilding* building = MyGameFactory::createBuildingByBean(record, &guns);
    if (!building) continue;
    if (record.tm > 0) {
      // An upgrade takes the place of a ruin, which would have enabled the building on healing.
      building->changeStateById(BuildingStateId::kUpgrading);
      // The change of state need not have taken effect, so the building is enabled only if it
      // really is upgrading.
      if (building->getCurrentState()->getId() == BuildingStateId::kUpgrading) building->setEnabled(true);
    }
    map->addChild(building);
    auto* wall = as<MyContinueTiledSprite>(building->getCurrentState()->getItem());
    // Done after addChild, and only if the building has a parent, as a wall's look depends on its
    // place on the map.
    if (wall && building->getParent()) wall->updateLoc(true);
  }
  if (auto* headquarters = map->getChildByTag<MyBuilding>(kHeadquarters)) {
    for (MyBuilding* gun : guns) turnAwayFrom(headquarters->getPositionByTiled(), *gun);
  }
}

void addDemonstrationBase(MyMap* map) {
  constexpr int kWorking = BuildingStateId::kWorking;
  MyBuilding* headquarters = MyGameFactory::createDemonstrationHeadquarters(1);
  headquarters->setPositionByTiled({28.5, 28.5});
  headquarters->changeStateById(kWorking);
  map->addChild(headquarters);
  addBuildings(map, {{.tag = kOilRefinery, .sid = kWorking, .x = 32, .y = 32, .arg0 = 200},
                     {.tag = kSteelMill, .sid = kWorking, .x = 32, .y = 29, .arg0 = 200},
                     {.tag = kBunker, .sid = kWorking, .x = 29.5, .y = 31.5}});
  // Scenery comes last, so that the collision test keeps it off the buildings.
  for (const Scatter& scatter : kScenery) {
    for (int n = 0; n < scatter.count; ++n) scatterOne(map, scatter);
  }
}

void playOpening(Node* scene, MyMap* map) {
  addOpeningClouds(scene);
  map->setScale(map->getMinScale());
  // From the smallest scale to 1 in 1.5 seconds, fast at first and then slowing.
  map->runAction(act::easeOut(TQScaleTo::create(1.5F, 1), 2));
}

void removeSurplus(MyMap* map) {
  std::map<int, int> seen;
  // Gathered first and removed afterwards, as removal would change the children being walked
  // through.
  std::vector<Ref<MyBuilding>> surplus;
  for (Node* child : map->getChildren()) {
    auto* building = as<MyBuilding>(child);
    const std::optional<int> allowed = building ? allowance(building->getTag()) : std::nullopt;
    // Counts by tag in child order: with 3 allowed, the first three stay and the fourth is
    // surplus. Kinds without a limit are not counted at all.
    if (allowed && ++seen[building->getTag()] > *allowed) surplus.emplace_back(building);
  }
  for (MyBuilding* building : surplus) building->removeResource();
}

void refreshFalg(MyMap* map) {
  const auto* headquarters = map->getChildByTag<MyBuilding>(kHeadquarters);
  Node* flag = headquarters ? headquarters->getNormalImage()->getChildByTag(BuildingNode::kFlag) : nullptr;
  if (!flag) return;
  // Without this, the old flag's endless animation would run on beside the new one.
  flag->stopAllActions();
  flag->runAction(
      act::repeatForever(Animate::create(TQUtil::initAction(MyGameInfo::getInstance()->nationalFlag, 0.3F))));
}

}  // namespace HomeMap
