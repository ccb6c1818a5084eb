/*
 * Plays the captions and the flight of a star that has just been earned. Both functions look up
 * their texts in kStars by a star counted from 0, and an index beyond the table throws. The
 * captions remove themselves when they have faded, while the star stays in the scene at its place
 * in the panel.
 */
#include "battle/DestructionStars.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/Shapes.h"

namespace DestructionStars {
namespace {

struct Star {
  const char* praise;
  const char* protection;
  float panelX;
};

// The places are 35 apart, the width at which a star comes to rest, so the stars lie side by side.
constexpr std::array<Star, kShares.size()> kStars = {{
    {"爽！", "对手获得了20分钟保护", 45},
    {"干的漂亮！", "对手获得了40分钟保护", 80},
    {"完美作战！", "对手获得了60分钟保护", 115},
}};

constexpr int kZ = 1;
constexpr int kPraiseTag = 7701;
constexpr int kProtectionTag = 7702;

// It replaces the last of its kind, as one blow can earn several stars.
Node* addCaption(Node& scene, int tag, const char* text, float fontSize, Point position) {
  scene.removeChildByTag(tag);
  Node* caption = Node::create();
  // Lets a fade of the caption reach its background and its label.
  caption->setCascadeOpacity(true);
  Label* label = Label::create(text, fontSize);
  caption->addChild(createBlock(Color::Black, {label->getWidth() + 24, label->getHeight() + 8}, 80));
  caption->addChild(label);
  return scene.add(caption, position, kZ, tag);
}

}  // namespace

void showStar(Node& scene, int star) {
  const Star& look = kStars.at(star);
  Sprite* sprite = scene.add(Sprite::create("destroyStar.png"), winCenter(), kZ);
  // Keeps the scales below from dividing by zero if the picture has no width.
  const float width = std::max(sprite->getWidth(), 1.F);
  sprite->setOpacity(0);
  // The scales aim at widths in points: a picture 140 wide shrinks to 45 / 140 = 0.32, then
  // settles at 35 / 140 = 0.25.
  sprite->runAction(
      act::sequence({act::fadeIn(0.3F), act::delay(0.5F), act::moveTo(1, {look.panelX, winSize().height - 172}),
                     TQPlayAudioEffectAction::create("sfx_rewardBoxDrop.mp3"), act::scaleTo(0.15F, 45 / width),
                     act::scaleTo(0.15F, 35 / width)}));

  Node* praise = addCaption(scene, kPraiseTag, look.praise, 35, winCenter() - Point{0, sprite->getHeight() / 2 + 30});
  // The wait of 0.8 seconds matches the star's fade-in and pause (0.3 + 0.5), so the praise fades
  // during the second in which the star flies.
  praise->runAction(act::sequence({act::delay(0.8F), act::fadeOut(1), TQRemoveFromParentsAction::create()}));
}

void showProtection(Node& scene, int star) {
  Node* notice =
      addCaption(scene, kProtectionTag, kStars.at(star).protection, 25, {winCenter().x, winSize().height - 150});
  notice->setOpacity(0);
  // The star reaches the panel after 1.8 seconds, so when both start together the notice appears
  // just after that.
  notice->runAction(act::sequence(
      {act::delay(2), act::fadeIn(0.3F), act::delay(1), act::fadeOut(0.3F), TQRemoveFromParentsAction::create()}));
}

}  // namespace DestructionStars
