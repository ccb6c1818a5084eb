#pragma once

#include "engine/scene/Layer.h"
#include "framework/dialogs/Buttons.h"

class AtlasLabel;
class Label;
class MyPriorityMenu;

// The modal panel that ends a battle, under its title of victory or defeat. It dims the scene, plays its jingle and
// springs up from below the window. Whoever shows it fills it in; it lies at the window's origin.
class ResultFrame : public Layer {
 public:
  static constexpr Color kTextColor{237, 219, 138};
  static constexpr ButtonLook kHomeLook{"returnHomeButton.png", "returnHomeButtonP.png"};
  static constexpr Color kGainColor{231, 219, 138};

  // Where a row of the loot puts its parts, across from the window's centre.
  struct LootRowLayout {
    float rule;    // the line under the row, so far below its middle
    float icon;    // the icon's centre
    float amount;  // the amount's right edge
  };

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
  // A row of the loot, so far above the window's centre: the resource's icon and the amount, over a line.
  void addLootRow(float y, int resourceType, AtlasLabel* amount, const LootRowLayout& layout);
  // The oil that an attack brought, less what its troops cost; a loss shows after a slash.
  static AtlasLabel* createOilBalance(int oil);

 private:
  Ref<MyPriorityMenu> menu_;
};
