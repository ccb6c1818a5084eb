#pragma once

#include <vector>

#include "engine/scene/Node.h"

class MyXueTiao;

// Draws a battle map's health bars together, above the troops. Drawn in their owners' places, they would each cut a
// batch of buildings or troops in two.
class HealthBars : public Node {
 public:
  // A bar to be the child of anything. On a battle map it is drawn by the map's HealthBars, elsewhere as usual.
  static MyXueTiao* createBar(std::string_view picture);

 private:
  class Bar;

  struct Waiting {
    Bar* bar;
    DrawState inherited;
  };

  void draw(DrawList& list, const DrawState& state) override;

  std::vector<Waiting> waiting_;  // met so far in this frame's walk
};
