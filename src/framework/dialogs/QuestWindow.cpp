/*
 * Lays out a quest's window from nodes that the caller has already built. The frame and the static
 * parts go into a panel centred on the layer's origin, while the buttons sit in a menu beside the
 * panel, shifted so that both use the same coordinates. Whether the quest is completed decides the
 * look and the state of the prize button.
 */
#include "framework/dialogs/QuestWindow.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/PanelFrame.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"

namespace {

MenuItem* createPrizeButton(bool completed, MenuCallback onClaim) {
  Sprite* normal = createTinted("getPrizeButton.png", completed ? Color::White : Color{100, 100, 100});
  // The lit picture lies over the normal one and fades in and out, a pulse of two seconds that
  // marks a prize ready to claim.
  if (completed) {
    normal->add(Sprite::create("getPrizeButtonP.png"), normal->getContentSize().center())
        ->runAction(act::repeatForever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
  }
  MenuItem* button = SpriteMenuItem::create(normal, Sprite::create("getPrizeButtonP.png"), std::move(onClaim));
  // An unfinished quest's button is dimmed and takes no taps, so onClaim cannot be reached through
  // it.
  button->setEnabled(completed);
  return button;
}

Sprite* addLine(Node* panel, float length, Point anchor, Point place) {
  Sprite* line = panel->addAnchored(Sprite::create("uiDialogCommonLine.png"), anchor, place);
  line->stretchTo({length, line->getHeight()});
  return line;
}

}  // namespace

Layer* MyUtil::getQuestBack(const QuestPage& page, MenuCallback onClaim, bool closable) {
  // Comes before anything is created. Title and prizes may be missing, but callers have to check
  // the result for null.
  if (!page.description) return nullptr;

  const PanelFrame frame{.size = {630, 440},
                         .fill = PanelFrame::Fill{{617, 427}},
                         .style = {.weight = 0.8F},
                         .edges = PanelFrame::allEdges({600, 410}),
                         .corners = PanelFrame::allCorners()};
  Layer* window = Layer::create();
  Sprite* panel = window->add(frame.build(), {});
  // Turned about its right end, the line stands upright and runs from (390, 10) to (390, 420),
  // parting the description from the prizes.
  addLine(panel, 410, Anchor::Right, {390, 10})->setRotation(90);
  addLine(panel, 375, Anchor::Left, {10, 70});
  addLine(panel, 130, Anchor::Center, {507.5, 370})->setScaleY(0.9F);
  panel->add(Label::create("任务奖励", 25, {255, 120, 0}), {507.5, 390});
  panel->add(Sprite::create("qusetTitle.png"), {315, 432});
  if (page.title) panel->add(page.title, {315, 435})->setColor(DialogColor::kTitle);
  panel->add(page.description, {0, 30});
  if (page.prizes) panel->add(page.prizes, {0, 30});

  // On the window itself, so that MyUtil::dismiss removes the whole of it.
  Menu* menu = window->add(MyPriorityMenu::create(TouchPriority::Page), -frame.size.center());
  // The menu starts at (-315, -220), the panel's lower-left corner, so these places are panel
  // coordinates and (630, 440) is its upper right corner.
  menu->addAnchored(createPrizeButton(page.completed, std::move(onClaim)), Anchor::BottomRight, {610, 20});
  if (closable) menu->addAnchored(createCloseCross(dismiss), {0.65, 0.65}, {630, 440});
  return window;
}
