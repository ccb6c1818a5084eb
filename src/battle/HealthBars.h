#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Node.h"

class MyXueTiao;

// Draws a battle map's health bars together, above the troops. Drawn in their owners' places, they would each cut a
// batch of buildings or troops in two.
class HealthBars : public Node {
 public:
  // A bar to be the child of anything. On a battle map it is drawn by the map's HealthBars, elsewhere as usual.
  static MyXueTiao* createBar(std::string_view picture);
  // Draws a bar that its owner keeps out of its children, as the walk would draw it as a child: `inherited` is what
  // the owner hands down. A troop does so, so that the walk reads neither a list of children nor the bar.
  static void drawOwnedBar(MyXueTiao& bar, DrawList& list, const DrawState& inherited) {
    if (HealthBars* layer = current_) {
      layer->waiting_.push_back({&bar, inherited});
    } else {
      drawAlone(bar, list, inherited);
    }
  }

  // While it lasts, the bars that a walk meets wait for this layer: the map holds one over its walk.
  class Gathering {
   public:
    explicit Gathering(HealthBars* layer) : previous_(std::exchange(current_, layer)) {}
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;
    ~Gathering() { current_ = previous_; }

   private:
    HealthBars* previous_;
  };

 private:
  class Bar;

  struct Waiting {
    MyXueTiao* bar;
    DrawState inherited;
  };

  static void drawAlone(MyXueTiao& bar, DrawList& list, const DrawState& inherited);
  void draw(DrawList& list, const DrawState& state) override;

  // Found by the walk rather than kept by each bar, which would be one more line of memory a troop to read.
  static inline HealthBars* current_ = nullptr;
  std::vector<Waiting> waiting_;  // met so far in this frame's walk
};
