/*
 * Opens the army list in the shared card panel. The panel asks for the cards of a group, and a tap
 * on one leads either to the unlock dialog or to the unit's own view.
 */
#include "home/Army.h"

#include "framework/widgets/TouchPriority.h"
#include "home/army/ArmyCard.h"
#include "home/army/UnitView.h"
#include "home/army/UnlockDialog.h"
#include "home/cards/CardPanel.h"

namespace Army {
namespace {

constexpr CardPanel::Style kStyle{
    .sound = "sounds/sfx_army.mp3",
    // By army group. Here the plain picture is the chosen look.
    .tabs = {{{"totalarmyP.png", "totalarmy.png"},
              {"groundarmyP.png", "groundarmy.png"},
              {"armorarmyP.png", "armorarmy.png"},
              {"airarmyP.png", "airarmy.png"}}},
    .tabPriority = TouchPriority::Shell - 1,
    .guideCaption = "部队\n说明",
    .guidePage = "/activity-1745/htmls/budui/budui.html",
    .guideTitle = "兵种攻略",
};

}  // namespace

void toArmyCallBackSimple(StartScene* scene) {
  CardPanel::open(scene, kStyle, [scene](CardPanel* panel, int armyGroup) {
    return ArmyCard::createAll(armyGroup, [scene, panel](ArmyCard* card) {
      // Refreshed before the test, because the card held by the player may have changed since the
      // list was built, and the lock is read from it.
      card->refresh();
      card->isLocked() ? toUnlockBudui(scene, panel, card) : UnitView::toArmyInfoInfo(scene, panel, card);
    });
  });
}

}  // namespace Army
