/*
 * Lets the player put buildings on a scrolling tile map by touch. With a card chosen, a touch on
 * empty ground creates a part, which then follows the finger from tile to tile and shows by
 * coloured marks whether it fits. The part's mode ties the classes together: the map switches it
 * between Placing and Dragging, the part's own confirm button sets Standing, and the next touch
 * makes the map let go of it. The map's grid records taken tiles; it is read at every step of a
 * drag and written when a place is confirmed.
 */
#include "base/prototypes/MyComplexMap.h"

#include "base/BaseCodes.h"
#include "base/BuildingKind.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"

namespace {

constexpr float kTapSlop = 14;
constexpr float kEdgeZone = 50;
constexpr float kEdgeSpeed = 300;
constexpr int kHorizontalScrollTag = 2000;
constexpr int kVerticalScrollTag = 2001;

// An even side lies on half a tile.
Point snapped(Point tile, Size footprint) {
  // An even side puts the centre between two tiles, an odd one on a tile: 3.3 with a side of 2
  // gives 3.5, and 3.6 with a side of 3 gives 4.
  const auto snap = [](float at, float side) { return std::round(at) + (std::fmod(side, 2.F) == 0 ? 0.5F : 0); };
  return {snap(tile.x, footprint.width), snap(tile.y, footprint.height)};
}

}  // namespace

MyComplexBuilding* MyComplexBuilding::createComplex(int level, bool placing) {
  const Size footprint = BuildingKind::find(BuildingTag::kBarracks)->getFootprint();
  auto* part =
      make<MyComplexBuilding>(BuildingTag::kBarracks, footprint, Look{"by7.png", {0.5, 0.45}}.create(), placing);
  part->level = level;
  return part;
}

// A standing building is finished at the early return and gets no buttons. The tip lies at -2, so
// its marks appear behind the picture.
MyComplexBuilding::MyComplexBuilding(int tag, Size footprint, Node* picture, bool placing)
    : MyTiledMenuItem(footprint), mode(placing ? Mode::Placing : Mode::Standing), tip_(Node::create()) {
  setTag(tag);
  setNormalImage(picture);
  add(tip_.get(), {}, -2);
  if (!placing) return;
  MyPriorityMenu* menu =
      MyPriorityMenu::create(TouchPriority::Hud, {createGreyingButton("cancel.png", [this] { cancelCallBack(); }),
                                                  createGreyingButton("buildsure.png", [this] { buildCallBack(); })});
  menu->alignItemsHorizontally(20);
  buttons_ = add(menu, {0, 148});
}

MyComplexBuilding::~MyComplexBuilding() { logDebug("complexReadyToBuild has bean release"); }

void MyComplexBuilding::changeCollisionTip(bool blocked) {
  // The marks are built again only when the answer changes; moving from one free place to another
  // keeps the old ones. They are children of the part and move with it.
  if (std::exchange(blocked_, blocked) == blocked) return;
  tip_->removeAllChildren();
  const Size footprint = getFootprint();
  for (int i = 0; i < static_cast<int>(footprint.width * footprint.height); ++i) {
    const int columns = static_cast<int>(footprint.width);
    // Turns a running number into a tile counted from the building's centre. With 3 by 3 tiles,
    // number 5 is column 2 of row 1, which becomes {1, 0}: next to the middle one.
    const Point tile = Point{i % columns, i / columns} - footprint.center() + Anchor::Center;
    // Taking away the map position of tile {0, 0} leaves a mere offset, which is what a child of
    // the part needs. It also means that the part must know its map before this runs.
    Sprite* mark = tip_->add(Sprite::create(blocked ? "redTip.png" : "greenTip.png"),
                             getMap()->transTiledToMap(tile) - getMap()->transTiledToMap({}));
    mark->runAction(act::sequence({act::delay(0.1F), act::fadeTo(0.2F, 180)}));
  }
}

void MyComplexBuilding::buildCallBack() {
  auto* map = as<MyComplexMap>(getMap());
  // The place is tested again at the moment of confirming. If it is taken, the error sound plays
  // and the part stays as it was, still waiting for a better place.
  if (!map || !map->isFree(getPositionByTiled(), getFootprint())) return Audio::playEffect(Sound::kError);
  map->occupy(getPositionByTiled(), getFootprint());
  mode = Mode::Standing;
  tip_->removeAllChildren();
  buttons_->removeFromParent();
}

MyDeployBuildingButton* MyDeployBuildingButton::getComplexBuildingCard(MenuCallback onPick) {
  auto* button = make<MyDeployBuildingButton>();
  button->initWithImage(Sprite::create("ui/deployBack.png"), std::move(onPick));
  button->setTag(BuildingTag::kBarracks);
  button->creator = [] { return MyComplexBuilding::createComplex(1, true); };

  Sprite* picture = button->addAnchored(Sprite::create("by7.png"), Anchor::BottomLeft, {0, 6});
  constexpr Size kDetail{104, 63};
  // Cuts a piece of 104 by 63 out of the middle of the picture: with the centre at {100, 80} its
  // corner is {48, 48.5}.
  picture->setTextureRect({picture->getTextureRect().center() - kDetail.center(), kDetail});
  button->addAnchored(Digits::kNumber6.label("400"), Anchor::BottomRight, {button->getWidth() - 6, 3})->setScale(0.7F);
  return button;
}

std::vector<MyDeployBuildingButton*> MyDeployBuildingButton::getAllComplexBuildingCard(const MenuCallback& onPick) {
  return {getComplexBuildingCard(onPick)};
}

MyComplexMap* MyComplexMap::create(std::string_view file) {
  auto* map = make<MyComplexMap>();
  if (!map->loadTmx(file)) return nullptr;
  // One cell for each tile, 0 for free. The size is known only after the map has loaded.
  map->grid_.resize(static_cast<size_t>(map->getMapSize().width * map->getMapSize().height));
  return map;
}

bool MyComplexMap::forEachTile(Point centre, Size footprint, const std::function<void(size_t)>& visit) const {
  // The half tile makes both kinds of side come out on whole tiles: centre 3.5 with side 2 covers
  // 3 and 4, centre 4 with side 3 covers 3 to 5. The upper end is not included.
  const Point low = centre - footprint.center() + Anchor::Center;
  const Point high = centre + footprint.center() + Anchor::Center;
  for (int x = static_cast<int>(std::floor(low.x)); static_cast<float>(x) < high.x; ++x) {
    for (int y = static_cast<int>(std::floor(low.y)); static_cast<float>(y) < high.y; ++y) {
      // Stops at the first tile off the map, with the earlier ones already visited. A caller that
      // writes should therefore ask isFree first, as buildCallBack does.
      if (!checkTiledBound({x, y})) return false;
      // Cells run column by column: on a map 40 tiles high, tile {2, 5} is cell 85.
      visit(static_cast<size_t>(x) * static_cast<size_t>(getMapSize().height) + y);
    }
  }
  return true;
}

bool MyComplexMap::isFree(Point centre, Size footprint) const {
  bool free = true;
  // Two conditions in one: the walk must stay on the map, and no visited tile may be taken.
  return forEachTile(centre, footprint, [&](size_t tile) { free = free && grid_[tile] == 0; }) && free;
}

void MyComplexMap::occupy(Point centre, Size footprint) {
  forEachTile(centre, footprint, [this](size_t tile) { grid_[tile] = 1; });
}

MyTiledMenuItem* MyComplexMap::itemAt(Point world) const {
  MyTiledMenuItem* topmost = nullptr;
  for (Node* child : getChildren()) {
    auto* item = as<MyTiledMenuItem>(child);
    // Later children replace earlier ones, so where two overlap, the last in the list gets the
    // touch.
    if (item && item->rect().contains(toLocal(world))) topmost = item;
  }
  return topmost;
}

void MyComplexMap::place(MyComplexBuilding& part, Point tile) {
  // The position comes first, because the drawing order is worked out from it.
  part.setPositionByTiled(tile);
  part.setZOrder(MapZ::at(part.getPosition()));
  part.changeCollisionTip(!isFree(tile, part.getFootprint()));
}

bool MyComplexMap::myTouchBegan(const Touch& touch) {
  if (!TQScrollTMXTileMap::myTouchBegan(touch)) return false;
  panning_ = false;
  // A confirmed part is only let go here; it remains a child of the map, and the next one can then
  // be created.
  if (placing_ && placing_->mode == MyComplexBuilding::Mode::Standing) placing_.reset();

  touched_ = itemAt(touch.location);
  // Just one part can be waiting at a time: while placing_ is set, a touch on empty ground creates
  // nothing.
  if (!touched_ && button_ && !placing_) {
    placing_ = add(button_->creator(), {});
    touched_ = placing_.get();
    // Before place(), whose collision marks ask the part for its map.
    placing_->setMap(this);
    place(*placing_, snapped(tileAt(touch.location), placing_->getFootprint()));
  }
  if (placing_ && touched_ == placing_.get()) placing_->mode = MyComplexBuilding::Mode::Dragging;
  if (touched_) touched_->selected();
  return true;
}

void MyComplexMap::myTouchMoved(const Touch& touch) {
  // Unless a part is being dragged and its opacity is above 150, the movement belongs to the map.
  if (!placing_ || placing_->mode != MyComplexBuilding::Mode::Dragging || placing_->getOpacity() <= 150) {
    // Once set, this stays set until the next touch begins, so a finger that returns to its start
    // is still not a tap.
    panning_ = panning_ || touch.delta().length() > kTapSlop;
    return TQScrollTMXTileMap::myTouchMoved(touch);
  }
  scrollAtEdges(touch.location);
  const Point tile = snapped(tileAt(touch.location), placing_->getFootprint());
  if (tile == placing_->getPositionByTiled()) return;
  place(*placing_, tile);
  // At most twice a second.
  if (!isScheduled("moveSound")) Audio::playEffect(Sound::kMoveBuilding);
  // The callback is empty because only the pending timer matters: while it runs, the sound is held
  // back.
  scheduleOnce("moveSound", 0.5F, {});
}

void MyComplexMap::scrollAtEdges(Point finger) {
  const auto scroll = [this](int tag, float at, float extent, Point axis) {
    // Near the low edge the map moves forward, near the high edge back: on a width of 800, a
    // finger at 30 gives 1 and one at 770 gives -1. Anywhere between stops the glide on that axis.
    const float direction = at < kEdgeZone ? 1.F : at > extent - kEdgeZone ? -1.F : 0.F;
    if (direction == 0) return stopActionByTag(tag);
    // A glide already under way is left alone, as every movement of the finger comes through here.
    if (getActionByTag(tag)) return;
    const Point perSecond = axis * (direction * kEdgeSpeed * getScale());
    // A sixtieth of the speed at each call, which is 5 points at scale 1.
    const auto glide = [this, perSecond] { setPositionByCheckBound(getPosition() + perSecond / 60); };
    runAction(act::repeatForever(act::call(glide)), tag);
  };
  scroll(kHorizontalScrollTag, finger.x, winSize().width, {1, 0});
  scroll(kVerticalScrollTag, finger.y, winSize().height, {0, 1});
}

void MyComplexMap::myTouchEnded(const Touch& touch) {
  // The glides repeat forever, so lifting the finger has to end them.
  stopActionByTag(kHorizontalScrollTag);
  stopActionByTag(kVerticalScrollTag);
  if (touched_) touched_->unselected();
  if (placing_ && placing_->mode == MyComplexBuilding::Mode::Dragging) {
    // A released part goes back to waiting: it can be dragged again, and only its buttons confirm
    // or cancel it.
    placing_->mode = MyComplexBuilding::Mode::Placing;
  } else if (touched_ && !panning_) {
    touched_->runTouchAction();
  } else {
    TQScrollTMXTileMap::myTouchEnded(touch);
  }
}

void MyComplexMap::onBackKey() { logDebug("keyBackClicked"); }

void MyComplexMap::onMenuKey() { logDebug("keyMenuClicked"); }

// The map takes keys for just as long as it takes touches; the two functions have to stay mirror
// images.
void MyComplexMap::registerWithTouchDispatcher() {
  TQScrollTMXTileMap::registerWithTouchDispatcher();
  KeyDispatcher::getInstance()->add(this);
}

void MyComplexMap::unRegisterWithTouchDispatcher() {
  TQScrollTMXTileMap::unRegisterWithTouchDispatcher();
  KeyDispatcher::getInstance()->remove(this);
}
