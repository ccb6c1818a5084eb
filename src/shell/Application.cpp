/*
 * Starts the game and carries it through the background and back. Launching fixes the design size
 * before the first scene is made, since scenes lay themselves out by the window's size. Pausing
 * and resuming reach the entered scene, the sound and the director.
 */
#include "shell/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/CrashReport.h"
#include "engine/scene/Director.h"
#include "framework/util/NTPTime.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/LoadingScene.h"
#include "shell/TQBaseScene.h"

namespace {

constexpr double kDesignWidth = 960;
constexpr double kDesignHeight = 640;

}  // namespace

// Keeps the frame's proportions and covers at least 960 by 640. A frame of 1920 by 1080 gives
// about 1138 by 640; one of 1024 by 768 would be just 853 wide, so it gets 960 by 720. The height
// must not be zero.
Size Application::designSizeFor(Size frame) {
  const Size wide{frame.width * kDesignHeight / frame.height, kDesignHeight};
  return wide.width > kDesignWidth ? wide : Size{kDesignWidth, frame.height * kDesignWidth / frame.width};
}

Application::~Application() { Audio::shutDown(); }

void Application::launch() {
  CrashReport::getInstance()->start(CRASH_REPORT_KEY, "Android");
  auto* director = Director::getInstance();
  director->setDesignSize(designSizeFor(director->getFrameSize()));
  director->setAnimationInterval(1.0 / 60);
  director->replaceScene(LoadingScene::getInstance());
}

void Application::enterBackground() {
  NTPTime::getInstance()->resetCurrentTime(0);
  // There may be no entered scene yet, for example early in the launch.
  if (TQBaseScene* scene = TQBaseScene::entered()) scene->doPause();
  Audio::pauseMusic();
  Audio::pauseEffects();
  Director::getInstance()->stopAnimation();
  Director::getInstance()->pause();
  logDebug("program pause");
}

void Application::enterForeground() {
  // Both connection checks just log; neither reconnects.
  if (!MyHttpConnection::getInstance()->isConn()) logDebug("MyHttpConnection is disconnected !");
  if (!TQChatHandler::getInstance()->isConn()) logDebug("TQChatHandler is disconnected !");
  Director::getInstance()->startAnimation();
  if (TQBaseScene* scene = TQBaseScene::entered()) scene->doResume();
  NTPTime::getInstance()->resetCurrentTime(0);
  Director::getInstance()->resume();
  Audio::resumeMusic();
  Audio::resumeEffects();
  logDebug("program resume");
}
