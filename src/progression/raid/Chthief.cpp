/*
 * Runs a timed round in which hits on a roaming soldier throw out loot. The start board calls
 * menuStartGame, which creates the clock and the soldier and starts three timers: updateGame picks
 * destinations, lostdao handles facing, depth and hits, and timelose counts the seconds. A hit
 * leads through dropLoot and flyToCounter to collect, which credits the player and adds to the
 * haul. At the end gameover reports that haul and shows the result board, which leads home.
 */
#include "progression/raid/Chthief.h"

#include "battle/BattleHud.h"
#include "data/MyGameInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "framework/dialogs/Overlays.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "home/PlayerHud.h"
#include "net/connection/MyHttpConnection.h"
#include "progression/SupplyRaid.h"
#include "progression/raid/RaidSprites.h"
#include "shell/TransitonScene.h"

namespace {

constexpr char kDropSound[] = "sounds/sfx_bugeiDropMoney.mp3";
constexpr char kHitSound[] = "sounds/sfx_bugeiCritical.mp3";
constexpr char kLaughSound[] = "sounds/sfx_bugeiLaugh.mp3";

constexpr int kBoardTag = 901;
constexpr int kMoveActionTag = 1;
// With this many seconds left the soldier makes off, and cannot be hit any more.
constexpr int kEscapeSeconds = 4;

void addBackground(Node* parent) { parent->add(Sprite::create("bubeiBack.png"), winCenter())->stretchTo(winSize()); }

void goHome() {
  playClick();
  MyGameInfo* player = MyGameInfo::getInstance();
  player->enemyOil = player->enemyIron = 0;
  TransitonScene::switchTo(SceneCode::Home);
  Audio::stopMusic();
}

// The lower a node stands on the screen, the greater its depth, so nearer things cover those
// farther back.
int depthOf(const Node* node) { return static_cast<int>(winSize().height - node->getPositionY()); }

Point counterPlace(int resourceType) { return PlayerHud::getInstance()->getCounter(resourceType)->toWorld({}); }

}  // namespace

Scene* createSupplyRaidScene(int multiplier) { return Chthief::scene(multiplier); }

Scene* Chthief::scene(int multiplier) {
  Scene* scene = make<ChthiefScene>();
  scene->addChild(make<Chthief>(multiplier));
  return scene;
}

Chthief::Chthief(int multiplier) : multiplier_(multiplier), field_(Node::create()) {
  for (const char* sound : {kDropSound, kHitSound, kLaughSound}) Audio::preloadEffect(sound);
  Audio::playMusic("sounds/sfx_bugeiElf.mp3", true);

  addBackground(this);
  // Where the whole bar would stand, without the diamonds' well.
  Sprite* bar = BattleHud::createResourceBarPicture(3);
  bar->setContentSize(Sprite::create("resourseBar.png")->getContentSize());
  add(bar, {301, winSize().height - 14.5F}, 1)->setScale(1.25F);
  for (const auto& [type, x] :
       {std::pair{ResourceType::kOil, 27}, {ResourceType::kIron, 130}, {ResourceType::kGlory, 235}}) {
    // These are the counters of PlayerHud itself, and counterPlace later asks the same ones where
    // the loot has to fly.
    bar->add(PlayerHud::getInstance()->getCounter(type), {x, 6})->setScale(0.5F);
  }
  showBoard(RaidBoards::createStartView(guarded(this, &Chthief::menuStartGame)));
  add(field_.get(), {});
}

Chthief::~Chthief() = default;

void Chthief::showBoard(Layer* board) {
  removeChildByTag(kBoardTag);
  addChild(board, 2, kBoardTag);
}

void Chthief::menuStartGame() {
  showBoard(nullptr);
  Audio::playEffect(kLaughSound);
  clock_ = add(Digits::kNumber.label(secondsLeft_), {winCenter().x, winSize().height - 100}, 90);
  clock_->setAnchorPoint(Anchor::Center);
  clock_->setScale(3);
  soldier_ = field_->add(Paddle::create(), winCenter());

  // The clock and the soldier must exist by now, since the timer methods use them without a check.
  schedule(&Chthief::updateGame, 4);
  schedule(&Chthief::lostdao);
  schedule(&Chthief::timelose, 1);
  // Sends the soldier off at once; the timer's first call comes only after 4 seconds.
  updateGame(3.5F);
}

void Chthief::updateGame(float seconds) {
  if (secondsLeft_ <= kEscapeSeconds) return;
  // Keeps the soldier at least 125 points from the sides, 100 from the bottom and 200 from the
  // top. The window must be wider than 250 and higher than 300.
  const Point destination{125 + Random::below(static_cast<int>(winSize().width) - 250),
                          100 + Random::below(static_cast<int>(winSize().height) - 300)};
  destinationX_ = destination.x;
  moveSoldier(act::moveTo(seconds, destination));
}

void Chthief::moveSoldier(Action* move) {
  // Ends the previous walk by its tag, so that two moves never pull at the soldier together while
  // its other actions run on.
  soldier_->stopActionByTag(kMoveActionTag);
  soldier_->runAction(move, kMoveActionTag);
}

void Chthief::timelose() {
  --secondsLeft_;
  if (secondsLeft_ >= 0) clock_->setString(std::to_string(secondsLeft_));
  if (secondsLeft_ == kEscapeSeconds) {
    destinationX_ = winSize().width + 150;
    moveSoldier(act::moveTo(1, {destinationX_, soldier_->getPositionY()}));
  }
  // The count runs on past zero while the clock keeps showing 0. Testing for exactly -1 schedules
  // the end once, and the further 1.5 seconds let loot in flight arrive.
  if (secondsLeft_ == -1) scheduleOnce(&Chthief::gameover, 1.5F);
  if (++quietSeconds_ == laughOffset_ + 3) laugh();
}

void Chthief::laugh() {
  // The next laugh comes after 3 to 10 seconds without a hit, as each hit sets quietSeconds_ back
  // to 0.
  laughOffset_ = Random::below(8);
  quietSeconds_ = 0;
  Audio::playEffect(kLaughSound);
}

void Chthief::lostdao() {
  soldier_->setFlipX(destinationX_ >= soldier_->getPositionX());
  soldier_->setZOrder(depthOf(soldier_) + 40);
  // Things shrink with height, from full size at the bottom edge to half at the top; halfway up
  // the scale is 0.75.
  for (Node* thing : field_->getChildren()) thing->setScale(1 - thing->getPositionY() / (2 * winSize().height));

  if (secondsLeft_ <= kEscapeSeconds || !soldier_->takeHit()) return;
  quietSeconds_ = 0;
  ++hits_;
  Audio::playEffect(kHitSound);
  for (int pieces = 1 + Random::below(2); pieces > 0; --pieces) dropLoot();
}

void Chthief::dropLoot() {
  const int spread = Random::below(300) - 150;
  Jinbi* piece = Jinbi::create(1 + Random::below(Jinbi::kRolls), guarded(this, &Chthief::flyToCounter));
  // Without the 40 that lostdao adds for the soldier, the piece comes out from behind him.
  field_->add(piece, soldier_->getPosition(), depthOf(soldier_));
  piece->runAction(act::jumpBy(1.2F, {spread, 0}, 60, 1));
}

void Chthief::flyToCounter(Jinbi* piece) {
  // The jump from dropLoot may still be running and would disturb the flight.
  piece->stopAllActions();
  piece->runAction(act::sequence(
      {act::moveTo(0.9F, counterPlace(piece->getKind().resourceType)), act::call([this, piece] { collect(piece); })}));
}

void Chthief::collect(Jinbi* piece) {
  const int type = piece->getKind().resourceType;
  const int amount = piece->getKind().amount;
  (type == ResourceType::kOil ? haul_.oil : type == ResourceType::kIron ? haul_.iron : haul_.glory) += amount;
  MyGameInfo::getInstance()->changeResource(type, amount * multiplier_);
  Audio::playEffect(kDropSound);

  // The atlas draws '/' as a plus.
  add(Digits::kNumber.label(strf("/%d", amount * multiplier_)), counterPlace(type) - Point{0, 30}, 10000)
      ->runAction(
          act::sequence({act::easeInOut(act::moveBy(0.5F, {0, -20}), 1.35F), TQRemoveFromParentsAction::create()}));
  piece->removeFromParent();
}

void Chthief::gameover() {
  // The timers must stop before the field is emptied, because lostdao and timelose still use the
  // soldier. Pieces not collected by now are lost and do not enter the report.
  unscheduleAll();
  field_->removeAllChildren();
  clock_->removeFromParent();
  MyHttpConnection::getInstance()->sendFinishChief(haul_.oil * multiplier_, haul_.iron * multiplier_,
                                                   haul_.glory * multiplier_, hits_);
  showBoard(RaidBoards::createResultView(haul_, multiplier_, guarded(this, [this] {
                                           addChild(MyUtil::getWaitLayer("努力加载中"), 1000);
                                           // The half second lets the waiting layer appear before
                                           // the scene changes.
                                           scheduleOnce("return", 0.5F, goHome);
                                         })));
}

ChthiefScene::~ChthiefScene() { logDebug("ChthiefScene released"); }

ThiefScene* ThiefScene::create() { return make<ThiefScene>(); }

// A bare scene with the raid's background and one button, which leads home.
ThiefScene::ThiefScene() {
  addBackground(this);
  add(Menu::create({SpriteMenuItem::create("startBugeiButton.png", "startBugeiButtonP.png", goHome)}), winCenter());
}
