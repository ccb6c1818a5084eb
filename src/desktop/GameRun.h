#pragma once

#include <string>
#include <string_view>

#include "desktop/HostServices.h"
#include "shell/Application.h"

// The game from its launch to its end, in the desktop host, with or without a window. One at a time: ending it leaves
// the process as if it had just started.
class GameRun {
 public:
  static std::string settingsFile(const std::string& dataFolder) { return dataFolder + "/settings.json"; }
  // Scenes load the sheets of every troop kind that they may meet, and most of those never take the field: with a
  // driver that keeps its textures in main memory they held 100 MB of the tutorial's opening. A kind's sheet goes to
  // the driver in the frame that first draws it.
  static bool waitsToBeDrawn(std::string_view picture) { return picture.starts_with("soldiers/"); }

  explicit GameRun(const HostOptions& options);
  // Goes through the background handler first, which is where the game saves.
  ~GameRun();

  // One frame of game time.
  void step();
  // To the host's notice, when it takes the key, or else to the game.
  void pressBack();
  void setInForeground(bool inForeground);
  bool isInForeground() const { return inForeground_; }
  // The game has asked to end.
  bool isOver() const;

 private:
  HostServices services_;
  std::optional<Application> application_;
  bool inForeground_ = true;
};
