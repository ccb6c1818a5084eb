/*
 * Shows four resource counters on a bar at the top of the screen, beside a pulsing charge button.
 * The counters belong to PlayerHud and are shared, so another view may take them over; restore
 * shows the bar again and fetches back those that are free.
 */
#include "home/ResourceBar.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/PlayerHud.h"

namespace {

struct Slot {
  int resource;
  float x;
  Color color = Color::White;
};

constexpr Slot kSlots[] = {{ResourceType::kOil, 24},
                           {ResourceType::kIron, 127},
                           {ResourceType::kGlory, 232},
                           {ResourceType::kDiamond, 335, {255, 224, 57}}};

// Sets scale and colour each time, as the shared counter may come back from another view with
// different ones.
void seat(Node* bar, const Slot& slot, float shift, float scale) {
  MyAtlasNumber* counter = PlayerHud::getInstance()->getCounter(slot.resource);
  bar->addAnchored(counter, Anchor::BottomLeft, {slot.x + shift, 6});
  counter->setScale(scale);
  counter->setColor(slot.color);
}

}  // namespace

ResourceBar* ResourceBar::create(MenuCallback onCharge) { return make<ResourceBar>(std::move(onCharge)); }

ResourceBar::ResourceBar(MenuCallback onCharge) : Sprite("resourseBar.png") {
  // Makes the bar 542 wide whatever its picture measures.
  setScale(542 / getWidth());
  setAnchorPoint(Anchor::Top);
  setPosition({winSize().width / 2 + 5, winSize().height});
  for (const Slot& slot : kSlots) seat(this, slot, 0, 0.48F);

  MenuItem* charge = createGreyingButton("uiChargeButton.png", std::move(onCharge));
  add(MyPriorityMenu::create(TouchPriority::Result), {})->add(charge, {430, 13})->setScale(0.8F);
  charge->runAction(act::repeatForever(act::sequence({act::scaleTo(1.5F, 0.6F), act::scaleTo(2, 0.85F)})));
}

void ResourceBar::restore() {
  setVisible(true);
  for (const Slot& slot : kSlots) {
    const Node* counter = PlayerHud::getInstance()->getCounter(slot.resource);
    // A counter still running under another parent is in use there and stays; one whose holder has
    // left the stage is seated here again.
    if (counter->getParent() != this && !counter->isRunning()) seat(this, slot, 3, 0.52F);
  }
}
