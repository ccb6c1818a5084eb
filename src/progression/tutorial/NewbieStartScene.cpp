/*
 * Sets up the tutorial's home scene on a battle map instead of a real home. The constructor loads
 * the sheets, builds the map and frames its middle, and then `initControl` sets the stock, adds
 * two menus and registers the first trigger. That trigger comes last because the map and the
 * corner menu it may ask for must exist. Later triggers replace it through `setTrigger`.
 */
#include "progression/tutorial/NewbieStartScene.h"

#include "battle/Battlefield.h"
#include "battle/MyBattleMap.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "progression/tutorial/Newbie1Trigger.h"
#include "shell/bridge/LumetNative.h"

namespace {

constexpr float kStartingStock = 500;
constexpr Point kCornerMenuPlace{670, 60};
constexpr float kSlideSeconds = 0.15F;

void loadSheets(const char* folder, const char* extension, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    TQUtil::loadResourceUtilSucc(folder, strf("%s.plist", name), strf("%s%s", name, extension));
  }
}

}  // namespace

NewbieStartScene::NewbieStartScene(std::span<const BuildingBean> buildings) {
  // While a base constructor runs, a virtual call can't reach this class's version, so this and
  // `initControl` are called from here.
  loadResource();
  Audio::preloadEffect("sounds/sfx_missionAppear.mp3");

  map_ = Battlefield::build(buildings, {.outlined = false, .starred = false});
  map_->setHost(this);
  map_->setTouchEnabled(false);
  addChild(map_, 0, HomeTag::kMap);
  // Needs a headquarters among the buildings. The creator in Tutorial.cpp refuses a script without
  // one.
  Battlefield::removeTargetMarks(*Battlefield::findHeadquarters(*map_));

  // Treats the middle of the map as its whole content. For a map of 4000 by 3000 the half is 2000
  // by 1500 and the origin {-1000, -750}, which cuts an equal margin from every side. The opening
  // pan is added to the position these calls leave, so it follows them.
  const Size half = map_->getContentSize() * 0.5F;
  map_->setOriPosition(-half.center());
  map_->setContentMapSize(half);
  map_->setPosition(map_->getPosition() + Newbie1Trigger::kOpeningPan);
  initControl();
}

// The map is reference-counted and may outlive the scene, so its pointer back to the host is
// cleared.
NewbieStartScene::~NewbieStartScene() { map_->setHost(nullptr); }

MyBattleMap& NewbieStartScene::getBattleMap() const { return *map_; }

Menu& NewbieStartScene::getCornerMenu() const { return *cornerMenu_; }

// No transition comes before this scene to load them.
void NewbieStartScene::loadResource() {
  loadSheets("ui", ".pvr.ccz",
             {"questUI", "huodong", "startSceneIcon", "background", "flag", "battleui", "uizhuangshi", "resourceIcon",
              "cloudnew", "ui"});
  loadSheets("buildings", ".pvr.ccz", {"buildings", "M45Quadmount"});
  loadSheets("buildings", ".png", {"antiTankF"});
  loadSheets("sfx", ".pvr.ccz",
             {"boom", "collapse", "firelight", "gunlight", "microboom1", "rockethead", "rockettail"});
  loadSheets("sfx", ".png", {"antitankBoom", "fireworks", "ironFountain", "oilFountain"});
  loadSheets("soldiers", ".pvr.ccz",
             {"bubing1", "Calliope", "Guerrilla", "Infanterie", "M3HalfTrack", "M40", "M4Sherman", "M5Stuart",
              "Panther", "Panzergrenadier", "PanzerIV", "tornado", "V2Rocket", "Volksgrenadier", "WillysMB"});
}

void NewbieStartScene::initControl() {
  MyGameInfo::getInstance()->setOil(kStartingStock);
  MyGameInfo::getInstance()->setIron(kStartingStock);
  Audio::playMusic(Sound::kHomeMusic, true);

  // Over the spotlights that point its buttons out.
  Node* layer = add(Node::create(), {}, 1, HomeTag::kUiLayer);
  cornerMenu_ = layer->add(MyPriorityMenu::create(TouchPriority::Panel), kCornerMenuPlace);
  layer->add(MyPriorityMenu::create(TouchPriority::Hud), {-22.5, 10}, 0, HomeTag::kSideMenu);
  setTrigger(Newbie1Trigger::create(this));
}

// Leads to the map of the front, from which the player starts the battle.
void NewbieStartScene::toBattleScene() {
  playClick();
  leaveFor(SceneCode::NewbieReady);
}

void NewbieStartScene::toExit() {
  if (confirmExit()) LumetNative::toHome();
}

// Called when the application goes to the background; this scene just logs it.
void NewbieStartScene::doPause() { logDebug("pause"); }

// Slides the corner menu straight down from y = 60 to -72, below the window's edge. It stays in
// the scene, so `displayControlUI` can bring it back.
void NewbieStartScene::hiddenControlUI() {
  cornerMenu_->runAction(act::moveTo(kSlideSeconds, {kCornerMenuPlace.x, -72}));
}

void NewbieStartScene::displayControlUI() { cornerMenu_->runAction(act::moveTo(kSlideSeconds, kCornerMenuPlace)); }
