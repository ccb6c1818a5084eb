// Damaged replies and pushes, sent to the real game while it shows one of its main scenes. It is launched anew now and
// then, into the next scene, so a finding may need the inputs before it: the same seed brings them again.

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "tools/drive/Backend.h"
#include "tools/drive/Steps.h"
#include "tools/fuzz/Fuzzer.h"

namespace {

constexpr int kMessagesPerLaunch = 60;
constexpr int kFramesPerMessage = 8;

// Each scene has triggers of its own for the messages: the opening steps that reach it, from tests/journeys.
struct Opening {
  const char* player;
  std::vector<const char*> steps;
};
const Opening kOpenings[] = {
    {"veteran", {"common/log-in.steps"}},
    {"veteran", {"battle/to-targets.steps"}},
    {"raider", {"battle/attack-outpost.steps"}},
    {"chief", {"common/log-in.steps", "common/open-alliance.steps"}},
};

void launch(std::optional<Stage>& stage) {
  static size_t launches = 0;
  const Opening& opening = kOpenings[launches++ % std::size(kOpenings)];
  stage.emplace(DriveOptions{.fixtureFolder = TESTS_DIR "/fixtures", .lenient = true}).preparePlayer(opening.player);
  Log::setLevel(LogLevel::Error);
  for (const char* steps : opening.steps) {
    for (Script script(std::string(TESTS_DIR "/journeys/") + steps); const auto step = script.next();) {
      perform(*step, *stage);
    }
  }
}

// Removes the data folder of the last stage at the exit, as that stage itself is never destroyed. Made before the
// stage, it goes after everything that the game made.
struct Sweeper {
  std::string folder;
  ~Sweeper() {
    std::error_code error;
    if (!folder.empty()) std::filesystem::remove_all(folder, error);
  }
};

}  // namespace

void fuzz(std::string_view input) {
  static Sweeper sweeper;
  // Never destroyed: the game's singletons would have gone first.
  static auto& stage = *new std::optional<Stage>;
  static int messagesLeft = 0;
  if (messagesLeft-- <= 0) {
    launch(stage);
    sweeper.folder = stage->temporaryFolder();
    messagesLeft = kMessagesPerLaunch;
  }
  try {
    stage->backend().push(std::string(input));
    stage->runFrames(kFramesPerMessage);
  } catch (const StepFailure&) {
    if (stage->backend().isDeserted()) messagesLeft = 0;
  }
}
