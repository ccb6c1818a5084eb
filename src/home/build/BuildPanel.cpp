/*
 * Opens the building list in the shared card panel. For each category the panel asks for, the
 * factory makes the cards, and a tap on one hands its building to toReadyCallback for placing.
 */
#include "home/BuildPanel.h"

#include "base/MyBuildingCard.h"
#include "base/MyGameFactory.h"
#include "framework/widgets/TouchPriority.h"
#include "home/build/Placing.h"
#include "home/cards/CardPanel.h"

namespace BuildPanel {
namespace {

constexpr CardPanel::Style kStyle{
    .sound = "sounds/sfx_popCreator.mp3",
    // In the order of MyGameFactory::createAllCard's categories.
    .tabs = {{{"totalBuildingButton.png", "totalBuildingButtonP.png"},
              {"resourceBuildingButton.png", "resourceBuildingButtonP.png"},
              {"armyBuildingButton.png", "armyBuildingButtonP.png"},
              {"ornamentBuildingButton.png", "ornamentBuildingButtonP.png"}}},
    .tabPriority = TouchPriority::Popup,
    .guideCaption = "建筑\n说明",
    .guidePage = "/activity-1745/htmls/jianzhu/jianzhu.html",
    .guideTitle = "建筑攻略",
};

}  // namespace

void toCreateCallBack(StartScene* scene) {
  CardPanel::open(scene, kStyle, [scene](CardPanel*, int category) {
    const auto cards =
        MyGameFactory::createAllCard(category, [scene](MyBuildingCard* card) { toReadyCallback(scene, *card); });
    // Copied element by element, because a vector of building card pointers does not convert to a
    // vector of menu item pointers, although each pointer does.
    return std::vector<MenuItem*>(cards.begin(), cards.end());
  });
}

}  // namespace BuildPanel
