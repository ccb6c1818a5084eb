/*
 * Builds menu items from a normal and a pressed picture, either two separate ones, one picture and
 * its tinted copy, or stretched nine-patches, some with a caption on top. The callback is moved
 * into the item, and the caller adds the item to a menu. `dismiss` depends on that nesting: button
 * in menu, menu in dialog.
 */
#include "framework/dialogs/Buttons.h"

#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/widgets/Shapes.h"

namespace {

SpriteMenuItem* captioned(SpriteMenuItem* button, std::string_view caption, float fontSize, Color color) {
  // As a child of the button, the caption moves and scales with it.
  button->add(Label::create(caption, fontSize, color), button->getContentSize().center());
  return button;
}

}  // namespace

SpriteMenuItem* createButton(ButtonLook look, MenuCallback onTap) {
  return SpriteMenuItem::create(look.normal, look.pressed, std::move(onTap));
}

SpriteMenuItem* createGreyingButton(std::string_view picture, MenuCallback onTap) {
  return SpriteMenuItem::create(Sprite::create(picture), createTinted(picture), std::move(onTap));
}

SpriteMenuItem* createCloseCross(MenuCallback onTap) {
  return createGreyingButton("uiDialogCancelButton.png", std::move(onTap));
}

SpriteMenuItem* createStretchedButton(ButtonLook look, Size size, std::string_view caption, float fontSize, Color color,
                                      MenuCallback onTap) {
  SpriteMenuItem* button = SpriteMenuItem::create(NinePatch::create(look.normal, size),
                                                  NinePatch::create(look.pressed, size), std::move(onTap));
  return captioned(button, caption, fontSize, color);
}

SpriteMenuItem* createCaptionButton(std::string_view caption, MenuCallback onTap) {
  const SpriteFrame* picture = SpriteFrame::named(kPlainLook.normal);
  // The height follows the picture, so it is stretched in width alone. If no frame of that name is
  // found, the height is 0.
  const Size size{90, picture ? picture->getRect().size.height : 0};
  return createStretchedButton(kPlainLook, size, caption, 25, DialogColor::kText, std::move(onTap));
}

SpriteMenuItem* createAmberButton(std::string_view caption, MenuCallback onTap) {
  SpriteMenuItem* button =
      createStretchedButton(kPlainLook, {120, 40}, caption, 20, DialogColor::kAmber, std::move(onTap));
  // The caller's position is therefore the corner, not the centre: at (10, 10) the button covers x
  // from 10 to 130 and y from 10 to 50.
  button->setAnchorPoint(Anchor::BottomLeft);
  return button;
}

SpriteMenuItem* createLabelledButton(std::string_view caption, MenuCallback onTap) {
  return MyUtil::getItemBySpriteNameAndLabelName("ui/btn_b.png", "ui/btn_p.png", caption, 20, {255, 255, 124},
                                                 std::move(onTap));
}

SpriteMenuItem* MyUtil::getItemBySpriteNameAndLabelName(std::string_view normal, std::string_view pressed,
                                                        std::string_view caption, float fontSize, Color color,
                                                        MenuCallback onTap) {
  SpriteMenuItem* button = SpriteMenuItem::create(Sprite::create(normal), createTinted(pressed), std::move(onTap));
  return captioned(button, caption, fontSize, color);
}

void MyUtil::dismiss(Node* button) {
  // Goes up exactly two levels, so the menu must be a direct child of the node to close. A null
  // button, or one without a menu or a dialog above it, changes nothing. The removal may destroy
  // the button, so a caller should not use it afterwards.
  const Node* menu = button ? button->getParent() : nullptr;
  if (Node* dialog = menu ? menu->getParent() : nullptr) dialog->removeFromParent();
}
