/*
 * Builds the overlays and entrance animations that the tutorial's triggers share: dim sheets,
 * touch shields, hints, markers and flights. The add functions attach to the node they are given,
 * the create functions leave placing to the caller, and the last three animate a node that already
 * exists. No state is kept here; a piece lives as long as its parent keeps it.
 */
#include "progression/tutorial/Guidance.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "framework/script/TQJsonUtil.h"
#include "framework/story/DiaLayer.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"

namespace Guidance {
namespace {

// That of the spotlight picture's edge.
constexpr uint8_t kDarkness = 160;

// The three run side by side, so the flight lasts as long as its longest part, 0.5 seconds. A
// sound placed after it in a sequence is heard on landing.
Action* flight(Point place, float scale) {
  return act::spawn({act::fadeTo(0.3F, 255), act::scaleTo(0.3F, scale), act::easeIn(act::moveTo(0.5F, place), 2)});
}

}  // namespace

Sprite* addDimSheet(Node& layer, uint8_t opacity) { return layer.add(createBackdrop(opacity), winCenter()); }

// Eight black blocks surround the picture in a three by three grid, each of the picture's scaled
// size, so the whole covers three times its width and height. The offsets equal that size exactly:
// smaller ones would overlap into darker bands, larger ones would leave gaps.
Node* createSpotlight(float scale) {
  Node* spotlight = Node::create();
  spotlight->setCascadeOpacity(true);
  Sprite* picture = spotlight->add(Sprite::create("ui/spotlight.png"), {});
  picture->setScale(scale);
  const Size size = picture->getContentSize() * scale;
  for (const float column : {-1.F, 0.F, 1.F}) {
    for (const float row : {-1.F, 0.F, 1.F}) {
      if (column == 0 && row == 0) continue;
      spotlight->add(createBlock(Color::Black, size, kDarkness), {column * size.width, row * size.height});
    }
  }
  return spotlight;
}

Node* addShield(Node& layer) {
  MyPriorityMenu* menu = layer.add(MyPriorityMenu::create(TouchPriority::TutorialTrigger), {});
  menu->addShield();
  return menu;
}

Node* addClickCatcher(Node& layer, int priority, Callback onTap) {
  Menu* menu = layer.add(MyPriorityMenu::create(priority), {});
  menu->add(MenuItem::create(std::move(onTap)), winCenter())->setContentSize(winSize());
  return menu;
}

// Sheet and caption end together after five seconds: 2 + 3 for the sheet, 0.5 + 1.5 + 3 for the
// caption. The caption then removes itself, while the shield goes on blocking touches until the
// layer is dropped.
Sprite* addOpening(Node& layer, std::string_view caption) {
  Sprite* black = addDimSheet(layer, 255);
  black->runAction(act::sequence({act::delay(2), act::fadeOut(3)}));
  Label* label = layer.add(Label::create(caption, 36), {200, 150});
  label->setOpacity(0);
  label->runAction(
      act::sequence({act::fadeIn(0.5F), act::delay(1.5F), act::fadeOut(3), TQRemoveFromParentsAction::create()}));
  addShield(layer);
  return black;
}

// A script that can't be parsed gives a dialog with default contents, not a null pointer.
DiaLayer* openDialog(Node& scene, std::string_view script, int z) {
  const auto definition = TQJsonUtil::parseDiaLayerInfoBean(TQUtil::readFile(script));
  return scene.add(DiaLayer::create(definition.value_or(DiaLayerInfoBean{})), {}, z);
}

// The strip goes in first, to lie behind the text. It leaves 12 at either side and 5 above and
// below, so a label of 200 by 36 gets a strip of 224 by 46.
Node* createHint(std::string_view text) {
  Node* hint = Node::create();
  Label* label = Label::create(text, 30);
  hint->addChild(createBlock(Color::Black, {label->getWidth() + 24, label->getHeight() + 10}, kDarkness));
  hint->addChild(label);
  return hint;
}

Node* createLandingMark() {
  Node* mark = Node::create();
  Sprite* ring = mark->add(Sprite::create("tipCircle.png"), {});
  ring->setScale(1.5F);
  ring->runAction(act::repeatForever(
      act::sequence({act::easeIn(act::scaleTo(0.5F, 0.75F), 2), act::easeOut(act::scaleTo(0.5F, 1.5F), 2)})));
  const auto bob = [](float height) { return act::easeInOut(act::moveBy(0.5F, {0, height}), 2); };
  mark->add(Sprite::create("newbiearrow.png"), {0, 120})
      ->runAction(act::repeatForever(act::sequence({bob(-50), bob(50)})));
  return mark;
}

// The scaling goes to an absolute size, so without the instant return to 1 only the first round
// would swell.
Sprite* createRipple(std::string_view picture, float scale, float seconds) {
  Sprite* ripple = Sprite::create(picture);
  ripple->runAction(act::repeatForever(
      act::sequence({act::spawn({act::scaleTo(seconds, scale), act::fadeOut(seconds)}), act::scaleTo(0, 1)})));
  return ripple;
}

// The piece must have its final position and scale before this call. They are read into the action
// first, and only then overwritten with the starting values.
void flyIn(Node* piece) {
  piece->runAction(act::sequence(
      {flight(piece->getPosition(), piece->getScale()), TQPlayAudioEffectAction::create("sfx_uicrash1.mp3")}));
  piece->setCascadeOpacity(true);
  piece->setOpacity(0);
  piece->setScale(2);
  piece->setPosition(winCenter());
}

void slideAfter(Node* piece, float delay, Point place, float scale) {
  piece->runAction(
      act::sequence({act::delay(delay), flight(place, scale), TQPlayAudioEffectAction::create("sfx_uicrash.mp3")}));
}

// The button ends at scale 1, whatever it had before.
void popIn(Node* button, Callback then) {
  button->setScale(1.5F);
  button->runAction(act::sequence({act::easeElasticOut(act::scaleTo(0.8F, 1), 1), act::call(std::move(then))}));
}

}  // namespace Guidance
