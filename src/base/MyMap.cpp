/*
 * Keeps the home map's items and the marks around a building that is being moved or placed. Tiled
 * items come in through adopt, which places them, checks the map's bounds and lists them; that
 * list then serves the overlap tests, the hiding of labels and the putting down.
 * collisionDetection leaves its result in blocked_, and getTip reads it to show the green or the
 * red squares that initTip has laid, so the test has to come first.
 */
#include "base/MyMap.h"

#include <algorithm>

#include "base/BaseCodes.h"
#include "base/BaseHost.h"
#include "base/MyBuilding.h"
#include "data/rules/Codes.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/util/Mathlib.h"

namespace {

constexpr float kArrowFadeSeconds = 0.15F;
// In tiles: what shows of a tip around the building that stands on it.
constexpr float kTipRim = 0.3F;

struct Arrow {
  const char* picture;
  Point direction;  // in tiles
};

constexpr std::array<Arrow, 4> kArrows{
    {{"tiparrowl.png", {-1, 0}}, {"tiparrowr.png", {1, 0}}, {"tiparrowu.png", {0, -1}}, {"tiparrowd.png", {0, 1}}}};

// Footprints that only touch do not overlap.
bool overlaps(MyTiledMenuItem& item, Point tile, Size footprint) {
  // Positions are centres, so they are compared with half the summed sides. A 3x3 item at (5, 5)
  // and a 2x2 one at (7.5, 5) are 2.5 apart, which is not less than (3 + 2) / 2, so they only
  // touch.
  const Point apart = item.getPositionByTiled() - tile;
  return std::abs(apart.x) < (item.getFootprint().width + footprint.width) / 2 &&
         std::abs(apart.y) < (item.getFootprint().height + footprint.height) / 2;
}

// The centre of a footprint with an even side lies between two tiles.
float centringOffset(float side) { return static_cast<int>(side) % 2 == 0 ? 0.5F : 0; }

}  // namespace

MyMap* MyMap::create(std::string_view file) {
  auto* map = make<MyMap>();
  if (!map->loadTmx(file)) return nullptr;
  map->loadTip();
  return map;
}

// Says whether the item may become a child. An item that was given its tile before it had this map
// is put there again now that the map is known. A refused one is neither listed nor started.
bool MyMap::adopt(MyTiledMenuItem& item, bool anywhere) {
  item.setMap(this);
  if (item.hasTile()) item.setPositionByTiled(item.getPositionByTiled());
  if (!checkRectTiledBound(item.getPositionByTiled(), item.getFootprint())) {
    logDebug("child out of bound");
    if (!anywhere) return false;
  }
  items_.emplace_back(&item);
  // The state starts before the building is a child of the map, so doStart cannot count on a
  // parent yet.
  if (auto* building = as<MyBuilding>(&item)) building->getCurrentState()->doStart();
  return true;
}

void MyMap::addChild(Node* child) {
  auto* item = as<MyTiledMenuItem>(child);
  if (!item) return Node::addChild(child);
  // The depth is read after adopt, which may have changed the position.
  if (adopt(*item, item->getTag() == BuildingTag::kTombstone)) Node::addChild(item, MapZ::at(item->getPosition()));
}

void MyMap::addChild(Node* child, int z) {
  auto* item = as<MyTiledMenuItem>(child);
  // Here build mode and not the tag lets an item lie off the map, so startPlacing has to switch
  // the mode on before it adds its building.
  if (!item || adopt(*item, buildMode_)) Node::addChild(child, z);
}

void MyMap::removeChild(Node* child, bool cleanup) {
  // Removal may drop the last other reference, and the pointer is still compared below.
  const Ref<Node> alive = child;
  Node::removeChild(child, cleanup);
  std::erase_if(items_, [child](const Node* item) { return item == child; });
  if (child == buildItem_.get()) buildItem_.reset();
  if (child == selected_.get()) selected_.reset();
}

std::vector<Ref<MyBuilding>> MyMap::getBuildings() const {
  std::vector<Ref<MyBuilding>> buildings;
  for (MyTiledMenuItem* item : items_) {
    if (auto* building = as<MyBuilding>(item)) buildings.emplace_back(building);
  }
  return buildings;
}

void MyMap::setBuild(bool building, MyTiledMenuItem* item) {
  // A call that does not flip the mode only replaces the build item; without an item it clears it.
  const bool changes = std::exchange(buildMode_, building) != building;
  buildItem_ = item;
  if (!changes) return;
  for (MyTiledMenuItem* other : items_) {
    if (other != item) showMarks(*other, !building);
  }
  // The map's touch priority depends on the mode, so it has to register anew.
  if (isRunning()) registerWithTouchDispatcher();
}

// While a building is being placed, the labels and buttons of the others step aside: nothing but the placing answers
// a touch then, and they would stand on the new building's own.
void MyMap::showMarks(MyTiledMenuItem& item, bool shown) {
  for (const int tag : {BuildingNode::kName, BuildingNode::kLevel, BuildingNode::kButtonRow}) {
    if (Node* mark = item.getChildByTag(tag)) mark->setVisible(shown);
  }
}

void MyMap::startPlacing(MyBuilding* building) {
  // Comes before setBuild, because the dispearTip at its end does nothing in build mode.
  cancelAllBuilding();
  setBuild(true, building);
  const Size footprint = building->getFootprint();
  // With tile (10, 10) nearest the middle of the window, a 2x3 footprint is centred on (10.5, 10).
  building->setPositionByTiled(Mathlib::roundPoint(tileAt(winCenter())) +
                               Point{centringOffset(footprint.width), centringOffset(footprint.height)});
  addChild(building, MapZ::kLifted);
  building->savePosition();
  building->setActive(true);
  markFootprint(building);
  building->showCurrentTransition();
}

void MyMap::stopPlacing() {
  // Build mode ends first, or dispearTip would return at once and leave the squares standing.
  setBuild(false);
  dispearTip();
  dispearArrowTip();
  selected_.reset();
}

void MyMap::markFootprint(MyTiledMenuItem* item) {
  moveArrowTip(item->getPositionByTiled(), item->getFootprint());
  initTip(item->getPosition(), item->getFootprint());
  collisionDetection(item);
  getTip();
}

bool MyMap::collisionDetection(MyTiledMenuItem* item) {
  // No item counts as blocked, so the form without an argument gives true when there is no build
  // item.
  blocked_ = !item || !checkRectTiledBound(item->getPositionByTiled(), item->getFootprint()) ||
             std::ranges::any_of(items_, [item](MyTiledMenuItem* other) {
               return other != item && overlaps(*other, item->getPositionByTiled(), item->getFootprint());
             });
  return blocked_;
}

bool MyMap::collisionDetectionSpecial(Point tile, Size footprint) const {
  return std::ranges::any_of(items_, [&](MyTiledMenuItem* item) {
    return !BuildingTag::isScenery(item->getTag()) && overlaps(*item, tile, footprint);
  });
}

bool MyMap::cancelAllBuilding() {
  bool changed = false;
  for (MyBuilding* building : getBuildings()) {
    // The build item is tested even when it is not active. A blocked building goes back first and,
    // if it is still active, is then put down there.
    if ((building->isActive() || building == buildItem_.get()) && collisionDetection(building)) {
      building->toReLoc();
      changed = true;
    }
    if (building->isActive()) {
      building->putDown();
      changed = true;
    }
  }
  dispearArrowTip();
  dispearTip();
  return changed;
}

void MyMap::displayAllSummary() {
  for (MyBuilding* building : getBuildings()) {
    if (building->getFootprint().width > 1) building->displaySummary();
  }
}

void MyMap::loadTip() {
  for (Ref<Node>* tip : {&greenTip_, &redTip_}) {
    *tip = add(Node::create(), {}, MapZ::kTips);
    (*tip)->setVisible(false);
  }
  // Most buildings cover their whole footprint, and the warning must not be missed.
  redTip_->setZOrder(MapZ::kLifted + 1);
  for (size_t i = 0; i < kArrows.size(); ++i) {
    arrows_[i] = add(Sprite::create(kArrows[i].picture), {}, MapZ::kTips);
    // The arrows are hidden by opacity, since they fade in and out; the tips are switched by
    // visibility.
    arrows_[i]->setOpacity(0);
  }
}

void MyMap::initTip(Point position, Size footprint) {
  // The footprint is paved with the largest squares that fit it.
  const int width = static_cast<int>(footprint.width);
  const int height = static_cast<int>(footprint.height);
  // A 4x2 footprint has a side of 2 and so two squares, centred one tile to either side of the
  // middle.
  const int side = std::max(Mathlib::getGcd(width, height), 1);
  const Point centre = transMapToTiled(position);
  const Point firstSquare = centre + Point{side - width, side - height} / 2;

  for (const auto& [tip, picture] : {std::pair{greenTip_, "greenTip.png"}, std::pair{redTip_, "redTip.png"}}) {
    tip->removeAllChildren();
    tip->setPosition(position);
    for (int x = 0; x < width; x += side) {
      for (int y = 0; y < height; y += side) {
        // Squares are placed relative to the tip, hence the subtraction. A 3x3 footprint gets one
        // at scale 3.3, and a 4x2 one gets two at scale 2, without the rim.
        tip->add(Sprite::create(picture), transTiledToMap(firstSquare + Point{x, y}) - position)
            ->setScale(static_cast<float>(side) + (width == height ? kTipRim : 0));
      }
    }
  }
}

Node* MyMap::getTip() {
  redTip_->setVisible(blocked_);
  greenTip_->setVisible(!blocked_);
  return blocked_ ? redTip_ : greenTip_;
}

void MyMap::dispearTip() {
  if (buildMode_) return;
  for (Node* tip : {greenTip_, redTip_}) {
    tip->setVisible(false);
    // After this getTip shows nothing until initTip has laid new squares.
    tip->removeAllChildren();
  }
}

void MyMap::moveArrowTip(Point tile, Size footprint) {
  for (size_t i = 0; i < kArrows.size(); ++i) {
    const Point direction = kArrows[i].direction;
    // Each arrow stands one tile beyond the edge: for a width of 3 the right one is 1.5 + 1 = 2.5
    // tiles from the centre.
    const Point offset{direction.x * (footprint.width / 2 + 1), direction.y * (footprint.height / 2 + 1)};
    arrows_[i]->setPosition(transTiledToMap(tile + offset));
  }
}

void MyMap::displayArrowTip() {
  for (Node* arrow : arrows_) {
    // A fade still running the other way would compete with the new one.
    arrow->stopAllActions();
    arrow->runAction(act::fadeTo(kArrowFadeSeconds, 255));
  }
}

void MyMap::dispearArrowTip() {
  for (Node* arrow : arrows_) {
    arrow->stopAllActions();
    arrow->runAction(act::fadeTo(kArrowFadeSeconds, 0));
  }
}

void MyMap::onBackKey() {
  logDebug("MyMap:keyBackClicked");
  // Without a BaseHost above it the map lets the key pass without effect.
  if (auto* host = findAncestor<BaseHost>()) host->toExit();
}

void MyMap::onMenuKey() { logDebug("MyMap:keyMenuClicked"); }
