#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// Ends the run: a step is malformed, or what it expected did not happen. It never passes through the game's code.
struct StepFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

// Something on the screen that a step points at.
struct Target {
  enum class Kind { Text, Picture, Widget, Place };

  Kind kind = Kind::Text;
  std::string name;
  Point place;
  // Which of several matches, from 1 in reading order; 0 for the best one.
  int ordinal = 0;
};

// The words after a step's name, taken from the left. Whatever does not fit is a StepFailure.
class Arguments {
 public:
  explicit Arguments(std::string text) : text_(std::move(text)) {}

  // Up to the next space, or in quotes.
  std::string word();
  float number();
  Point point();
  Target target();
  // All that is left, as it stands.
  std::string rest();
  // All that is left; in quotes, it may hold \n and \".
  std::string text();
  bool isEmpty();

 private:
  std::string text_;
};

struct Step {
  std::string name;
  std::string arguments;
  std::string origin;  // file:line
};

// Gives the steps of a script one by one, passing over blank lines and # comments and following `include`.
class Script {
 public:
  // An empty path is standard input.
  explicit Script(const std::string& path);
  ~Script();

  std::optional<Step> next();

 private:
  struct Source;

  std::vector<Source> sources_;
};
