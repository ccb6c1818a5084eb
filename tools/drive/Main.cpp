// drive: plays the real game without a window, from a script (docs/journeys.md).

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "desktop/System.h"
#include "engine/core/Log.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Steps.h"

namespace {

// Before the stage is launched there is no screen to show, so the failure line stands alone. The
// picture's path is printed after the screenshot has been taken: if that throws, the handler of
// main reports it and no path is promised.
void reportFailure(const Step& step, const std::exception& failure, Stage& stage, const std::string& picture) {
  if (stage.isLaunched()) {
    std::cerr << "On the screen:\n";
    Screen::dump(std::cerr);
  }
  std::cerr << step.origin << ": FAILED: " << step.name << ' ' << step.arguments << ": " << failure.what() << '\n';
  if (!stage.isLaunched()) return;
  stage.screenshot(picture);
  std::cerr << "Screenshot: " << picture << '\n';
}

}  // namespace

// A step's failure ends in attempt; this handler is for the rest, such as a stage that cannot be
// built or a script that cannot be read.
int main(int argc, char** argv) try {
  // As in the game, so that its memory can be measured here.
  System::returnLargeBlocks();
  DriveOptions options{.fixtureFolder = FIXTURE_DIR};
  std::string scriptFile;
  std::string size = "1280x720";
  std::string failurePicture;
  int monkeySteps = 0;
  bool verbose = false;

  CLI::App app("Plays Bridgehead without a window. The steps are described in docs/journeys.md.", "drive");
  app.add_option("script", scriptFile, "The steps; without it, standard input")->check(CLI::ExistingFile);
  app.add_option("--data-dir", options.dataFolder, "Keep the settings and the saved game here")->type_name("DIR");
  app.add_option("--size", size, "The frame in pixels")
      ->type_name("WxH")
      ->capture_default_str()
      ->check([](const std::string& text) { return parseFrameSize(text) ? "" : "not a size such as 1280x720"; });
  app.add_option("--seed", options.seed, "Of the random numbers")->capture_default_str();
  app.add_option("--server", options.server, "Use a running server, and the real clock")->type_name("HOST:PORT");
  app.add_option("--account", options.account, "Who logs in")->capture_default_str();
  app.add_option("--failure-shot", failurePicture, "Where the screenshot of a failure goes")->type_name("FILE");
  app.add_option("--samples", options.sampleFolder, "Keep a message of each route here, for the fuzzers")
      ->type_name("DIR");
  app.add_option("--monkey", monkeySteps, "After the script, or without one as the veteran, play at random")
      ->type_name("STEPS");
  app.add_flag("--lenient", options.lenient,
               "Only warn of missing pictures, files, glyphs, widgets and text keys, and of faults of layout");
  app.add_flag("--upload", options.upload, "Hand each picture to the driver as it loads, as the window does");
  app.add_flag("--verbose", verbose, "Show each step and the game's log");
  // The macro returns from main itself on a bad option or on --help, so no stage has been built by
  // then.
  CLI11_PARSE(app, argc, argv);

  if (verbose) Log::setLevel(LogLevel::Debug);
  // The option's check has refused a given size that does not parse, so value() can rely on it;
  // the default is not checked and must stay parseable.
  options.frame = parseFrameSize(size).value();
  if (failurePicture.empty()) {
    // The process id keeps runs side by side from writing over each other's picture.
    failurePicture = std::filesystem::temp_directory_path() / strf("drive-failure-%d.png", getpid());
  }

  Stage stage(std::move(options));
  const auto attempt = [&](const Step& step) {
    logDebug("%s: %s %s", step.origin, step.name, step.arguments);
    try {
      perform(step, stage);
    } catch (const std::exception& failure) {
      reportFailure(step, failure, stage, failurePicture);
      return false;
    }
    // What a step printed is out before the next one begins, so a crash there does not lose it.
    std::cout.flush();
    return true;
  };

  // With "--monkey 500" alone, standard input is not read: the veteran is set up, then 500 random
  // steps follow. With a script too, its steps come first.
  if (monkeySteps > 0 && scriptFile.empty()) {
    if (!attempt({"player", "veteran", "--monkey"})) return 1;
  } else {
    for (Script script(scriptFile); const auto step = script.next();) {
      if (!attempt(*step)) return 1;
    }
  }
  if (monkeySteps > 0 && !attempt({"monkey", std::to_string(monkeySteps), "--monkey"})) return 1;
  // A failed step has returned 1 before this, so the game is quit here after a full pass.
  stage.quitGame();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
