#pragma once

#include "engine/scene/MenuItem.h"

class MyBuilding;

// The dialogs of a home building, for MyBuilding::openDialog.

// Its figures and its story, with the buttons that sell and recycle it.
Node* createInfoDialog(MyBuilding& building);
// The same page with a price and a button that repairs it.
Node* createRepairDialog(MyBuilding& building, Callback onRepair);
// What the next level brings and costs.
Node* createUpgradeDialog(MyBuilding& building, bool slidesIn);

// Their parts.

// A metal button under a picture of lettering, or under a caption.
MenuItem* createLetteredButton(std::string_view lettering, Color tint, MenuCallback onTap);
MenuItem* createMetalButton(std::string_view caption, MenuCallback onTap);
// A resource's icon and the labels after it, centred as one line.
void addPriceLine(Node& dialog, float y, int resourceType, const std::vector<Node*>& labels);
