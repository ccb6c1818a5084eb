/*
 * Holds back players below an entry's level with a dialog, and takes the others to another scene.
 * The wait layer goes up before leaveFor() starts the change.
 */
#include "home/entries/Departure.h"

#include "data/MyGameInfo.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "home/StartScene.h"

namespace BattleEntries {

bool requireLevel(StartScene* scene, std::string_view feature, int level) {
  if (MyGameInfo::getInstance()->getLevel() >= level) return true;
  scene->addChild(MyUtil::getNolvDialog(feature, level), 2);
  return false;
}

void depart(StartScene* scene, std::string_view waitText, int code, TransitonScene::Payload payload) {
  scene->showWait(waitText);
  playClick();
  scene->leaveFor(code, std::move(payload));
}

}  // namespace BattleEntries
