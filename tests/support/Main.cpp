/*
 * Runs all tests with a listener that points the assets at the build folder before each test, and
 * destroys the singletons and the scratch folder after it. The folder is made by a test's first
 * call of scratchDir and shared by its later ones.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Singleton.h"
#include "tests/support/Paths.h"

namespace {

std::string scratch;

// Gives every test a process that looks freshly started.
class FreshState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { Assets::setRoot(binaryDir() + "/assets"); }

  void OnTestEnd(const testing::TestInfo&) override {
    destroySingletons();
    // The name is emptied along with the removal, so the next test makes a new folder.
    if (!scratch.empty()) std::filesystem::remove_all(std::exchange(scratch, ""));
  }
};

}  // namespace

std::string sourceDir() { return SOURCE_DIR; }
std::string binaryDir() { return BINARY_DIR; }

std::string scratchDir() {
  if (scratch.empty()) {
    // mkdtemp replaces the six X in place, so they must end the string.
    scratch = std::filesystem::temp_directory_path() / "bridgehead-test-XXXXXX";
    if (!mkdtemp(scratch.data())) std::abort();
  }
  return scratch;
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
  return RUN_ALL_TESTS();
}
