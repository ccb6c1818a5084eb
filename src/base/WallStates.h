#pragma once

#include <optional>

#include "base/MyState.h"

// Five walls in a line combine into a reinforced wall, which can be split into five again.

// The working state of a single wall.
class ContinueState : public MyState {
 public:
  // As the server numbers them.
  enum class Axis { X = 0, Y = 1 };

  // The line of five that is nearest to centred on this wall.
  struct Run {
    int middle = 0;  // its middle tile, counted from this wall
    std::vector<Ref<MyBuilding>> partners;
  };

  using MyState::MyState;

  std::optional<Run> checkContinue(Axis axis) const;
  // Asks for the direction when there is a run both ways.
  void toCombineCallBack();
  // Does nothing without a run.
  void combine(Axis axis);

  void showAllTransition() override;

 private:
  void askDirection();
};

// The working state of a reinforced wall.
class SplitState : public MyState {
 public:
  using MyState::MyState;

  void toSplitCallBack();
};
