#pragma once

#include <algorithm>
#include <limits>

class MyBuilding;

// How paying and earning show above a home building.

// Truncates a figure of the growth rules, which at high levels can outgrow an int.
constexpr int toWhole(double figure) {
  constexpr double kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(figure, -kMost, kMost));
}

// The experience that goes with so much of the resource that the building costs.
int experienceFor(const MyBuilding& building, int amount);

// Changes the player's resource, with a figure that rises from `height` above the building.
void floatChange(MyBuilding& building, int resourceType, int amount, float height = 100);
// The same, and experience above it.
void floatChangeAndExperience(MyBuilding& building, int resourceType, int amount, int experience, float height = 100);

// Whether the player holds that much. If not, the adjutant says so.
bool checkAffordable(MyBuilding& building, int resourceType, int amount);
void showNoResource(MyBuilding& building, int resourceType);
