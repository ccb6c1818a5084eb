/*
 * Hands login, guest entry and leaving to the host through LumetNative, after the checks inherited
 * from ServerScene.
 */
#include "net/ThirdServerScene.h"

#include "engine/core/Log.h"
#include "framework/dialogs/Overlays.h"
#include "shell/bridge/LumetNative.h"

ThirdServerScene* ThirdServerScene::create() {
  logDebug("ThirdServerScene is create()");
  auto* scene = make<ThirdServerScene>();
  scene->myInit();
  return scene;
}

void ThirdServerScene::onEnterTransitionFinished() {
  SlantedTitleScene::onEnterTransitionFinished();
  logDebug("onEnterTransitionDidFinish:keyClicked");
  LumetNative::thirdAccountlogout();
}

bool ThirdServerScene::beginLogin() {
  // The wait layer goes up before the check, because for a closed server `checkServerIsOpen` takes
  // it down again through `stopWaiting`. In the other order it would stay over the tip.
  addChild(MyUtil::getWaitLayer("正在登陆账号"), 15);
  return checkServerIsOpen();
}

void ThirdServerScene::toLogin() {
  if (beginLogin()) LumetNative::thirdAccountlogin();
}

void ThirdServerScene::fastEnterGameWait() {
  if (beginLogin()) LumetNative::thirdGuestLogin();
}

void ThirdServerScene::exitGame() {
  logDebug("exitGame");
  LumetNative::thirdExitGame();
}

void ThirdServerScene::keyBackClicked() {
  logDebug("ThirdServerScene:keyBackClicked");
  LumetNative::thirdExitGame();
}
