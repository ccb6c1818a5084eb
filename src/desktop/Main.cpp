// bridgehead: the game in a window, with its server in the same process.

#include <sys/stat.h>
#include <time.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "desktop/GameRun.h"
#include "desktop/Identity.h"
#include "desktop/Input.h"
#include "desktop/StartupFailure.h"
#include "desktop/System.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/PrivateFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "server/LocalServer.h"

namespace {

struct CommandLine {
  std::string size = "1280x720";
  std::string dataFolder = System::defaultDataFolder();
  std::string serversFile;
  std::string account;
  bool fullscreen = false;
  bool verbose = false;
};

// With --verbose, a line a second tells how many frames the window showed, how many of them it drew anew and how
// much of the window that took, the steps of game time, and the processor time of the whole game.
class FrameReport {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameReport(const Window& window) : window_(window) {}

  void afterFrame(int steps) {
    steps_ += steps;
    late_ += steps > 1;
    const auto now = Clock::now();
    if (now - since_ < std::chrono::seconds(1)) return;
    const Window::Counts& counts = window_.counts();
    const auto [width, height] = window_.getPixelSize();
    const int64_t frames = counts.frames - last_.frames;
    logDebug(
        "frames in %.2f s: %d shown, %d drawn anew (%d whole, %.1f %% of the window a frame shown), %d "
        "steps of game time, %d frames late, %.2f s of processor time",
        std::chrono::duration<double>(now - since_).count(), frames, counts.drawn - last_.drawn,
        counts.drawnWhole - last_.drawnWhole,
        frames == 0 ? 0.0 : 100 * (counts.pixelsDrawn - last_.pixelsDrawn) / frames / width / height, steps_, late_,
        processorTime() - processorTime_);
    since_ = now;
    last_ = counts;
    steps_ = 0;
    late_ = 0;
    processorTime_ = processorTime();
  }

 private:
  static double processorTime() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  }

  const Window& window_;
  Clock::time_point since_ = Clock::now();
  Window::Counts last_;
  int steps_ = 0;
  int late_ = 0;
  double processorTime_ = processorTime();
};

// Game time advances in fixed steps; a slow machine draws fewer pictures and keeps the pace.
void runFrames(Window& window, GameRun& game) {
  using Clock = std::chrono::steady_clock;
  constexpr int kMostStepsPerPicture = 6;
  const auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(Director::getInstance()->getAnimationInterval()));

  Input input(window, game);
  FrameReport report(window);
  for (auto due = Clock::now(); input.pump() && !game.isOver();) {
    if (!game.isInForeground()) {
      SDL_WaitEvent(nullptr);
      due = Clock::now();
      continue;
    }
    // A display's own rhythm may run a little early or late; within half a step it still gets exactly one.
    std::this_thread::sleep_until(due - interval / 2);
    const auto now = Clock::now();
    due = std::max(due, now - kMostStepsPerPicture * interval);
    int steps = 0;
    do {
      game.step();
      due += interval;
      ++steps;
    } while (due < now);
    window.present();
    report.afterFrame(steps);
  }
}

// What the host tells the game, and the server that it starts: each step can fail with a reason for the window.
HostOptions prepare(const CommandLine& asked, Window& window, std::optional<server::LocalServer>& localServer) {
  if (!System::canWriteIn(asked.dataFolder)) throw StartupFailure::UnwritableFolder(asked.dataFolder);
  HostOptions options{
      .dataFolder = asked.dataFolder,
      .account = asked.account.empty() ? loadIdentity(asked.dataFolder + "/account") : asked.account,
      .deviceId = loadIdentity(asked.dataFolder + "/device"),
      .frame = window.getPixelSize(),
      .seed = std::random_device()(),
      .openBrowser = System::openInBrowser,
      .minimise = [&window] { window.minimise(); },
  };
  if (asked.serversFile.empty()) {
    localServer.emplace(server::GameOptions{.database = asked.dataFolder + "/world.db"});
    options.serverList = localServer->serverList();
    options.topUp = [&localServer](int serverId, int userId) { localServer->topUp(serverId, userId); };
    localServer->start();
  } else if (const auto list = PrivateFile::read(asked.serversFile)) {
    options.serverList = *list;
  } else {
    throw std::runtime_error("cannot read " + asked.serversFile);
  }
  return options;
}

int play(const CommandLine& asked) {
  if (asked.verbose) Log::setLevel(LogLevel::Debug);
  umask(S_IRWXG | S_IRWXO);
  const bool folderMade = PrivateFile::makeFolder(asked.dataFolder);
  // Two servers on one saved game would overwrite each other's progress.
  if (folderMade && asked.serversFile.empty() && !System::claimFolder(asked.dataFolder))
    throw std::runtime_error("the game is already running with " + asked.dataFolder + "; see --data-dir");

  Window window(parseFrameSize(asked.size).value(), asked.fullscreen);
  std::optional<server::LocalServer> localServer;
  std::optional<HostOptions> options;
  try {
    options = prepare(asked, window, localServer);
  } catch (const std::exception& error) {
    // A player who started the game from the desktop sees no terminal.
    logError("%s", error.what());
    StartupFailure::show(window, StartupFailure::explain(error));
    return 1;
  }

  Audio::openDevice();
  TextureCache::getInstance()->preloadInto(window.getRenderer(), GameRun::waitsToBeDrawn);
  GameRun game(*options);
  runFrames(window, game);
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  System::returnLargeBlocks();
  CommandLine asked;
  CLI::App app("Bridgehead (桥头堡). The mouse is a finger, the wheel zooms and Esc goes back.", "bridgehead");
  app.add_option("--size", asked.size, "The window's size")
      ->type_name("WxH")
      ->capture_default_str()
      ->check([](const std::string& text) { return parseFrameSize(text) ? "" : "not a size such as 1280x720"; });
  app.add_flag("--fullscreen", asked.fullscreen, "Fill the screen");
  app.add_option("--data-dir", asked.dataFolder, "Where the account, the settings and the saved game are kept")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--servers", asked.serversFile, "Use this server list instead of starting a server")
      ->check(CLI::ExistingFile);
  app.add_option("--account", asked.account, "Log in as this account instead of the one in the data folder");
  app.add_flag("--verbose", asked.verbose, "Show the game's log");
  CLI11_PARSE(app, argc, argv);

  return play(asked);
} catch (const std::exception& error) {
  logError("%s", error.what());
  return 1;
}
