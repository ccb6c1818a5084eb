#pragma once

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

// The strip at the top of the home scene with the four counters and the charge button. A panel that shows the
// counters itself just adds them (home/PlayerHud.h); the scene gives them back when the panel closes.
class ResourceBar : public Sprite {
 public:
  static ResourceBar* create(MenuCallback onCharge);
  explicit ResourceBar(MenuCallback onCharge);

  // Shows the bar again, with every counter that is no longer on the screen.
  void restore();
};
