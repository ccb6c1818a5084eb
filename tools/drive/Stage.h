#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "desktop/GameRun.h"
#include "engine/render/OffscreenRenderer.h"

class Backend;

struct DriveOptions {
  std::string dataFolder;  // empty: a temporary one
  std::string fixtureFolder;
  std::string sampleFolder;  // empty: no samples are kept
  std::string server;        // HOST:PORT of a server that runs elsewhere; empty for one in this process
  std::string account = "player";
  PixelSize frame{1280, 720};
  uint64_t seed = 1;
  // Missing assets and faults of layout are only warned of.
  bool lenient = false;
  // Each picture goes to a driver as the window would hand it over, so that the memory counts it.
  bool upload = false;
};

// The game, its server and their clock, as the steps of a script see them. The game is launched by the first step
// that needs it.
class Stage {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Stage(DriveOptions options);
  ~Stage();

  // Only while the game is not running.
  void preparePlayer(const std::string& fixture);
  void writeSetting(const std::string& key, const std::string& value);
  // Puts one more entry, given as JSON, at the head of the host's server list.
  void listServer(const std::string& entry);

  // Logs that prepared player in without a screen.
  void joinAs(const std::string& fixture);

  uint64_t seed() const { return options_.seed; }
  bool isLenient() const { return options_.lenient; }
  // The data folder made for this stage alone, which it removes when it ends; empty when the options named one.
  const std::string& temporaryFolder() const { return temporaryFolder_; }
  GameRun& game();
  bool isLaunched() const { return game_.has_value(); }
  void quitGame();
  Backend& backend();

  void runFrames(int count);
  // Runs frames until the condition holds, which it returns, or for at most that long.
  bool runUntil(const std::function<bool()>& condition, float seconds);
  // Fails when the game has asked for something that does not exist.
  void checkAssets() const;
  void screenshot(const std::string& file);

 private:
  void runFrame();
  void prepare(const std::string& fixture);
  int64_t virtualNowMs() const;

  DriveOptions options_;
  std::string temporaryFolder_;
  std::string serverList_;
  int64_t frames_ = 0;
  std::set<std::string> missing_;
  std::optional<OffscreenRenderer> renderer_;
  std::unique_ptr<Backend> backend_;
  std::optional<GameRun> game_;
};
