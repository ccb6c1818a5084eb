/*
 * Holds the raid's two tappable sprites, the soldier and the loot, which listen for touches from
 * onEnter to onExit. A tap on the soldier is only noted, and takeHit turns it into a hit on a
 * later frame. A tap on loot calls its handler at once.
 */
#include "progression/raid/RaidSprites.h"

#include <algorithm>

#include "data/rules/Codes.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/SpriteFrame.h"

namespace {

constexpr int kSoldierPriority = -100;
constexpr int kLootPriority = 0;
constexpr int kFramesBetweenHits = 10;

// The first number is the highest roll that still gives the entry, so the table must ascend and
// end at kRolls. Rolls 1 to 20 give 120 oil, 21 to 100 give 48.
constexpr Jinbi::Kind kLootTable[] = {
    {20, ResourceType::kOil, 120, "bugeiOil (3).png"},    {100, ResourceType::kOil, 48, "bugeiOil (2).png"},
    {250, ResourceType::kOil, 12, "bugeiOil (0).png"},    {270, ResourceType::kIron, 120, "bugeiIron (2).png"},
    {350, ResourceType::kIron, 48, "bugeiIron (1).png"},  {500, ResourceType::kIron, 12, "bugeiIron (0).png"},
    {510, ResourceType::kGlory, 5, "bugeiHonor (3).png"}, {550, ResourceType::kGlory, 2, "bugeiHonor (1).png"},
    {625, ResourceType::kGlory, 1, "bugeiHonor (0).png"},
};

}  // namespace

void TappableSprite::onEnter() {
  TouchDispatcher::getInstance()->add(this, priority_);
  Sprite::onEnter();
}

void TappableSprite::onExit() {
  TouchDispatcher::getInstance()->remove(this);
  Sprite::onExit();
}

Paddle* Paddle::create() { return make<Paddle>(); }

Paddle::Paddle() : TappableSprite("bugeiEnermy (1).png", kSoldierPriority) {
  runAction(
      act::repeatForever(Animate::create({{SpriteFrame::named("bugeiEnermy (0).png"), getFrame(), getFrame()}, 0.2F})));
}

// A hit leaves the counter at 9, so the tenth call after it is the first that can hit again. Taps
// made meanwhile merge into one, as touched_ is a flag.
bool Paddle::takeHit() {
  const bool hit = touched_ && cooldown_ < 1;
  if (hit) {
    touched_ = false;
    cooldown_ = kFramesBetweenHits;
  }
  --cooldown_;
  return hit;
}

bool Paddle::onTouchBegan(const Touch& touch) {
  if (!touchable_ || !containsWorldPoint(touch.location)) return false;
  touched_ = true;
  touchable_ = false;
  return true;
}

void Paddle::onTouchEnded(const Touch& /*touch*/) {
  setPicture("bugeiEnermy (2).png");
  touchable_ = true;
}

Jinbi* Jinbi::create(int roll, SenderCallback<Jinbi*> onPicked) {
  const Kind* kind = std::ranges::lower_bound(kLootTable, std::min(roll, kRolls), {}, &Kind::highestRoll);
  return make<Jinbi>(*kind, std::move(onPicked));
}

Jinbi::Jinbi(const Kind& kind, SenderCallback<Jinbi*> onPicked)
    : TappableSprite(kind.picture, kLootPriority), kind_(kind), onPicked_(std::move(onPicked)) {}

// The handler is moved out before it runs, so a second tap finds none and is refused, and the
// handler may remove this piece.
bool Jinbi::onTouchBegan(const Touch& touch) {
  if (!onPicked_ || !containsWorldPoint(touch.location)) return false;
  std::exchange(onPicked_, nullptr)(this);
  return true;
}
