/*
 * Assembles a message dialog around the window's centre: the frame, a menu for the buttons, and
 * labels that are also remembered in a list. Texts are shrunk until they fit, down to a smallest
 * size. The ways to appear all end in `appear`, which scales the whole layer and fades in the menu
 * and the remembered labels, so the contents have to be in place before it runs.
 */
#include "framework/dialogs/AdjutantDialog.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Frames.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/Shapes.h"

namespace {

constexpr size_t kLongestText = 999;
constexpr size_t kLongText = 151;
constexpr float kFontSize = 32;
constexpr float kSmallestFontSize = 16;
// From the window's centre.
constexpr float kRightMargin = 322;

}  // namespace

AdjutantDialog* AdjutantDialog::create(int priority) { return make<AdjutantDialog>(priority); }

AdjutantDialog::AdjutantDialog(int priority) : menu_(MyPriorityMenu::create(priority)) {
  add(MyUtil::getDialogBack(), winCenter());
  add(menu_.get(), winCenter());
}

Label* AdjutantDialog::say(std::string_view text) {
  text = Utf8::truncate(text, kLongestText);
  // size() counts bytes, and a Chinese character takes three in UTF-8: 50 of them (150 bytes)
  // start at size 32, 51 at size 26.
  Label* label = Label::create(text, text.size() < kLongText ? kFontSize : 26, {390, 0}, Align::Left);
  // Between the frame's top and the buttons.
  while (label->getHeight() > 230 && label->getFontSize() > kSmallestFontSize) {
    // Stops at size 16 even if the text is still too tall.
    label->setFontSize(label->getFontSize() - 2);
  }
  label->setColor(DialogColor::kText);
  return addLabel(label, {120, 40});
}

// The prefix counts towards the length limits of `say`.
Label* AdjutantDialog::address(std::string_view text) { return say(strf("副官:\n　　指挥官，%s", text)); }

Label* AdjutantDialog::addText(std::string_view text, Point place, Size box) {
  Label* label = Label::create(text, kFontSize, box, Align::Left, VerticalAlign::Center);
  const auto fits = [&] {
    // Without a box nothing wraps, so the right edge is checked instead: at x = 120 a label may be
    // up to 404 wide, since 120 + 202 = 322.
    return !label->isCutOff() && (box.width > 0 || place.x + label->getWidth() / 2 <= kRightMargin);
  };
  while (!fits() && label->getFontSize() > kSmallestFontSize) label->setFontSize(label->getFontSize() - 2);
  label->setColor(DialogColor::kText);
  return addLabel(label, place);
}

Label* AdjutantDialog::addLabel(Label* label, Point place) {
  labels_.emplace_back(label);
  return add(label, winCenter() + place);
}

MenuItem* AdjutantDialog::addButton(MenuItem* button, Point place) { return menu_->add(button, place); }

MenuItem* AdjutantDialog::addButton(ButtonLook look, Point place, MenuCallback onTap) {
  return addButton(createButton(look, std::move(onTap)), place);
}

MenuItem* AdjutantDialog::addCloseButton(ButtonLook look, Point place) {
  return addButton(look, place, MyUtil::dismiss);
}

void AdjutantDialog::addButtonRow(const std::vector<MenuItem*>& buttons) {
  constexpr float kGap = 30;
  // Starts one gap short, as n buttons have n - 1 gaps between them. Two buttons of 90 give 210,
  // so the row starts at 15 and the centres fall at 60 and 180.
  float width = -kGap;
  for (const MenuItem* button : buttons) width += button->getWidth() + kGap;
  float left = 120 - width / 2;
  for (MenuItem* button : buttons) {
    addButton(button, {left + button->getWidth() / 2, -100});
    left += button->getWidth() + kGap;
  }
}

MenuItem* AdjutantDialog::addCloseCross() { return addButton(createCloseCross(MyUtil::dismiss), {334, 159}); }

AdjutantDialog* AdjutantDialog::makeModal() {
  // It has to cover the window while the dialog is still at half its size.
  menu_->addShield()->setScale(2);
  return this;
}

Node* AdjutantDialog::addBackdrop(uint8_t opacity) {
  // Twice the window's size, so that it still covers the window while the dialog is at half scale.
  // The order of -1 puts it behind the frame.
  return add(createBlock(Color::Black, winSize() * 2, opacity), winCenter(), -1);
}

AdjutantDialog* AdjutantDialog::popIn() {
  // Reaches its full opacity after 0.2 s, just as the frame reaches full size.
  addBackdrop(0)->runAction(act::sequence({act::delay(0.1F), act::fadeTo(0.1F, 153)}));
  return appear(0.2F, 0.1F, 0.1F);
}

AdjutantDialog* AdjutantDialog::growIn() { return appear(0.5F, 0.25F, 0.25F); }

AdjutantDialog* AdjutantDialog::appear(float growSeconds, float fadeDelay, float fadeSeconds) {
  setScale(0.5F);
  runAction(act::scaleTo(growSeconds, 1));
  fadeInAfter(menu_, fadeDelay, fadeSeconds);
  // A label added after this call is not faded in.
  for (Label* label : labels_) fadeInAfter(label, fadeDelay, fadeSeconds);
  return this;
}
