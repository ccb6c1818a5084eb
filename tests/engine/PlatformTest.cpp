/*
 * Checks that settings and sounds behave through real files in a scratch directory and a real
 * audio layer. Settings and Audio are reached through static calls and keep their state between
 * calls, so a test that needs a fresh start calls destroySingletons() or Audio::shutDown() and
 * then opens again. Expected results are read back from the files, from the listener for missing
 * sounds, or from captured error output.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Audio.h"
#include "engine/platform/PrivateFile.h"
#include "engine/platform/Settings.h"
#include "tests/support/Paths.h"

namespace fs = std::filesystem;

TEST(Settings, SurviveARestartInAPrivateFile) {
  const std::string path = scratchDir() + "/settings.json";
  Settings::open(path);
  Settings::setBool("music", false);
  Settings::setInt("server", -7);
  Settings::setString("note", "来战\n\"x\"");

  // Stands in for a restart: what is read after the second open has to come from the file.
  destroySingletons();
  Settings::open(path);
  // The default is the opposite of the stored value, so a lost entry cannot pass for a kept one.
  EXPECT_FALSE(Settings::getBool("music", true));
  EXPECT_EQ(Settings::getInt("server"), -7);
  EXPECT_EQ(Settings::getString("note"), "来战\n\"x\"");
  EXPECT_EQ(Settings::getInt("absent", 3), 3);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Settings, ADamagedFileIsSetAsideAndNeverOverwritten) {
  const std::string path = scratchDir() + "/settings.json";
  // The first text breaks off within a string; the second is well-formed JSON, but with an array
  // at its root instead of an object.
  for (const char* damaged : {"{\"cut\": \"of", "[1]"}) {
    PrivateFile::write(path, damaged);
    Settings::open(path);
    // A change after opening is what would write over the damaged text if it had not been moved
    // away first.
    Settings::setInt("fresh", 1);
  }
  EXPECT_EQ(PrivateFile::read(path + ".damaged"), "{\"cut\": \"of");
  EXPECT_EQ(PrivateFile::read(path + ".damaged2"), "[1]");
}

TEST(Settings, WhatCanBeReadOfADamagedFileIsKept) {
  const std::string path = scratchDir() + "/settings.json";
  const std::string damaged =
      R"({"newbieTag": "true", "openMusicEffect": false, "serverId": 2, "deep": {"newbieTag": "false"}, "nothing": null,)"
      R"( "u7Cmatch": "{\"cmd\": 1}", "cut": "of)";
  PrivateFile::write(path, damaged);
  // The second run opens what the first one left. It finds a sound file, as no second damaged copy
  // may appear.
  for (int run = 0; run < 2; ++run) {
    destroySingletons();
    Settings::open(path);
    EXPECT_TRUE(Settings::getBool("newbieTag"));
    EXPECT_FALSE(Settings::getBool("openMusicEffect", true));
    EXPECT_EQ(Settings::getInt("serverId"), 2);
    EXPECT_EQ(Settings::getString("u7Cmatch"), R"({"cmd": 1})");
    for (const char* left : {"deep", "nothing", "cut"}) EXPECT_EQ(Settings::getString(left, "-"), "-") << left;
  }
  EXPECT_EQ(PrivateFile::read(path + ".damaged"), damaged);
  EXPECT_FALSE(fs::exists(path + ".damaged2"));
}

TEST(Audio, DecodesOnADeviceAndReportsEachBadSoundOnce) {
  using namespace std::string_literals;
  Assets::setRoot(scratchDir());
  // The `s` suffix keeps the zero bytes in the data; as a plain C string it would end at the first
  // of them.
  PrivateFile::write(scratchDir() + "/beep.wav",
                     "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\4\0\0\0abcd"s);
  PrivateFile::write(scratchDir() + "/noise.wav", "not a sound");
  std::vector<std::string> missing;
  // The listener holds a reference to the local vector, so it has to be taken off before the test
  // returns.
  Log::setMissingListener([&](std::string_view, std::string_view name) { missing.emplace_back(name); });

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(Audio::openDevice());
  for (const char* name : {"beep.wav", "noise.wav", "absent.wav", "absent.wav"}) Audio::playEffect(name);
  Audio::playMusic("beep.wav", true);
  Log::setMissingListener({});
  EXPECT_THAT(missing, testing::ElementsAre("noise.wav", "absent.wav"));
}

// Without a sound card, looking for one through ALSA must not fill the terminal with the library's errors.
TEST(Audio, LooksForADeviceWithoutTheSoundLibrarysComplaints) {
  // Closes the dummy device of an earlier test, so that the next open goes by the changed
  // variable.
  Audio::shutDown();
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  // The result is left unchecked, since the machine may or may not have a sound card.
  Audio::openDevice();
  const std::string printed = testing::internal::GetCapturedStderr();
  Audio::shutDown();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
}
