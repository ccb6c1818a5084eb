#pragma once

#include "desktop/HostServices.h"
#include "shell/Application.h"

// The game from its launch to its end, in the desktop host, with or without a window. One at a time: ending it leaves
// the process as if it had just started.
class GameRun {
 public:
  static std::string settingsFile(const std::string& dataFolder) { return dataFolder + "/settings.json"; }

  explicit GameRun(const HostOptions& options);
  // Goes through the background handler first, which is where the game saves.
  ~GameRun();

  // One frame of game time.
  void step();
  void setInForeground(bool inForeground);
  bool isInForeground() const { return inForeground_; }
  // The game has asked to end.
  bool isOver() const;

 private:
  HostServices services_;
  std::optional<Application> application_;
  bool inForeground_ = true;
};
