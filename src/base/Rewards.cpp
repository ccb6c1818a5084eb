/*
 * Turns what a building pays or earns into figures that rise from it, and shows a dialog when a
 * resource does not cover a price. A caller tests with checkAffordable before it floats a cost,
 * since floatChange itself tests nothing.
 */
#include "base/Rewards.h"

#include "base/MyBuilding.h"
#include "framework/dialogs/Confirmations.h"
#include "home/PlayerHud.h"

namespace {

constexpr float kExperiencePerDiamond = 5000;
constexpr int kNoticeZ = 100;

}  // namespace

int experienceFor(int resourceType, float amount) {
  // Three diamonds give 15000 experience; three of another resource give 3.
  return toWhole(resourceType == ResourceType::kDiamond ? amount * kExperiencePerDiamond : amount);
}

void floatChange(MyBuilding& building, int resourceType, int amount, float height) {
  Node* figure = changeResourceAndFloatText(resourceType, amount, building.getPosition() + Point{0, height});
  // Off the map the figure is not shown, but the call that made it has already run.
  if (Node* map = building.getMap()) map->addChild(figure, MapZ::kFloatingText);
}

void floatChangeAndExperience(MyBuilding& building, int resourceType, int amount, int experience, float height) {
  floatChange(building, resourceType, amount, height);
  floatChange(building, ResourceType::kExperience, experience, height + 60);
}

bool checkAffordable(MyBuilding& building, int resourceType, float amount) {
  if (MyGameInfo::getInstance()->getResource(resourceType) >= amount) return true;
  showNoResource(building, resourceType);
  return false;
}

void showNoResource(MyBuilding& building, int resourceType) {
  if (Node* scene = building.getScene()) scene->addChild(MyUtil::getNoResourceDialog(scene, resourceType), kNoticeZ);
}
