#pragma once

#include "engine/scene/MenuItem.h"

// The buttons that dialogs share.

struct ButtonLook {
  const char* normal;
  const char* pressed;
};

inline constexpr ButtonLook kConfirmLook{"dialogsure.png", "dialogsurep.png"};
inline constexpr ButtonLook kCancelLook{"dialogcancel.png", "dialogcancelp.png"};
inline constexpr ButtonLook kAcknowledgeLook{"dialogkonw.png", "dialogknowp.png"};
inline constexpr ButtonLook kPlainLook{"unionCommonSingleButton.png", "unionCommonSingleButtonP.png"};

SpriteMenuItem* createButton(ButtonLook look, MenuCallback onTap);
// One picture, which greys while it is pressed.
SpriteMenuItem* createGreyingButton(std::string_view picture, MenuCallback onTap);
// The cross at a panel's corner.
SpriteMenuItem* createCloseCross(MenuCallback onTap);
// Nine-patches of a given size under a centred caption.
SpriteMenuItem* createStretchedButton(ButtonLook look, Size size, std::string_view caption, float fontSize, Color color,
                                      MenuCallback onTap);
// The adjutant's plain button, 90 wide.
SpriteMenuItem* createCaptionButton(std::string_view caption, MenuCallback onTap);
// A plain button of 120 × 40 with an amber caption, anchored at its lower-left corner.
SpriteMenuItem* createAmberButton(std::string_view caption, MenuCallback onTap);
// "ui/btn_b.png" with a yellow caption.
SpriteMenuItem* createLabelledButton(std::string_view caption, MenuCallback onTap);

namespace MyUtil {

// The pressed picture is greyed; the caption is centred.
SpriteMenuItem* getItemBySpriteNameAndLabelName(std::string_view normal, std::string_view pressed,
                                                std::string_view caption, float fontSize, Color color,
                                                MenuCallback onTap);

// Closes a dialog from one of its buttons, by removing the node that holds the button's menu.
void dismiss(Node* button);
inline void cancelTipItem(MenuItem* button) { dismiss(button); }

}  // namespace MyUtil
