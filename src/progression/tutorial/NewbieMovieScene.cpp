/*
 * Plays the air raid as a timed sequence in which the player's one part is to read the closing
 * dialog. The scene puts up a map that ignores touches, starts the fight phase and hands over to
 * its trigger. From there two chains run side by side: the bombers' arrival starts the map's pan,
 * whose end sends them off, while a second sequence on the map times the bombs and the dialog.
 * Reading the last page marks the tutorial as done and leads to the loading scene.
 */
#include "progression/tutorial/NewbieMovieScene.h"

#include "battle/BattleHud.h"
#include "battle/MyBattleBuilding.h"
#include "battle/MyBattleMap.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "framework/bus/LocalMessages.h"
#include "framework/effects/TQActions.h"
#include "framework/effects/TQAnimateFX.h"
#include "progression/Tutorial.h"
#include "progression/tutorial/Guidance.h"
#include "progression/tutorial/TutorialTrigger.h"
#include "shell/LoadingScene.h"
#include "shell/TransitonScene.h"

namespace {

// Layers of the scene, from the clouds up to the dialog, which has to stay readable over the
// closing curtain. `kBlastZ` orders children of the map instead, and puts the explosions above the
// buildings.
constexpr int kCloudsZ = 28;
constexpr int kBombersZ = 29;
constexpr int kCurtainZ = 30;
constexpr int kDialogZ = 31;
constexpr int kBlastZ = 9999999;

constexpr int kWaves = 5;
constexpr char kBomber[] = "soldiers/plane.png";
constexpr char kFallingBombs[] = "sounds/sfx_planehongzha.mp3";

// Gives whole numbers, so callers divide afterwards when they need fractions.
float randomBelow(float limit) { return static_cast<float>(Random::below(static_cast<int>(limit))); }

void cloudCallBack(Node* cloud);

// Gives the cloud a new look and, after `first`, streams it out of the window against the bombers' course.
void stream(Node* cloud, Point from, Action* first = nullptr) {
  constexpr float kSpeed = 480;
  cloud->setPosition(from);
  cloud->setRotation(randomBelow(360));
  cloud->setOpacity(static_cast<uint8_t>(155 + Random::below(100)));
  cloud->setScale(2 * (randomBelow(70) / 100 + 0.3F));
  // Without a `first`, the cloud ends at x = -width wherever it began. A cloud 200 wide that
  // starts at x = 1160 travels 1360 to the left, to -200, in about 2.8 seconds, and sinks by two
  // thirds of that distance.
  const float distance = cloud->getWidth() + from.x;
  cloud->runAction(
      act::sequence({first, act::moveBy(distance / kSpeed, Point{1, 0.6666F} * -distance), act::call(cloudCallBack)}));
}

// Sends the cloud round again from beyond the right edge. It sinks on its way, so it may start far
// above the window and still cross it. The loop goes on until `outCallBack` stops the cloud's
// actions.
void cloudCallBack(Node* cloud) { stream(cloud, {cloud->getWidth() + winSize().width, 200 + randomBelow(1280)}); }

// Directs the raid. The bombers hold still in the window while the map passes beneath them.
class Newbie4Trigger : public TutorialTrigger<NewbieMovieScene> {
 public:
  explicit Newbie4Trigger(NewbieMovieScene* scene) : TutorialTrigger(scene, "Newbie4Trigger") {}

  void onRegist() override {
    curtain_ = Guidance::addOpening(*replaceGuide(kCurtainZ), "1939.10.02\n天气　晴\n于我军进攻同时");

    // The sprites are placed around the window's centre within this node, so moving the node to
    // the origin brings the whole formation in from the lower left.
    bombers_ = scene_->add(Node::create(), {-960, -640}, kBombersZ);
    for (const Point place : {Point{180, 120}, Point{140, -220}, Point{-360, 140}}) {
      bombers_->add(Sprite::create(kBomber), winCenter() + place);
    }
    bombers_->runAction(act::sequence({act::delay(3), act::moveTo(1, {}), then(&Newbie4Trigger::inCallBack)}));

    clouds_ = scene_->add(Node::create(), {}, kCloudsZ);
    // The first drift takes 4 seconds, as long as the bombers' delay and arrival together, so the
    // clouds begin to stream just as the map starts to move.
    for (int number = 1; number <= 3; ++number) {
      stream(clouds_->add(Sprite::create(strf("cloud%d.png", number)), {}), {randomBelow(960), randomBelow(640)},
             act::moveBy(4, {120, 80}));
    }

    // Counted from registration, the bombs are heard falling at 15 seconds, the waves strike at
    // 16, 18, 20, 22 and 24, and the dialog opens at 29. The pan runs from 4 to 34, so the map is
    // still moving behind the dialog.
    scene_->getMap().runAction(
        act::sequence({act::delay(15), act::call([] { Audio::playEffect(kFallingBombs); }), act::delay(1),
                       act::repeat(act::sequence({then(&Newbie4Trigger::crashCallBack), act::delay(2)}), kWaves),
                       act::delay(3), then(&Newbie4Trigger::toNextCallBack)}));
    Audio::playMusic("sounds/sfx_planeflying.mp3");
    Audio::preloadEffect(kFallingBombs);
  }

 private:
  Action* then(void (Newbie4Trigger::*step)()) { return act::call(guarded(this, step)); }

  void inCallBack() {
    MyBattleMap& map = scene_->getMap();
    // The position at which the map's upper right corner meets the window's. A map of 2880 by 1920
    // in a window of 960 by 640 goes to {-1920, -1280}, and its slide down and left makes the
    // bombers seem to fly up and right.
    const Point farCorner{winSize().width - map.getWidth(), winSize().height - map.getHeight()};
    map.runAction(act::sequence({act::moveTo(30, farCorner), then(&Newbie4Trigger::outCallBack)}));
  }

  void outCallBack() {
    const Point corner{winSize().width, winSize().height};
    bombers_->runAction(act::sequence({act::moveTo(1, corner), TQRemoveFromParentsAction::create()}));
    scene_->add(Sprite::create(kBomber), {})->runAction(act::moveTo(2, corner));
    for (Node* cloud : clouds_->getChildren()) {
      // Also drops the pending `cloudCallBack`, which would otherwise start the stream again. With
      // the map at rest, the clouds just drift on at 30 points a second across and 20 up.
      cloud->stopAllActions();
      cloud->runAction(act::moveBy(80, {2400, 1600}));
    }
  }

  // A wave of bombs falls along one row of tiles, and nothing that the bombers have passed still stands.
  void crashCallBack() {
    // The five waves strike rows 37, 33, 29, 25 and 21. Raising `kWaves` carries the raid 4 rows
    // further for each wave, and lengthens the sequence by 2 seconds.
    const auto row = static_cast<float>(41 - 4 * ++wave_);
    MyBattleMap& map = scene_->getMap();
    Audio::playEffect("sounds/sfx_planeBoom.mp3");
    for (const float column : {20.F, 24.F, 28.F, 32.F, 36.F}) {
      map.add(TQAnimateFX::createWithAnitmateFrameName("antitankBoom", true, false, 0.1F),
              map.transTiledToMap({column, row}), kBlastZ);
    }
    // A copy: a building leaves the list as it falls.
    for (MyBattleBuilding* building : std::vector(map.getBuildings())) {
      // Each wave takes whatever still stands beyond its row, so a building between two rows falls
      // with the later one. Those at row 21 or below survive the raid.
      if (building->isAlive() && building->getTile().y > row) building->dispose();
    }
  }

  void toNextCallBack() {
    Guidance::openDialog(*scene_, "json/NewbieDialog6.j", kDialogZ);
    curtain_->runAction(act::fadeIn(2));
  }

  void onMessage(MyBaseMessage& message) override {
    const auto* page = as<DialogCompleteMessage>(&message);
    if (page && page->pagesRead >= page->pageCount) toBeginScene();
  }

  // The done flag is stored before the scene changes. Dismissing comes last because it lets go of
  // the trigger whose method is running, so no member may be used after it.
  void toBeginScene() {
    Settings::setBool(Tutorial::kDoneKey, true);
    Director::getInstance()->replaceScene(LoadingScene::create(), TransitonScene::kFadeSeconds);
    scene_->dismissTrigger();
  }

  int wave_ = 0;
  Weak<Node> curtain_;
  Weak<Node> bombers_;
  Weak<Node> clouds_;
};

}  // namespace

NewbieMovieScene::NewbieMovieScene(std::span<const BuildingBean> buildings) {
  setMap(Battlefield::build(buildings, {.outlined = false, .starred = false}));
  getMap().setTouchEnabled(false);
  addChild(&getMap(), 0, Battlefield::kMapTag);
  addChild(BattleHud::createResourceBar(0.52F));
  FightScene::toFight();
  // The trigger runs its actions on the map, so the map has to be in place first.
  trigger_.reset(make<Newbie4Trigger>(this));
}

NewbieMovieScene::~NewbieMovieScene() { logDebug("newbieMove has released"); }
