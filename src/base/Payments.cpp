/*
 * Links payments to what the player sees: figures that rise over the building, and a notice when a
 * resource runs short. checkAffordable only tests and warns, so a caller checks first and then
 * charges through one of the floatChange functions.
 */
#include "base/Payments.h"

#include "base/MyBuilding.h"
#include "base/RisingFigures.h"
#include "data/rules/BuildingPrices.h"
#include "framework/dialogs/Confirmations.h"
#include "home/PlayerHud.h"

namespace {

constexpr int kNoticeZ = 100;

}  // namespace

int experienceFor(const MyBuilding& building, int amount) {
  return toWhole(static_cast<double>(BuildingPrices::experience(*building.getBuildingInfo(), amount)));
}

void floatChange(MyBuilding& building, int resourceType, int amount, float height) {
  Node* figure = changeResourceAndFloatText(resourceType, amount, building.getPosition() + Point{0, height});
  // The resource has changed by now even if the building is on no map; only the figure is left
  // out.
  if (Node* map = building.getMap()) RisingFigures::of(*map).add(figure);
}

void floatChangeAndExperience(MyBuilding& building, int resourceType, int amount, int experience, float height) {
  floatChange(building, resourceType, amount, height);
  // Stands 60 higher so that the two figures do not cover each other.
  floatChange(building, ResourceType::kExperience, experience, height + 60);
}

bool checkAffordable(MyBuilding& building, int resourceType, int amount) {
  // Holding exactly the price is enough.
  if (MyGameInfo::getInstance()->getResource(resourceType) >= static_cast<float>(amount)) return true;
  showNoResource(building, resourceType);
  return false;
}

void showNoResource(MyBuilding& building, int resourceType) {
  if (Node* scene = building.getScene()) scene->addChild(MyUtil::getNoResourceDialog(scene, resourceType), kNoticeZ);
}
