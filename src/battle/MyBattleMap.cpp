/*
 * Runs the battlefield from touch to tombstone. A touch passes through began, moved and ended;
 * while tapping_ holds, its end goes to deployAt, where the current button supplies a troop and
 * addUnit sends it into the fight. Buildings come in through addChild and adopt, which enters them
 * in the lists, the deploy zone and the occupancy grid together. A dead troop returns through
 * addGhost, which searches that same grid for a place for its oil.
 */
#include "battle/MyBattleMap.h"

#include "base/MyGameFactory.h"
#include "base/TombstoneStates.h"
#include "battle/DestructionStars.h"
#include "battle/HealthBars.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyDeployButton.h"
#include "battle/MyUnit.h"
#include "battle/field/DeployZone.h"
#include "battle/troops/Bullets.h"
#include "data/records/BuildingBean.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "framework/util/Mathlib.h"
#include "framework/util/TQUtil.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace {

constexpr float kSoundPeriod = 0.5F;
// How many tiles beyond the map's edge a troop may land.
constexpr float kDeployMargin = 2;
constexpr int kFurthestTombstone = 30;

bool addToTombstone(const MyBattleBuilding* building, int amount) {
  auto* grave = building ? as<GarbageCollectionState>(building->getCurrentState()) : nullptr;
  if (grave) grave->addResource(amount);
  return grave;
}

bool isOnGrid(Point tile) { return OccupancyGrid::kTiles.contains(static_cast<int>(tile.x), static_cast<int>(tile.y)); }

}  // namespace

MyBattleMap* MyBattleMap::create(std::string_view file) {
  auto* map = make<MyBattleMap>();
  if (!map->loadTmx(file)) return nullptr;
  TQUtil::loadResourceUtilSucc("map", "battleFront.plist", "battleFront.png");
  GarbageResourceCollection::getInstance()->addGarbage("map/battleFront.plist", "map/battleFront.png");
  // The constructor does not make the zone, yet adopt and getCostAt use it unchecked, so a usable
  // map comes from here.
  map->deployZone_ = map->add(make<DeployZone>(*map), {});
  map->healthBars_ = map->add(make<HealthBars>(), {}, BattleZ::kHealthBars);
  return map;
}

MyBattleMap& MyBattleMap::of(const MyBattleBuilding& building) {
  return dynamic_cast<MyBattleMap&>(*building.getParent());
}

MyBattleMap::MyBattleMap() {
  schedule("sounds", kSoundPeriod, [this] { sounds_.clear(); });
}

MyBattleMap::~MyBattleMap() = default;

HealthBars& MyBattleMap::getHealthBars() const { return *healthBars_; }

void MyBattleMap::visit(DrawList& list, const DrawState& inherited) {
  // Named, so that it lives until the walk over the children has ended; an unnamed temporary would
  // be gone before the walk began.
  const HealthBars::Gathering gathering(healthBars_);
  TQScrollTMXTileMap::visit(list, inherited);
}

// Buildings

void MyBattleMap::addChild(Node* child) {
  if (auto* building = as<MyBattleBuilding>(child)) {
    adopt(*building);
  } else {
    TQScrollTMXTileMap::addChild(child);
  }
}

void MyBattleMap::adopt(MyBattleBuilding& building) {
  building.setMap(this);
  building.setPositionByTiled(building.hasTile() ? building.getTile() : transMapToTiled(building.getPosition()));
  const Point tile = building.getTile();
  const bool tombstone = building.getTag() == BuildingTag::kTombstone;
  // A building refused here keeps its new map and position but gets no parent, list entry or grid
  // tiles. Tombstones skip the test, so one raised at the {-1, -1} of freeTileNear is still
  // adopted.
  if (!tombstone && !checkRectTiledBound(tile, building.getFootprint())) return;

  addChild(&building, MapZ::at(building.getPosition()));
  if (building.isAlive()) {
    buildings_.emplace_back(&building);
    deployZone_->guard(TileArea::around(tile, building.getCostArea()));
  }
  if (tombstone) lastTombstone_ = &building;
  occupants_.emplace_back(&building);
  occupancy_.occupy(TileArea::around(tile, building.getFootprint()), &building);
  // Last, so that the state starts with the parent, the lists and the grid in place;
  // MyBattleMap::of already works by then.
  building.getCurrentState()->doStart();
}

void MyBattleMap::displayCostMap() { deployZone_->showOutline(); }

int MyBattleMap::getCostAt(Point tile) const {
  const Point rounded = tile + Point{0.5, 0.5};
  const Size size = getMapSize();
  // Tested before the casts, which would turn -0.1 into 0. A tile.x of -0.4 becomes 0.1 and counts
  // as column 0, while -0.6 becomes -0.1 and gives -1.
  if (rounded.x < 0 || rounded.y < 0 || rounded.x >= size.width || rounded.y >= size.height) return -1;
  return deployZone_->getCost(static_cast<int>(rounded.x), static_cast<int>(rounded.y));
}

void MyBattleMap::toVictory() {
  if (host_) host_->toVictory();
}

void MyBattleMap::disposeBuildingReduceCostMap(Point tile, Size costArea) {
  deployZone_->unguard(TileArea::around(tile, costArea));
}

void MyBattleMap::addDestroyArea(float area) {
  const float before = std::exchange(destroyedArea_, destroyedArea_ + area);
  for (int star = 0; star < std::ssize(DestructionStars::kShares); ++star) {
    const auto threshold = static_cast<float>(totalArea_ * DestructionStars::kShares[star]);
    // A star is due when one call carries the sum across its threshold. With a total of 1000 and a
    // share of 0.5 the threshold is 500: going from 480 to 510 earns the star, and the next call
    // starts at 510 and skips it. One large area can cross several thresholds.
    if (before >= threshold || destroyedArea_ < threshold) continue;
    if (auto* scene = findAncestor<Scene>()) DestructionStars::showStar(*scene, star);
    if (host_) host_->onStarEarned(star);
  }
}

void MyBattleMap::removeBuilding(MyBattleBuilding* building) {
  std::erase(buildings_, building);
  occupancy_.noteFallen();
}

MyBattleBuilding* MyBattleMap::getBuildingAt(Point tile) const {
  return occupancy_.at(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

// Troops

void MyBattleMap::addUnit(MyUnit* troop, Point deployTile, int z) {
  addChild(troop, z);
  troop->enter(*this, deployTile);
}

// Tries the death tile, then the deploy tile, then the last tombstone wherever it stands, and
// raises a new one when none of these takes the amount. A troop that died off the grid goes
// straight to the last tombstone.
void MyBattleMap::addGhost(Point deployTile, Point deathTile, int amount) {
  const bool diedOnGrid = isOnGrid(deathTile);
  if (diedOnGrid && (leaveOn(deathTile, amount) || leaveOn(deployTile, amount))) return;
  if (!addToTombstone(lastTombstone_, amount))
    raiseTombstone(freeTileNear(diedOnGrid ? deployTile : deathTile), amount);
}

bool MyBattleMap::leaveOn(Point tile, int amount) {
  if (!isOnGrid(tile)) return false;
  if (const MyBattleBuilding* occupant = getBuildingAt(tile)) {
    return addToTombstone(occupant, amount);
  }
  raiseTombstone(tile, amount);
  return true;
}

void MyBattleMap::raiseTombstone(Point tile, int amount) {
  const BuildingBean record{.tag = BuildingTag::kTombstone,
                            .sid = BuildingStateId::kTombstone,
                            .x = tile.x,
                            .y = tile.y,
                            .arg0 = static_cast<float>(amount)};
  adopt(*MyGameFactory::createBattleBuildingByBean(record, 0));
}

// Searches outwards along the two axes, without diagonals or the tile itself: from {5, 5} it tries
// {6, 5}, {4, 5}, {5, 6} and {5, 4}, then the same at distance 2. Gives {-1, -1} when it finds
// nothing.
Point MyBattleMap::freeTileNear(Point tile) const {
  for (int away = 1; away <= kFurthestTombstone; ++away) {
    for (const Point offset : {Point{away, 0}, Point{-away, 0}, Point{0, away}, Point{0, -away}}) {
      const Point near = tile + offset;
      if (isOnGrid(near) && !getBuildingAt(near)) return near;
    }
  }
  return {-1, -1};
}

BulletLayer& MyBattleMap::getBulletLayer(int z) {
  for (BulletLayer* layer : bulletLayers_) {
    if (layer->getZOrder() == z && layer->getParent() == this) return *layer;
  }
  std::erase_if(bulletLayers_, [this](BulletLayer* layer) { return layer->getParent() != this; });
  return *bulletLayers_.emplace_back(add(BulletLayer::create(*this), {}, z));
}

void MyBattleMap::playUnitEffect(std::string_view name, int weight) { sounds_.play(name, weight); }

// Input

void MyBattleMap::setCurrentDeployButton(MyDeployButton* button) {
  if (button_) button_->mapTouchCancel();
  button_ = button;
}

bool MyBattleMap::myTouchBegan(const Touch& touch) {
  tapping_ = true;
  if (button_ && acceptsDeploys() && button_->mapTouchBean(toLocal(touch.location), *this)) return true;
  return TQScrollTMXTileMap::myTouchBegan(touch);
}

void MyBattleMap::myTouchMoved(const Touch& touch) {
  // A button that claims the move skips both the slack test and the panning, so its touch may
  // travel past kTapSlack and still deploy on release.
  if (tapping_ && button_ && button_->mapTouchMove(toLocal(touch.location), *this, touch.delta().length())) return;
  if (touch.start.distanceTo(touch.location) > kTapSlack) endTap();
  TQScrollTMXTileMap::myTouchMoved(touch);
}

void MyBattleMap::myTouchEnded(const Touch& touch) {
  // Must come before endTap, which clears tapping_ and cancels the button. deployAt uses host_
  // unchecked and relies on acceptsDeploys here.
  if (tapping_ && button_ && acceptsDeploys()) deployAt(toLocal(touch.location));
  endTap();
  TQScrollTMXTileMap::myTouchEnded(touch);
}

void MyBattleMap::multiTouchesCancel() { endTap(); }

// Runs again on each further move beyond the slack, so mapTouchCancel must bear repeated calls.
void MyBattleMap::endTap() {
  tapping_ = false;
  if (button_) button_->mapTouchCancel();
}

void MyBattleMap::deployAt(Point point) {
  const Point tile = transMapToTiled(point);
  // With a map 40 tiles wide, tile.x may run from about -2.5 to 41.5. Null from the button is an
  // ordinary answer below, as when the tile is out of reach or the oil too low.
  const bool inReach = Mathlib::inBound(tile.x + 0.5F, getMapSize().width + kDeployMargin, -kDeployMargin) &&
                       Mathlib::inBound(tile.y + 0.5F, getMapSize().height + kDeployMargin, -kDeployMargin);
  // The scene may pick another button meanwhile.
  const Ref<MyDeployButton> button = button_;
  MyUnit* troop = button->mapTouchEnd(point, *this, getCostAt(tile), inReach);
  if (!troop) {
    logDebug("unit is NULL !!!!!");
    return;
  }
  addUnit(troop, tile);
  host_->onTroopDeployed(*button);
}

void MyBattleMap::onEnter() {
  TQScrollTMXTileMap::onEnter();
  KeyDispatcher::getInstance()->add(this);
}

void MyBattleMap::onExit() {
  KeyDispatcher::getInstance()->remove(this);
  TQScrollTMXTileMap::onExit();
}

void MyBattleMap::onBackKey() {
  logDebug("keyBackClicked");
  if (host_) host_->toSurrender();
}

void MyBattleMap::onMenuKey() { logDebug("keyMenuClicked"); }
