/*
 * Lays out the frame that cards share and chooses how a card reacts to being pressed. A subclass
 * calls initFrame() before adding its own parts, and gets the name label back to adjust it.
 */
#include "base/MyCard.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

Label* MyCard::initFrame(int number, std::string_view name, Point glowPlace, MenuCallback onTap) {
  Sprite* back = Sprite::create("armycardback.png");
  initWithImage(back, std::move(onTap));
  back->setPosition({0, -32});
  back->setScale(kSize.width / back->getWidth());
  // The picture is scaled by its width alone, so the card's size is set apart from it.
  setContentSize(kSize);
  setTag(number);

  Sprite* glow = add(Sprite::create("creatorLight.png"), glowPlace, 1);
  glow->setScale(0.9F);
  glow->setOpacity(220);

  Label* numberLabel = Label::create(strf("No.%d", number), 19, Color::Black);
  numberLabel->setAnchorPoint(Anchor::Left);
  add(numberLabel, {10, kSize.height - 15}, 4)->setScale(std::min(1.F, 58 / numberLabel->getWidth()));
  Label* nameLabel = add(Label::create(name, 22), {134, kSize.height - 30}, 4);
  // Long names shrink to 128: one 160 wide gets 0.8. The lower bound of 1 keeps an empty name from
  // dividing by zero.
  nameLabel->setScale(std::min(1.F, 128 / std::max(nameLabel->getWidth(), 1.F)));
  return nameLabel;
}

// Without shrinks_ the call goes past MyMenuItem straight to MenuItem; unselected() makes the same
// choice, so the two stay paired.
void MyCard::selected() { shrinks_ ? MyMenuItem::selected() : MenuItem::selected(); }

void MyCard::unselected() { shrinks_ ? MyMenuItem::unselected() : MenuItem::unselected(); }
