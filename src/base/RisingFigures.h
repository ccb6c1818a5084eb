#pragma once

#include <vector>

#include "engine/scene/Node.h"

// The figures that rise over the home map when a building pays or earns. Figures rise side by side at one speed, so
// two that do not meet when the later one appears never meet: a figure that would cover one already rising waits
// until that one has gone. Neighbours recycled or collected together then stay readable, one after another.
class RisingFigures : public Node {
 public:
  // The map's own, added to it above the buildings on first use.
  static RisingFigures& of(Node& map);

  // A figure placed in map points where it starts, as changeResourceAndFloatText makes it.
  void add(Node* figure);

  // Those that wait for their turn.
  size_t waiting() const;

  RisingFigures();

 private:
  struct Flight {
    Ref<Node> figure;
    Rect box;  // where it starts
    float start = 0;
    bool shown = false;
  };

  // Whether a figure that starts in `box` at `start` would meet a flight in the seconds that both are up.
  bool meets(const Rect& box, float start, const Flight& flight) const;
  void advance(float elapsed);

  std::vector<Flight> flights_;
  float clock_ = 0;
};
