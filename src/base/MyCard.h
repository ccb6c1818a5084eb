#pragma once

#include "framework/widgets/MyMenuItem.h"

class Label;

// What the cards of buildings and of troops share: the back, the number, the name and a glow for the picture.
class MyCard : public MyMenuItem {
 public:
  static constexpr Size kSize{210, 246};

  // Without it a press only changes isSelected().
  void setPressEffect(bool shrinks) { shrinks_ = shrinks; }
  void selected() override;
  void unselected() override;

 protected:
  // The number is the card's tag too. Gives the name's label.
  Label* initFrame(int number, std::string_view name, Point glowPlace, MenuCallback onTap);

 private:
  bool shrinks_ = true;
};
