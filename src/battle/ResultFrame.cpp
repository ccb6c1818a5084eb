/*
 * Puts up the panel that closes a battle and offers helpers to fill it. The constructor builds the
 * panel, title and menu, so callers can add to them as soon as show returns, while the frame is
 * still rising. The helpers reckon from winCenter, which fits because the frame comes to rest at
 * the scene's origin.
 */
#include "battle/ResultFrame.h"

#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TouchPriority.h"

// The backdrop lies at 1, so a frame with a lower `z` would be dimmed along with the scene.
ResultFrame* ResultFrame::show(Node& scene, bool won, int z) {
  Audio::stopMusic();
  Audio::playEffect(won ? Sound::kWin : Sound::kLose);
  scene.add(createBackdrop(0), winCenter(), 1)->runAction(act::fadeTo(0.2F, 203));
  // The frame's own shield is still off the window while it rises.
  scene.add(MyPriorityMenu::create(TouchPriority::Hud), winCenter(), 9)->addShield();

  // Starts one whole window height down, out of sight, and moves to the origin.
  auto* frame = scene.add(make<ResultFrame>(won), {0, -winSize().height}, z);
  frame->runAction(act::easeElasticOut(act::moveTo(0.5F, {})));
  return frame;
}

ResultFrame::ResultFrame(bool won) {
  if (won) {
    Sprite* rays = add(Sprite::create("bling.png"), winCenter() + Point{0, 80});
    rays->setScale(2);
    // One turn takes 50 seconds.
    rays->runAction(act::repeatForever(act::rotateBy(50, 360)));
  }
  const Point centre = winCenter() - Point{0, 30};
  Sprite* panel = add(MyUtil::getVictoryUIBack(), centre);
  Sprite* title = Sprite::create(won ? "victoryTitle.png" : "loseTitle.png");
  add(title, centre + Point{0, panel->getHeight() / 2 + 30})->setScale(1.5F);
  menu_ = add(MyPriorityMenu::create(TouchPriority::Result), centre);
  menu_->addShield();
}

ResultFrame::~ResultFrame() = default;

Label* ResultFrame::addCaption(std::string_view text, Point anchor, Point place, float fontSize) {
  return addAnchored(Label::create(text, fontSize, kTextColor), anchor, winCenter() + place);
}

void ResultFrame::addRule(float y) {
  add(Sprite::create("victoryui_underline.png"), winCenter() + Point{0, y})->setScaleX(1.5F);
}

void ResultFrame::addLootRow(float y, int resourceType, AtlasLabel* amount, const LootRowLayout& layout) {
  const Point middle = winCenter() + Point{0, y};
  add(Sprite::create("victoryui_underline.png"), middle - Point{0, layout.rule});
  add(MyUtil::getHideResourceIcon(resourceType), middle + Point{layout.icon, 0})->setScale(0.6F);
  addAnchored(amount, Anchor::Right, middle + Point{layout.amount, 0})->setScale(0.7F);
}

// 250 gives "250" and -250 gives "/250"; the sign itself is never printed.
AtlasLabel* ResultFrame::createOilBalance(int oil) {
  return Digits::kNumber7.label(oil >= 1 ? strf("%d", oil) : strf("/%d", -oil));
}
