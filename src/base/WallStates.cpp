/*
 * Joins five plain walls in a row into one reinforced wall and splits such a wall into its pieces
 * again. Both ways first put the wall down on free ground, then swap the buildings on the map,
 * tell the server and leave the player holding a wall to place. The search for a run is made for
 * the button, for the choice of direction and once more just before combining, so no result is
 * kept between these steps. New walls get their ids on the client from maxBuildingId.
 */
#include "base/WallStates.h"

#include <map>

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "base/MyGameFactory.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Mathlib.h"
#include "framework/widgets/MyMenuItem.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr int kRunLength = 5;
constexpr size_t kPartners = kRunLength - 1;
constexpr int kCombineLevel = 15;
constexpr int kDialogZ = 2;

Point directionOf(ContinueState::Axis axis) { return axis == ContinueState::Axis::X ? Point{1, 0} : Point{0, 1}; }

// A wall on blocked ground goes back to its place instead.
bool putDownIfFree(MyBuilding& wall) {
  // A false result means that the wall is back at its old place and the caller should go no
  // further.
  MyMap* map = wall.getHomeMap();
  if (map->collisionDetection(&wall)) {
    wall.toReLoc();
    Audio::playEffect(Sound::kError);
    return false;
  }
  wall.putDown();
  map->dispearTip();
  return true;
}

MyBuilding* addWall(MyMap& map, int tag, int level, Point tile) {
  MyBuilding* wall = MyGameFactory::createNormal(tag, level);
  wall->countIn();
  // The id is raised before use, so it is one above the highest known so far. The combine message
  // carries it to the server.
  wall->setId(++MyGameInfo::getInstance()->maxBuildingId);
  wall->setPositionByTiled(tile);
  map.addChild(wall);
  return wall;
}

void remove(MyBuilding& wall) {
  wall.countOut();
  wall.removeFromParent();
}

void pickUp(MyMap& map, MyBuilding& wall) {
  wall.activate();
  map.setBuildItem(&wall);
  wall.savePosition();
}

Sprite* createChoicePicture(const char* picture, Color tint) {
  Sprite* glow = Sprite::create("creatorLight.png");
  glow->setScale(0.88F);
  glow->setOpacity(200);
  glow->setColor(tint);
  // The depth of -1 puts the picture beneath the glow that is its parent.
  glow->add(Sprite::create(picture), glow->getContentSize().center(), -1);
  return glow;
}

}  // namespace

std::optional<ContinueState::Run> ContinueState::checkContinue(Axis axis) const {
  const MyMap* map = building().getHomeMap();
  if (!map) return std::nullopt;

  // Positions are rounded to whole tiles, so that small fractions do not keep neighbours from
  // lining up.
  const Point tile = Mathlib::roundPoint(building().getPositionByTiled());
  std::map<int, MyBuilding*> inLine;
  for (MyBuilding* wall : map->getBuildings()) {
    // Disabled walls do not count, nor do walls with another tag, such as those already combined.
    if (wall->getTag() != building().getTag() || !wall->isEnabled()) continue;
    const Point apart = Mathlib::roundPoint(wall->getPositionByTiled()) - tile;
    // One of the two distances is 0 here, so their sum is the signed distance along the axis, and
    // the wall itself lands at 0.
    if ((axis == Axis::X ? apart.y : apart.x) == 0) inLine[static_cast<int>(apart.x + apart.y)] = wall;
  }

  // The run grows at both ends in turn, the lower end first.
  Run run;
  int low = 0;
  int high = 0;
  for (size_t step = 0; step < kPartners; ++step) {
    // With walls at -1, 1, 2 and 3 the first round takes -1 and 1, the next two take 2 and 3. A
    // gap ends the growth at that end, because the next distance is then missing from the map.
    if (run.partners.size() < kPartners && inLine.contains(low - 1)) run.partners.emplace_back(inLine[--low]);
    if (run.partners.size() < kPartners && inLine.contains(high + 1)) run.partners.emplace_back(inLine[++high]);
  }
  if (run.partners.size() < kPartners) return std::nullopt;
  // Four partners make high - low equal to 4, so the sum is even and the division exact: from -1
  // to 3 the middle is 1.
  run.middle = (low + high) / 2;
  return run;
}

void ContinueState::showAllTransition() {
  MyState::showAllTransition();
  if (MyMenuItem* button = getBarButton(BuildingInput::kCombine)) {
    button->setDisabled(checkContinue(Axis::X) || checkContinue(Axis::Y));
  }
}

void ContinueState::toCombineCallBack() {
  if (MyGameInfo::getInstance()->getLevel() < kCombineLevel) {
    return building().getScene()->addChild(MyUtil::getCommonTipDialog("『等级15级』以上，我们才能使用『组合』技术！"),
                                           kDialogZ);
  }
  // The wall may be in the player's hand away from its place, so it is put down before its
  // neighbours are looked for.
  if (!putDownIfFree(building())) return;
  const bool alongX = checkContinue(Axis::X).has_value();
  if (alongX && checkContinue(Axis::Y)) return askDirection();
  // Without a run along x this tries y, and combine itself returns if there is none there either.
  combine(alongX ? Axis::X : Axis::Y);
}

void ContinueState::askDirection() {
  constexpr Size kSize{500, 350};
  Node* dialog = building().getScene()->add(Node::create(), winCenter(), kDialogZ, DialogTag::kTip);
  dialog->add(MyUtil::getNormalBox(kSize.width, kSize.height), {});
  dialog->add(Label::create("请选择『强化城墙』的组合方向", 30, DialogColor::kText), {0, 100});

  Menu* menu = dialog->add(MyPriorityMenu::create(TouchPriority::Confirm), {});
  menu->addAnchored(createCloseCross(MyUtil::dismiss), {0.65, 0.65}, kSize.center());
  menu->add(TQShieldTouchMenuItem::create(kSize), {});
  const auto addChoice = [&](Axis axis, const char* picture, float x) {
    const auto choose = [axis, run = guarded(this, &ContinueState::combine)](MenuItem* button) {
      MyUtil::dismiss(button);
      run(axis);
    };
    menu->add(SpriteMenuItem::create(createChoicePicture(picture, Color::Gray),
                                     createChoicePicture(picture, Color::White), choose),
              {x, -20});
  };
  addChoice(Axis::X, "combineWall5x1.png", -110);
  addChoice(Axis::Y, "combineWall1x5.png", 110);
}

void ContinueState::combine(Axis axis) {
  // Holds the wall beyond its removal from the map, as its position and id are still read
  // afterwards.
  const Ref<MyBuilding> wall = &building();
  MyMap* map = wall->getHomeMap();
  // The direction dialog leaves the map open to touches, so the run is looked for anew.
  map->cancelAllBuilding();
  const std::optional<Run> run = checkContinue(axis);
  if (!run || !wall->isEnabled()) return;

  // The new level is the average, rounded down: levels 3, 3, 4, 4 and 5 add up to 19 and give 3.
  int levels = wall->getLevel();
  for (MyBuilding* partner : run->partners) {
    levels += partner->getLevel();
    remove(*partner);
  }
  remove(*wall);

  const int tag = axis == Axis::X ? BuildingTag::kCombinedWall5x1 : BuildingTag::kCombinedWall1x5;
  // The pressed wall need not be the middle one: if the run reaches from -1 to 3 along x, the new
  // wall is centred one tile further on.
  const Point middle = wall->getPositionByTiled() + directionOf(axis) * static_cast<float>(run->middle);
  MyBuilding* reinforced = addWall(*map, tag, levels / kRunLength, middle);
  pickUp(*map, *reinforced);
  MyHttpConnection::getInstance()->sendContinueBuildingById(wall->getId(), static_cast<int>(axis), reinforced->getId());
}

void SplitState::toSplitCallBack() {
  const Ref<MyBuilding> reinforced = &building();
  if (!putDownIfFree(*reinforced)) return;

  MyMap* map = reinforced->getHomeMap();
  const int width = static_cast<int>(reinforced->getFootprint().width);
  const int height = static_cast<int>(reinforced->getFootprint().height);
  MyBuilding* middle = nullptr;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // A wall of 5 by 1 gives x from -2 to 2 and y 0, so the offset (0, 0) belongs to the middle
      // piece.
      const Point offset{x - width / 2, y - height / 2};
      // Each piece takes the level of the whole, so walls of levels 3, 3, 4, 4 and 5 that were
      // combined come back as five of level 3.
      MyBuilding* piece =
          addWall(*map, BuildingTag::kWall, reinforced->getLevel(), reinforced->getPositionByTiled() + offset);
      if (offset == Point{}) middle = piece;
    }
  }
  // Names the old wall alone; the ids of the pieces are not sent.
  MyHttpConnection::getInstance()->sendSplitBuilding(reinforced->getId());
  remove(*reinforced);
  // The middle piece takes the old wall's place in the player's hand; the others stay where they
  // were set.
  if (middle) pickUp(*map, *middle);
}
