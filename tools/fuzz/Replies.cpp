// Damaged replies and pushes, sent to the real game while it shows the home base. It is launched anew now and then, so
// a finding may need the inputs before it: the same seed brings them again.

#include <optional>

#include "engine/core/Log.h"
#include "tools/drive/Backend.h"
#include "tools/drive/Steps.h"
#include "tools/fuzz/Fuzzer.h"

namespace {

constexpr int kMessagesPerLaunch = 60;
constexpr int kFramesPerMessage = 8;

void launch(std::optional<Stage>& stage) {
  stage.emplace(DriveOptions{.fixtureFolder = TESTS_DIR "/fixtures", .lenient = true}).preparePlayer("veteran");
  Log::setLevel(LogLevel::Error);
  for (Script script(TESTS_DIR "/journeys/common/log-in.steps"); const auto step = script.next();) {
    perform(*step, *stage);
  }
}

}  // namespace

void fuzz(std::string_view input) {
  // Never destroyed: the game's singletons would have gone first.
  static auto& stage = *new std::optional<Stage>;
  static int messagesLeft = 0;
  if (messagesLeft-- <= 0) {
    launch(stage);
    messagesLeft = kMessagesPerLaunch;
  }
  try {
    stage->backend().push(std::string(input));
    stage->runFrames(kFramesPerMessage);
  } catch (const StepFailure&) {
    if (stage->backend().isDeserted()) messagesLeft = 0;
  }
}
