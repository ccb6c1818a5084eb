/*
 * Lays the prize boxes in the menu of a result frame and opens them all on the first tap. The tap
 * handler holds its own copy of the choice, so the struct need not outlive addTo. The chosen box
 * opens at once and credits its resources before onChosen hears of it; the others open a second
 * later, in grey, and credit nothing. The home button is added only then, so the player can't
 * leave by it before choosing.
 */
#include "battle/PrizeChoice.h"

#include "battle/ResultFrame.h"
#include "data/MyGameInfo.h"
#include "data/rules/BuildingRules.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Icons.h"
#include "framework/effects/Glows.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "net/wire/Decimal.h"

namespace {

// Tags below 10 are resources, those from 1000 on are unit cards, and those between are buildings.
constexpr int kFirstBuilding = 10;
constexpr int kFirstCard = 1000;
constexpr float kBoxScale = 0.8F;
constexpr int kGlowTag = 1;

Sprite* createBoxPicture(std::string_view lid) {
  Sprite* picture = Sprite::create("prizeBox.png");
  picture->add(Sprite::create(lid), picture->getContentSize().center());
  return picture;
}

// Tag 1007 asks for card 7, and tag 312 for the frame of building 12. A building without a frame
// gives null, and openBox then shows the amount alone.
Sprite* createIcon(int tag) {
  if (tag >= kFirstCard) return MyUtil::getBpByUnitCardId(tag % kFirstCard);
  if (tag < kFirstBuilding) return MyUtil::getHideResourceIcon(tag);
  const std::string frame = MyUtil::getBuildingSpriteFrameNameByTag(tag % 100);
  return frame.empty() ? nullptr : Sprite::create(frame);
}

void openBox(SpriteMenuItem& box, const PrizeBox& contents, float share, bool chosen) {
  box.setNormalImage(createBoxPicture("prizeBoxOpen.png"));
  Audio::playEffect("sounds/sfx_pickup.wav");
  logDebug("box->getTag() %d", box.getTag());

  Point row{box.getWidth() / 2, 120};
  for (const auto& [tag, count] : contents.prizes) {
    const int amount = Decimal::truncate(static_cast<float>(count) * share);
    AtlasLabel* digits = box.addAnchored(Digits::kNumber6.label(amount), Anchor::Center, row + Point{20, 0});
    // Figures up to 156 wide keep the scale of 0.8; wider ones shrink to 125, so a width of 250
    // gives 0.5.
    digits->setScale(std::min(0.8F, 125 / digits->getWidth()));
    digits->setColor(chosen ? Color::Yellow : Color{150, 150, 150});
    if (Sprite* icon = createIcon(tag)) {
      // The 1 keeps an icon without a size from dividing by zero.
      box.add(icon, row - Point{68, 0})->setScale(45 / std::max({icon->getWidth(), icon->getHeight(), 1.F}));
    }
    // Buildings and cards are only drawn here.
    if (chosen && tag < kFirstBuilding) MyGameInfo::getInstance()->changeResource(tag, amount);
    row.y += 50;
  }
}

void getBoxPrize(const PrizeChoice& choice, Menu& menu, int chosen) {
  for (int index = 0; index < std::ssize(choice.boxes); ++index) {
    auto* box = menu.getChildByTag<SpriteMenuItem>(index);
    box->setEnabled(false);
    // The endless pulse from addTo would go on changing the scale.
    box->stopAllActions();
    // Within the capture `chosen` is a flag for this box, no longer the index.
    const auto open = [box, contents = choice.boxes[index], share = choice.share, chosen = index == chosen] {
      openBox(*box, contents, share, chosen);
    };
    if (index == chosen) {
      // The light must not outshine the figures.
      box->getChildByTag(kGlowTag)->setScale(0.55F);
      open();
      continue;
    }
    box->setScale(kBoxScale);
    box->removeChildByTag(kGlowTag);
    box->runAction(act::sequence({act::scaleTo(1, 0.7F), act::call(open)}));
  }
  Audio::playEffect("sounds/sfx_updateBuilding.mp3");
  choice.onChosen(choice.boxes[chosen].id);

  MenuItem* home = menu.add(createButton(ResultFrame::kHomeLook, choice.onHome), {0, -165});
  home->runAction(act::sequence({act::scaleTo(0.1F, 1.15F), act::scaleTo(0.1F, 1)}));
}

}  // namespace

void PrizeChoice::addTo(ResultFrame& frame) const {
  Menu* menu = frame.getMenu();
  for (int index = 0; index < std::ssize(boxes); ++index) {
    auto* box = make<SpriteMenuItem>(createBoxPicture("prizeBoxClose.png"), createBoxPicture("prizeBoxOpen.png"),
                                     nullptr, [choice = *this, menu, index] { getBoxPrize(choice, *menu, index); });
    // The index is also the tag by which getBoxPrize finds the box again. Three boxes lie at x
    // -150, 0 and 150.
    menu->add(box, {150 * static_cast<float>(index - 1), y}, 0, index)->setScale(kBoxScale);
    box->runAction(act::repeatForever(act::sequence({act::scaleTo(0.25F, 0.78F), act::scaleTo(0.25F, kBoxScale)})));
    box->add(createTurningGlows(1, 0.8F), box->getContentSize().center(), -1, kGlowTag);
  }
}
