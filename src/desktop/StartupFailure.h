#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

class Scene;
class Window;

// What the window shows in place of the game when the game cannot start. Whatever stopped it has been left as it was.
namespace StartupFailure {

// The data folder takes no new file.
struct UnwritableFolder : std::runtime_error {
  explicit UnwritableFolder(const std::string& path)
      : std::runtime_error("cannot write in " + path + "; nothing could be saved"), path(path) {}

  std::string path;
};

// The reason in the player's words, with what they can do.
std::string explain(const std::exception& error);
// The text, and a button that calls onQuit.
Scene* createScene(std::string_view text, Callback onQuit);
// Shows the text until the player takes the button, presses Esc or closes the window.
void show(Window& window, std::string_view text);

}  // namespace StartupFailure
