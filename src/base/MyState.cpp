/*
 * Builds what a building shows in one of its modes: the action bar that a tap brings up, and the
 * small button row and bobbing marker that hang over the building. The transitions added to a
 * state supply the buttons, and showing either form makes a fresh set of them. The building
 * receives the action bar, while the state keeps only weak handles to its menu and title, so later
 * refreshes and look-ups first test whether these are still there. The building must have been set
 * by init before a method that shows or removes something is called.
 */
#include "base/MyState.h"

#include "base/BaseCodes.h"
#include "base/MyBuilding.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"

namespace {

constexpr float kButtonPitch = 120;

// They spring up from below the window, the rightmost first.
void addRisingButtons(Menu& menu, const std::vector<MyMenuItem*>& buttons) {
  // The row is centred on x = 0: three buttons stand at -120, 0 and 120. Their delays are 0.15,
  // 0.10 and 0.05 seconds, and they start at opacities 100, 80 and 60.
  const int count = static_cast<int>(buttons.size());
  for (int i = 0; i < count; ++i) {
    MyMenuItem* button = menu.add(buttons[i], {static_cast<float>(2 * i + 1 - count) * kButtonPitch / 2, -30});
    const float delay = static_cast<float>(count - i) * 0.05F;
    button->setScale(1.3F);
    button->setOpacity(static_cast<uint8_t>(100 - 20 * i));
    button->runAction(act::sequence({act::delay(delay + 0.07F), act::fadeTo(0.23F, 255)}));
    // Runs beside the fade, as a separate action. The move is relative, so a button that starts at
    // y = -30 comes to rest at 70.
    button->runAction(act::sequence({act::delay(delay), act::easeElasticOut(act::moveBy(0.3F, {0, 100}), 1.3F)}));
  }
}

Node* addTitle(Node& bar, std::string_view text) {
  Node* plate = bar.add(Node::create(), {0, 150});
  Label* title = Label::create(text, 30);
  // For a text 100 wide the band is 120 wide and ends at 60, while the caps begin at 58. The
  // overlap of 2 leaves no gap between them.
  const float reach = title->getWidth() / 2 + 8;
  Sprite* band = plate->add(Sprite::create("nameKuang2.png"), {});
  band->stretchTo({title->getWidth() + 20, band->getHeight()});
  plate->addAnchored(Sprite::create("nameKuang1.png"), Anchor::Right, {-reach, 0});
  plate->addAnchored(Sprite::create("nameKuang1.png"), Anchor::Right, {reach, 0})->setRotation(180);
  plate->addChild(title);
  // Lets a fade that runs on the plate reach the band, the caps and the text.
  plate->setCascadeOpacity(true);
  return plate;
}

}  // namespace

MyState::MyState(int id, Sprite* item) : TQFSMstate(id) { setItem(item); }

void MyState::setItem(Sprite* item) {
  item_ = item;
  // The scale is read once, so a sprite must have its resting scale before it is handed over. The
  // tap pulse returns to this value.
  itemScale_ = item ? item->getScale() : 1;
}

void MyState::addTransition(const TransitionInfo& info) {
  addTransition(info.input, info.nextId);
  // A second transition for the same input replaces the button of the first.
  buttons_[info.input] = info;
}

void MyState::addButtons(const std::vector<int>& inputs) {
  for (const int input : inputs) addTransition(TransitionInfo::of(input));
}

std::vector<MyMenuItem*> MyState::createButtons() const {
  std::vector<MyMenuItem*> buttons;
  // The order comes from getAllInput, since the map would sort the buttons by input number. An
  // input added without a TransitionInfo gets no button.
  for (const int input : getAllInput()) {
    if (const auto info = buttons_.find(input); info != buttons_.end()) {
      buttons.push_back(info->second.getButton(building()));
    }
  }
  return buttons;
}

void MyState::clickCallBack() {
  if (item_) item_->runAction(createTapPulse(itemScale_));
  building().setActive(true);
  showAllTransition();
}

std::string MyState::getTitle() const {
  return strf("%s (等级 %d)", building().getBuildingInfo()->name, building().getLevel());
}

void MyState::showAllTransition() {
  building().displaySummary();
  Node* bar = Node::create();
  bar->setPosition({winCenter().x - 10, 75});
  barMenu_ = bar->add(MyPriorityMenu::create(TouchPriority::Hud), {});
  addRisingButtons(*barMenu_, createButtons());
  barTitle_ = addTitle(*bar, getTitle());
  fadeInAfter(barTitle_, 0, 0.3F);
  building().setActionBar(bar);
  // A throwaway label measures the text. A title 100 wide asks for an area of 160 by 50 around the
  // title to be kept in sight.
  const Size plate{Label::create(getTitle(), 30)->getWidth() + 60, 50};
  building().keepInSight({bar->toWorld(barTitle_->getPosition()) - plate.center(), plate});
}

void MyState::refreshTitle() {
  // The parent has to be fetched before the old plate is removed, as the new plate goes onto the
  // same bar.
  Node* bar = barTitle_ ? barTitle_->getParent() : nullptr;
  if (!bar) return;
  // The plate is cut to the width of its text.
  barTitle_->removeFromParent();
  barTitle_ = addTitle(*bar, getTitle());
}

void MyState::dismissAllTransition() { building().setActionBar(nullptr); }

MyMenuItem* MyState::getBarButton(int input) const {
  return barMenu_ ? barMenu_->getChildByTag<MyMenuItem>(input) : nullptr;
}

void MyState::showButtonRow(int priority) {
  // A row that already hangs there stays as it is, with its old buttons. To show changed buttons,
  // call removeButtonRow first.
  if (building().getChildByTag(BuildingNode::kButtonRow)) return;
  Menu* row = MyPriorityMenu::create(priority);
  for (MyMenuItem* button : createButtons()) {
    row->addChild(button);
    fadeInAfter(button, 0, 0.15F);
  }
  row->alignItemsHorizontally(25);
  building().add(row, {0, building().getBuildingInfo()->summaryHeight + 60}, 0, BuildingNode::kButtonRow);
}

void MyState::removeButtonRow() { building().removeChildByTag(BuildingNode::kButtonRow); }

Sprite* MyState::addBobbingTip(std::string_view picture, int tag, float drop, int z) {
  if (building().getChildByTag(tag)) return nullptr;
  Sprite* tip =
      building().add(Sprite::create(picture), {0, building().getBuildingInfo()->summaryHeight - drop}, z, tag);
  const auto bob = [](float dy) { return act::easeInOut(act::moveBy(0.5F, {0, dy}), 2); };
  // The two moves cancel out, so the marker does not drift however long it bobs. One round takes a
  // second.
  tip->runAction(act::repeatForever(act::sequence({bob(5), bob(-5)})));
  return tip;
}
