/*
 * Runs a building on the map: its states, its selection, and the bar, labels and dialogs that go
 * with it. The state machine holds the states, and a change of state swaps the picture and calls
 * the end and start hooks. Bars and dialogs are children of the map's parent, found by tag, so
 * opening one replaces another building's. They are held weakly here, because the scene may drop
 * them first. Much of this needs a map and does nothing without one.
 */
#include "base/MyBuilding.h"

#include <algorithm>

#include "alliance/ReinforceEventHandler.h"
#include "base/BaseHost.h"
#include "base/BuildingKind.h"
#include "base/MyMap.h"
#include "base/StationArmyHandler.h"
#include "base/TQScrollTMXTileMap.h"
#include "data/rules/BuildingPrices.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/EventManager.h"
#include "framework/effects/TQActions.h"

namespace {

constexpr float kSummaryFadeSeconds = 0.15F;
constexpr int kSummaryZ = 20;
// Above the action bar, which goes into the same scene at 0.
constexpr int kDialogZ = 4;

// Sends a map's view back to where it rested when it leaves the scene.
class ViewReturn : public Node {
 public:
  explicit ViewReturn(TQScrollTMXTileMap* map) : map_(map) {}

  void onExit() override {
    Node::onExit();
    if (map_) map_->lookBack();
  }

 private:
  // Weak, so that a bar that outlives the map has nothing left to scroll back.
  Weak<TQScrollTMXTileMap> map_;
};

}  // namespace

MyBuilding::MyBuilding(const BuildingKind& kind, int tag, MyState* first)
    : MyTiledMenuItem(kind.getFootprint()),
      kind_(kind),
      info_(kind.getBuildingInfo()),
      machine_(TQFSM::create(first)),
      maxLevel_(kind.getServerBuilding().maxLevel) {
  setTag(tag);
  setMovable(kind.home.movable);
  first->init(this);
  setNormalImage(first->getItem());
}

MyBuilding::~MyBuilding() { countOut(); }

// Also null when the building stands on a map of another class, which leaves out the arrows and
// tips below.
MyMap* MyBuilding::getHomeMap() const { return as<MyMap>(getMap()); }

Node* MyBuilding::getScene() const { return getMap() ? getMap()->getParent() : nullptr; }

BaseHost* MyBuilding::getHost() const { return getMap() ? getMap()->findAncestor<BaseHost>() : nullptr; }

void MyBuilding::countIn() {
  // The flag is set only for kinds that are counted, so countOut(), which the destructor calls
  // too, takes away nothing that was not added here.
  if (kind_.home.counted && !std::exchange(counted_, true)) info_->countIncrease();
}

void MyBuilding::countOut() {
  if (std::exchange(counted_, false)) info_->countDescrese();
}

void MyBuilding::setRoad(Sprite* road) {
  // A replacement takes over the old picture's place and anchor; a first one starts at the
  // building's position. Adding it to a node is left to the caller.
  road->setPosition(road_ ? road_->getPosition() : getPosition());
  if (road_) road->setAnchorPoint(road_->getAnchorPoint());
  road_ = road;
}

void MyBuilding::setPositionByTiled(Point tile) {
  MyTiledMenuItem::setPositionByTiled(tile);
  if (road_) road_->setPosition(getPosition());
}

void MyBuilding::addState(MyState* state) {
  machine_->addState(state);
  state->init(this);
}

// The machine moves on last: during doEnd() and doStart(), getCurrentState() still gives the old
// state. Off the map the new state is set without being started.
void MyBuilding::switchTo(MyState* next) {
  setNormalImage(next->getItem());
  getCurrentState()->doEnd();
  if (getMap()) next->doStart();
  machine_->setCurrentState(next);
}

void MyBuilding::changeState(int input) {
  // An input without a transition falls back to the state with id 0; if there is none, nothing
  // changes.
  MyState* next = getState(machine_->stateTransition(input).value_or(0));
  if (!next) return;
  // This has to come before the switch, since it goes to whichever state is current, and the bar
  // to hide is the old one's.
  dismissAllTransition();
  switchTo(next);
  showCurrentTransition();
  setActive(true);
}

void MyBuilding::changeStateById(int id) {
  // Asking for the state it is already in does nothing, so a repeated message does not restart
  // that state.
  MyState* next = id != getCurrentState()->getId() ? getState(id) : nullptr;
  if (!next) return;
  switchTo(next);
  dismissAllTransition();
}

void MyBuilding::doCurrentState() {
  // A tick may end the state, or the building.
  const Ref<MyBuilding> alive = this;
  const Ref<MyState> state = getCurrentState();
  state->doState();
}

void MyBuilding::setDoStateInterval(float seconds) {
  tickInterval_ = seconds;
  // The old tick goes first, so a new interval replaces it. Zero still schedules; a negative
  // interval ends here with no tick.
  unschedule(&MyBuilding::doCurrentState);
  if (seconds >= 0) schedule(&MyBuilding::doCurrentState, seconds);
}

void MyBuilding::runTouchAction() { getCurrentState()->clickCallBack(); }

void MyBuilding::setActive(bool active) {
  if (!isEnabled()) return;
  MyTiledMenuItem::setActive(active);
  MyMap* map = getHomeMap();
  if (!map) return;
  if (!active) {
    map->dispearArrowTip();
    map->setBuildItem(nullptr);
  } else if (isMovable()) {
    // A building that cannot be moved becomes active without arrows or a tip.
    map->moveArrowTip(getPositionByTiled(), getFootprint());
    map->initTip(getPosition(), getFootprint());
    map->displayArrowTip();
  }
}

void MyBuilding::putDown() {
  dismissAllTransition();
  dismissSummary();
  setActive(false);
}

void MyBuilding::toReLoc() {
  MyMap* map = getHomeMap();
  if (!map) return;
  // Going through the tile, and not straight to the saved point, takes the road picture along.
  setPositionByTiled(map->transMapToTiled(getSavedPosition()));
  map->moveArrowTip(getPositionByTiled(), getFootprint());
  map->dispearTip();
  settle();
}

void MyBuilding::setActionBar(Node* bar) {
  // This building's own bar goes first, wherever it hangs, and then any bar with the same tag in
  // the scene. With null only the first step happens, so another building's bar stays.
  if (actionBar_) actionBar_->removeFromParent();
  actionBar_ = bar;
  if (Node* scene = bar ? getScene() : nullptr) {
    scene->removeChildByTag(BuildingNode::kActionBar);
    scene->addChild(bar, 0, BuildingNode::kActionBar);
  }
}

void MyBuilding::keepInSight(const Rect& plate) {
  // The columns of buttons down both sides, and the resource bar.
  constexpr float kSideMargin = 60;
  constexpr float kTopBar = 60;
  constexpr Size kLabels{120, 50};
  TQScrollTMXTileMap* map = getMap();
  if (!map || !getParent() || !actionBar_) return;

  // Its name and level, measured from where the view rests, which it may be on its way back to.
  const Point labels = toWorld({0, info_->summaryHeight}) - map->awayFromRest();
  // The labels' centre may lie from 120 to the window's width less 120, and from 25 to its height
  // less 85, which keeps half of their own size inside the margins.
  const Rect room{{kSideMargin + kLabels.width / 2, kLabels.height / 2},
                  {winSize().width - 2 * kSideMargin - kLabels.width, winSize().height - kTopBar - kLabels.height}};
  // How far the centre must move to be inside: at x = 50 it is clamped to 120, so by.x is 70. A
  // centre already inside gives 0.
  Point by{std::clamp(labels.x, room.minX(), room.maxX()) - labels.x,
           std::clamp(labels.y, room.minY(), room.maxY()) - labels.y};
  const Rect shown{labels + by - kLabels.center(), kLabels};
  // Under the bar's own title, it goes up above it.
  if (shown.intersects(plate)) by.y = plate.maxY() + kLabels.height / 2 - labels.y;
  // Nor may the building itself stand under the buttons down the left side: it goes right, out from under them, as
  // far as the window's other side lets it.
  const Rect buttons = getHost() ? getHost()->getSideButtonsBox() : Rect{};
  const Rect picture = rect();
  // The picture's corners are taken where the shift found so far would put them, so the step to
  // the right adds only what is still missing.
  const Point low = map->toWorld(picture.origin) - map->awayFromRest() + by;
  const Point high = map->toWorld({picture.maxX(), picture.maxY()}) - map->awayFromRest() + by;
  if (buttons.size.width > 0 && Rect{low, {high.x - low.x, high.y - low.y}}.intersects(buttons)) {
    by.x += std::max(0.F, std::min(buttons.maxX() - low.x, winSize().width - kSideMargin - high.x));
  }
  // The view is left alone, and the bar gets no node to send it back.
  if (by == Point{}) return;
  map->lookAside(by);
  // Whatever takes the bar away, the view goes back with it.
  actionBar_->addChild(make<ViewReturn>(map));
}

void MyBuilding::displaySummary() {
  const auto show = [this](int tag, std::string_view text, float fontSize, float drop) {
    // Showing the summary again replaces the labels instead of stacking a second pair.
    removeChildByTag(tag);
    add(Label::create(text, fontSize), {0, info_->summaryHeight - drop}, kSummaryZ, tag)
        ->runAction(act::fadeTo(kSummaryFadeSeconds, 255));
  };
  show(BuildingNode::kName, info_->name, 25, -3);
  show(BuildingNode::kLevel, strf("等级 %d", level_), 21, 22);
}

bool MyBuilding::dismissSummary() {
  // Tells whether there was a label to hide. A second call during the fade gives false, as the
  // labels have lost their tags.
  bool shown = false;
  for (const int tag : {BuildingNode::kName, BuildingNode::kLevel}) {
    if (const Ref<Node> label = getChildByTag(tag)) {
      // It is no longer the summary's, so nothing restarts or refreshes it while it fades.
      label->setTag(kNoTag);
      label->stopAllActions();
      label->runAction(TQFadeOutAndRemoveWhenStop::create(kSummaryFadeSeconds));
      shown = true;
    }
  }
  return shown;
}

void MyBuilding::setLevel(int level) {
  level_ = level;
  // The hook runs after the level is stored, so it can read the new one from the building.
  if (kind_.home.setNormalLevel) kind_.home.setNormalLevel(*this);
}

void MyBuilding::setUpdateSummaryRate(int rate) {
  logDebug("updateSummaryRate %d", rate);
  info_->updateSummaryRate = rate;
}

int MyBuilding::getUpdateSummary(int level) const { return BuildingPrices::upgrade(*info_, level); }

void MyBuilding::openDialog(Node* dialog) {
  Node* scene = getScene();
  // Without a scene the dialog is not attached, and the one remembered before stays remembered.
  if (!scene) return;
  scene->removeChildByTag(DialogTag::kShell);
  scene->addChild(dialog, kDialogZ);
  dialog_ = dialog;
}

void MyBuilding::closeDialog() {
  if (dialog_) dialog_->removeFromParent();
}

void MyBuilding::technologyCallBack() { EventManager::getInstance()->getTechnologyEventHandler()->toTechnologyLayer(); }

void MyBuilding::navigationToUnionCallBack() {
  if (BaseHost* host = getHost()) host->toUnionCallBack();
}

void MyBuilding::toReinforceCallBack() { ReinforceEventHandler::processReinforceRequest(); }

void MyBuilding::closeRequestReinforceLayer() {
  playClick();
  if (Node* scene = getScene()) scene->removeChildByTag(BuildingNode::kReinforceRequest);
}

void MyBuilding::displayStationArmyLayer() { StationArmyHandler::displayStationArmyLayer(this); }
