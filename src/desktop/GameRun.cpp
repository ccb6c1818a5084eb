/*
 * Runs the game's life in the host. The constructor points assets, settings and random numbers at
 * their sources, sizes the frame and launches the application; `step` then advances the director
 * before the host services. The destructor unwinds this in a fixed order.
 */
#include "desktop/GameRun.h"

#include "desktop/System.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/HostEntry.h"

GameRun::GameRun(const HostOptions& options) : services_(options) {
  Assets::setRoot(System::assetFolder());
  Settings::open(settingsFile(options.dataFolder));
  Random::seed(options.seed);
  Director::getInstance()->setFrameSize({options.frame.width, options.frame.height});
  application_.emplace().launch();
  step();
  HostEntry::startNextScence();
}

GameRun::~GameRun() {
  // Does nothing if the game is already in the background, so the background handler is not run
  // twice.
  setInForeground(false);
  auto* connection = MyHttpConnection::getInstance();
  connection->sendbyPipline();
  connection->channel().waitUntilWritten();

  // Scenes go while the singletons that they tidy up in are still there.
  Director::getInstance()->end();
  application_.reset();
  // `services_` is a member and goes only after this body, so the host calls that captured its
  // address stay valid while the singletons end.
  destroySingletons();
}

void GameRun::step() {
  Director::getInstance()->step();
  services_.update();
}

void GameRun::pressBack() {
  if (!services_.takeBackKey()) KeyDispatcher::getInstance()->dispatch(KeyDispatcher::Key::Back);
}

void GameRun::setInForeground(bool inForeground) {
  // Repeated reports of the same state stop here; only a real change reaches the application.
  if (std::exchange(inForeground_, inForeground) == inForeground) return;
  if (inForeground) return application_->enterForeground();
  TouchDispatcher::getInstance()->cancelAll();
  application_->enterBackground();
}

bool GameRun::isOver() const { return services_.isAskedToQuit() || !runningScene(); }
