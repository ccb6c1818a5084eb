#pragma once

#include <SDL.h>

#include "engine/core/Geometry.h"

class GameRun;
class Window;

// Turns the desktop's events into a phone's: the mouse is a finger, the wheel a pinch, Esc the back key, and a
// minimised window is the background.
class Input {
 public:
  Input(Window& window, GameRun& game) : window_(window), game_(game) {}

  // Deals with all waiting events. Returns false once the window has been closed.
  bool pump();

 private:
  void onKey(const SDL_KeyboardEvent& event);
  void onMouseButton(const SDL_MouseButtonEvent& event);
  void onWheel(const SDL_MouseWheelEvent& event) const;
  void onWindow(const SDL_WindowEvent& event);
  void followTextField() const;

  Window& window_;
  GameRun& game_;
  bool fingerDown_ = false;
};
