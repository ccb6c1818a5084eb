#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/MyPriorityMenu.h"

// The game's standard message: the adjutant in her frame, her words and some buttons. The caller adds it to a scene.
// All places are counted from the window's centre.
//
//   auto* dialog = AdjutantDialog::create(TouchPriority::Confirm);
//   dialog->address("确定要撤退吗？");
//   dialog->addButtonRow({createButton(kConfirmLook, onRetreat), createButton(kCancelLook, MyUtil::dismiss)});
//   return dialog->makeModal()->popIn();
class AdjutantDialog : public Layer {
 public:
  // Where a single button usually goes.
  static constexpr Point kButtonPlace{120, -88};

  static AdjutantDialog* create(int priority);
  explicit AdjutantDialog(int priority);

  // Wrapped to the frame, in a smaller size when it is long.
  Label* say(std::string_view text);
  // The same after "副官: 指挥官，".
  Label* address(std::string_view text);
  // With its own line breaks, or in a box into which it is made to fit.
  Label* addText(std::string_view text, Point place, Size box = {});
  Label* addLabel(Label* label, Point place);

  MenuItem* addButton(MenuItem* button, Point place = kButtonPlace);
  MenuItem* addButton(ButtonLook look, Point place, MenuCallback onTap);
  MenuItem* addCloseButton(ButtonLook look, Point place = kButtonPlace);
  // Side by side under the text.
  void addButtonRow(const std::vector<MenuItem*>& buttons);
  // At the frame's top-right corner.
  MenuItem* addCloseCross();
  MyPriorityMenu* getMenu() const { return menu_; }

  AdjutantDialog* makeModal();
  // Darkens the scene behind.
  Node* addBackdrop(uint8_t opacity = 153);

  // The ways to appear; call one last. The frame grows from half its size, and then the texts and buttons fade in.
  AdjutantDialog* popIn();   // quickly, over a backdrop
  AdjutantDialog* growIn();  // slowly
  AdjutantDialog* appear(float growSeconds, float fadeDelay, float fadeSeconds);

 private:
  Ref<MyPriorityMenu> menu_;
  std::vector<Ref<Label>> labels_;
};
