/*
 * Runs the game without a window, one frame per call, against a server in this process or one at a
 * given address. Settings, player and server list are gathered first; the first call of game()
 * launches with them, and runFrame then moves time, server and game on together. With the server
 * in this process time is counted in frames, otherwise frames keep to the real clock.
 */
#include "tools/drive/Stage.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/PrivateFile.h"
#include "engine/platform/Settings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "tools/drive/Backend.h"
#include "tools/drive/Script.h"

namespace fs = std::filesystem;

namespace {

// Noon in Beijing on a Wednesday, far from the turn of any day.
constexpr int64_t kFirstMomentMs = 1'735'704'000'000;
constexpr char kBeforeLaunchOnly[] = "this step must come before the launch, or straight after `restart`";

}  // namespace

Stage::Stage(DriveOptions options) : options_(std::move(options)) {
  // Noted before the folder is filled in below, since the database path further down depends on
  // whether the caller named one.
  const bool keepsData = !options_.dataFolder.empty();
  if (!keepsData) {
    temporaryFolder_ = fs::temp_directory_path() / "bridgehead-drive-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so temporaryFolder_ is also what the
    // destructor removes.
    options_.dataFolder = mkdtemp(temporaryFolder_.data()) ? temporaryFolder_ : "";
  }
  if (!PrivateFile::makeFolder(options_.dataFolder)) throw StepFailure("cannot make the data folder");

  if (options_.server.empty()) {
    backend_ = std::make_unique<Backend>(
        server::GameOptions{
            .database = keepsData ? options_.dataFolder + "/world.db" : "",
            .clock = [this] { return virtualNowMs(); },
            .seed = static_cast<uint32_t>(options_.seed),
        },
        options_.sampleFolder);
    serverList_ = backend_->serverList();
  } else if (const auto address = wire::Address::parse(options_.server)) {
    serverList_ = server::LocalServer::serverListAt(*address, server::Content(server::Content::defaultFolder()));
  } else {
    throw StepFailure("not HOST:PORT: " + options_.server);
  }
  Log::setMissingListener([this](auto kind, auto name) { missing_.insert(strf("%s %s", kind, name)); });
}

// The game goes first, while the backend its top-up callback points to and the listener's set
// still exist. The listener holds `this`, so it must not outlive the stage. The error code keeps a
// failed removal from throwing out of a destructor.
Stage::~Stage() {
  game_.reset();
  Log::setMissingListener({});
  if (std::error_code error; !temporaryFolder_.empty()) fs::remove_all(temporaryFolder_, error);
}

// Multiplying before dividing keeps rounding from adding up: at 60 frames a second, frame 3 would
// be at 50 ms, not three times 16. The count runs on over a restart, so time never goes back.
int64_t Stage::virtualNowMs() const { return kFirstMomentMs + frames_ * 1000 / kFramesPerSecond; }

void Stage::preparePlayer(const std::string& fixture) {
  // Comes first because it throws after the launch, before the account or the backend has been
  // touched.
  writeSetting("newbieTag", "true");
  options_.account = fixture;
  prepare(fixture);
}

void Stage::joinAs(const std::string& fixture) {
  prepare(fixture);
  backend().others().join(fixture);
}

void Stage::prepare(const std::string& fixture) {
  backend().prepare(fixture, strf("%s/%s.json", options_.fixtureFolder, fixture));
}

void Stage::writeSetting(const std::string& key, const std::string& value) {
  if (isLaunched()) throw StepFailure(kBeforeLaunchOnly);
  Settings::open(GameRun::settingsFile(options_.dataFolder));
  Settings::setString(key, value);
}

void Stage::listServer(const std::string& entry) {
  if (isLaunched()) throw StepFailure(kBeforeLaunchOnly);
  // Puts the entry at the head of the list: `[a]` with `b` becomes `[b,a]`. The entry brings no
  // comma of its own.
  serverList_.insert(serverList_.find('[') + 1, entry + ",");
}

// Launches on the first call, and again on the first after quitGame(); otherwise hands back the
// running game. The clock source and the preloading are set up before the game is built, so that
// its construction already runs under them.
GameRun& Stage::game() {
  if (game_) return *game_;
  if (backend_) Clock::setSource([this] { return virtualNowMs(); });
  if (options_.upload) {
    if (!renderer_) renderer_.emplace(options_.frame);
    TextureCache::getInstance()->preloadInto(&renderer_->renderer(), GameRun::waitsToBeDrawn);
  }
  return game_.emplace(HostOptions{
      .dataFolder = options_.dataFolder,
      .account = options_.account,
      .deviceId = "headless",
      .serverList = serverList_,
      .frame = options_.frame,
      .seed = options_.seed,
      .openBrowser = [](const std::string& url) { return static_cast<bool>(std::cout << "browser: " << url << '\n'); },
      .minimise = [] { std::cout << "minimised\n"; },
      .topUp = backend_ ? std::bind_front(&Backend::topUp, backend_.get()) : std::function<void(int, int)>(),
  });
}

// Only the game ends here. The data folder, the renderer and the frame count stay, and the next
// game() starts on them.
void Stage::quitGame() {
  game_.reset();
  if (backend_) backend_->settle(false);
}

Backend& Stage::backend() {
  if (!backend_) throw StepFailure("this step needs the server in this process, so it cannot go with --server");
  return *backend_;
}

void Stage::runFrame() {
  const auto start = std::chrono::steady_clock::now();
  GameRun& run = game();
  // Time moves before the server settles, so server and game see the same moment within a frame.
  ++frames_;
  // What a tap has just sent or broken must show in this frame, not in whichever one the threads get round to.
  if (backend_) backend_->settle(true);
  // A game that is over is still drawn and its frames still count, so a wait in runUntil() can run
  // out.
  if (!run.isOver()) run.step();
  const DrawList& picture = Director::getInstance()->draw();
  // The pictures that waited to be drawn go to the driver as in the window, though nothing is rasterised; and the
  // driver gets to free those deleted, as it does when the window shows a frame.
  if (options_.upload) {
    for (const DrawList::Batch& batch : picture.batches()) {
      if (batch.texture) renderer_->renderer().upload(*batch.texture);
    }
    DrawList nothing;
    nothing.reset({1, 1});
    renderer_->renderer().render(nothing, {0, 0, 1, 1});
    renderer_->renderer().finish();
  }
  // With the server in this process there is no sleep, and frames follow one another as fast as
  // they can be computed. Otherwise the rest of the frame's time is slept away; a late frame does
  // not wait.
  if (backend_) return backend_->settle(true);
  std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / kFramesPerSecond));
}

void Stage::runFrames(int count) {
  for (int frame = 0; frame < count; ++frame) runFrame();
}

// The condition is tested before the first frame and after the last: 0.5 seconds at 60 frames a
// second would give 30 frames and 31 tests, and 0 seconds one test without a frame.
bool Stage::runUntil(const std::function<bool()>& condition, float seconds) {
  game();
  for (auto left = std::lround(seconds * kFramesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    runFrame();
  }
  return true;
}

// The list is not emptied here, so what was missing once fails each later check too, even after a
// restart.
void Stage::checkAssets() const {
  if (options_.lenient || missing_.empty()) return;
  std::string message = "the game asked for what does not exist:";
  for (const std::string& what : missing_) message += "\n  " + what;
  throw StepFailure(message);
}

void Stage::screenshot(const std::string& file) {
  game();
  // Made on demand, as without `upload` nothing has needed a renderer until now.
  if (!renderer_) renderer_.emplace(options_.frame);
  renderer_->screenshot().savePng(file);
}
