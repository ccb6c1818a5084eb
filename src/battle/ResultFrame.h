#pragma once

#include "engine/scene/Layer.h"
#include "framework/dialogs/Buttons.h"

class Label;
class MyPriorityMenu;

// The modal panel that ends a battle, under its title of victory or defeat. It dims the scene, plays its jingle and
// springs up from below the window. Whoever shows it fills it in; it lies at the window's origin.
class ResultFrame : public Layer {
 public:
  static constexpr Color kTextColor{237, 219, 138};
  static constexpr ButtonLook kHomeLook{"returnHomeButton.png", "returnHomeButtonP.png"};

  // Adds itself to the scene.
  static ResultFrame* show(Node& scene, bool won, int z = 3);
  explicit ResultFrame(bool won);
  ~ResultFrame() override;

  // Its origin is the panel's centre, 30 points below the window's.
  MyPriorityMenu* getMenu() const { return menu_; }
  // The place counts from the window's centre.
  Label* addCaption(std::string_view text, Point anchor, Point place, float fontSize = 20);
  // A line across the panel, so far above the window's centre.
  void addRule(float y);

 private:
  Ref<MyPriorityMenu> menu_;
};
