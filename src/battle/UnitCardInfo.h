#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class CreatorInfoBean;
class Node;
class TQScrollView;
struct RateGrowth;
struct UnitDefinition;

// The description of a troop type at a level. The compact form, for upgrades, shows only what grows with the level.
namespace UnitCardInfo {

inline constexpr Color kTextColor{238, 204, 122};

// One value, with a bar that compares it to the best that the type can reach.
struct Stat {
  std::string icon;
  std::string text;
  float fraction = 1;
  float iconWidth = 0;  // 0: the picture's own
};

// How far to fill the bar of a value that grows ever faster.
float progressOf(const RateGrowth& growth, int level, int maxLevel);
// The first stat is the lowest row. Null for none.
Node* createStatRows(const std::vector<Stat>& stats);

Node* getTpyeInfoLayer(const UnitDefinition& unit);
// Null when the compact form has nothing to show.
Node* getHPandCostLayer(const UnitDefinition& unit, int level, bool compact);
Node* getIntroductionLayer(const UnitDefinition& unit);

// All of it in a scroll view, placed for the card dialogs.
TQScrollView* getUnitCardInfo(const UnitDefinition& unit, int level, bool compact);
// The same at the card's level; null for a card without a type.
TQScrollView* getUnitCardDesc(const CreatorInfoBean& card, bool compact);

}  // namespace UnitCardInfo
