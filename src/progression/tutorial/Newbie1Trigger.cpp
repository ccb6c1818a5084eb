/*
 * Runs the first stage of the tutorial: a caption over black, a slow pan across the base with
 * raiders placed on it, then the welcome dialog. Messages from that dialog drive the rest, and the
 * second completed page hands the scene to Newbie2Trigger. The dialog hangs on the scene, not on
 * the guide, so it outlasts this trigger and its later pages reach the next one.
 */
#include "progression/tutorial/Newbie1Trigger.h"

#include "battle/MyBattleMap.h"
#include "battle/MyUnit.h"
#include "data/records/CreatorInfoBean.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "framework/bus/LocalMessages.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "progression/Tutorial.h"
#include "progression/tutorial/Guidance.h"
#include "progression/tutorial/LocalTroops.h"
#include "progression/tutorial/Newbie2Trigger.h"

namespace {

using namespace LocalTroops;

// Holds true once the welcome has been shown, and false or nothing before that.
constexpr char kSeenKey[] = "isFirstEnter";
constexpr int kDialogZ = 11;

constexpr struct {
  int cardId;
  Point tile;
} kRaiders[] = {{kPanzerIV, {25, 50}},        {kPanzerIV, {30, 55}},        {kMilitia, {24, 54}},
                {kMilitia, {35, 50}},         {kMilitia, {33, 59}},         {kPanzergrenadier, {23, 52}},
                {kPanzergrenadier, {25, 59}}, {kPanzergrenadier, {33, 65}}, {kPanzerIV, {40, 63}}};

}  // namespace

// The two sounds are the ones that Guidance's flights play on landing. The pan starts after 3
// seconds, while the black sheet is still fading, and takes 9, so welcome runs about 12 seconds
// in.
void Newbie1Trigger::onRegist() {
  Audio::preloadEffect("sounds/sfx_uicrash.mp3");
  Audio::preloadEffect("sounds/sfx_uicrash1.mp3");
  Guidance::addOpening(*replaceGuide(10000), "1939.10.01\n天气　晴\n欧洲战场前线基地");
  scene_->getBattleMap().runAction(act::sequence({act::delay(3), act::easeIn(act::moveBy(9, -kOpeningPan), 2),
                                                  act::call(guarded(this, &Newbie1Trigger::welcome))}));
  addRaiders();
}

// The types must be defined before the cards are made from their ids. Each troop gets its place
// twice, as a map position and as the tile under which the map files it.
void Newbie1Trigger::addRaiders() {
  for (const int cardId : {kPanzerIV, kMilitia, kMachineGunner, kPanzergrenadier}) ensureDefined(cardId);
  MyBattleMap& map = scene_->getBattleMap();
  for (const auto& [cardId, tile] : kRaiders) {
    MyUnit* troop = MyUnit::createObj(CreatorInfoBean::create(cardId)->getCreator(), 1);
    troop->setTag(cardId);
    troop->setPosition(map.transTiledToMap(tile));
    map.addUnit(troop, tile);
  }
}

// Replacing the guide takes away the opening's sheet and shield. The new sheet starts clear and
// darkens over half a second.
void Newbie1Trigger::welcome() {
  Guidance::addDimSheet(*replaceGuide(), 0)->runAction(act::fadeTo(0.5F, 150));
  Guidance::openDialog(*scene_, "json/NewbieDialog1.j", kDialogZ);

  // Only who has been here before may skip.
  if (!Settings::getBool(kSeenKey)) return Settings::setBool(kSeenKey, true);
  skipMenu_ = scene_->add(MyPriorityMenu::create(TouchPriority::Tutorial - 1), {}, kDialogZ);
  skipMenu_->add(MyMenuItem::create(Sprite::create("ui/skipTutorials.png"), guarded(this, &Newbie1Trigger::toSkip)),
                 {winSize().width - 200, winSize().height - 110});
}

// The first completed page only takes the skip button away. The second brings pagesRead to 2,
// which sends the message that the branch above answers by changing triggers.
void Newbie1Trigger::onMessage(MyBaseMessage& message) {
  if (as<Newbie1to2Message>(&message)) {
    removeGuide();
    scene_->setTrigger(Newbie2Trigger::create(scene_));
  } else if (const auto* page = as<DialogCompleteMessage>(&message)) {
    remove(skipMenu_);
    if (page->pagesRead > 1) Newbie1to2Message::create()->sendMsg();
  }
}

void Newbie1Trigger::toSkip() {
  Settings::setBool(Tutorial::kDoneKey, true);
  Director::getInstance()->replaceScene(TransitonScene::create(SceneCode::Login));
  scene_->setTrigger(nullptr);
}
