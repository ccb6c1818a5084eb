/*
 * Builds full-window overlays that block touches while something is in progress. All three share
 * createOverlay and the tag kWait, by which a caller can find and remove them; they differ in
 * touch priority, picture and text.
 */
#include "framework/dialogs/Overlays.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/MyPriorityMenu.h"

namespace {

Menu* createOverlay(int priority, Sprite* picture, std::string_view text) {
  MyPriorityMenu* overlay = MyPriorityMenu::createAtOrigin(priority);
  overlay->setTag(DialogTag::kWait);
  MenuItem* shield = overlay->addShield();
  // Picture and text are children of the shield and fade in after a short delay.
  fadeInAfter(shield->add(picture, winCenter() + Point{0, 20}), 0.1F, 0.1F);
  fadeInAfter(shield->add(Label::create(text, 30), winCenter() + Point{0, -50}), 0.1F, 0.1F);
  return overlay;
}

}  // namespace

Menu* MyUtil::getWaitLayer(std::string_view text) {
  Sprite* spinner = Sprite::create("wait.png");
  // Turns in jumps of 30 degrees every 0.1 seconds, a full circle in 12 steps or about 1.2
  // seconds.
  spinner->runAction(act::repeatForever(act::sequence({act::rotateBy(0, 30), act::delay(0.1F)})));
  return createOverlay(TouchPriority::Wait, spinner, text);
}

Menu* MyUtil::getSaveLayer() {
  return createOverlay(TouchPriority::Popup, Sprite::create("saveIcon.png"), "正在与服务器通信，请勿强制退出");
}

Menu* MyUtil::getScanEnemyLayer() {
  Sprite* radar = Sprite::create("scanEnemy.png");
  radar->setScale(0.7F);
  return createOverlay(TouchPriority::Popup, radar, "");
}
