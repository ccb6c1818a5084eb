#pragma once

#include <string>

#include "engine/scene/Node.h"

class MyAtlasNumber;
class Sprite;
struct BattleBase;

// The pieces that lie over a battle map. Each comes placed in the window, for the caller to add.
namespace BattleHud {

inline constexpr int kZ = 1;

// Who stands on one side of a battle.
struct Commander {
  static Commander player();
  // The opponent in the player state, with what only the reply tells.
  static Commander enemy(const BattleBase& base);

  std::string avatar;
  std::string nickname;  // empty: the card shows only the portrait
  float power = 0;
  int vipExperience = 0;
  std::string unionName;
  std::string emblem;
};

enum class Side { Left, Right };

// In a top corner, anchored at its centre.
Sprite* createCommanderCard(const Commander& commander, Side side);
// Which of the player's resources the bar shows: a battle shows what it spends and takes.
enum class Wells { OilAndSteel, All };
// "resourseBar.png" with only its first wells, from the left: oil, steel, glory and diamonds.
Sprite* createResourceBarPicture(int wells);
// The player's own resources. It carries its own z order.
Sprite* createResourceBar(float counterScale = 0.7F, Wells wells = Wells::OilAndSteel);
Sprite* createStarsPanel();

// A title on a dark band between two sweeping lights, for the first two seconds.
void showStartBanner(Node& parent, std::string_view title);
// Sounds the alarm: the player's own base has been attacked meanwhile.
void showAttackedIcon(Node& scene);

}  // namespace BattleHud

// What is left to take from the enemy, and what a victory would bring.
class LootPanel : public Node {
 public:
  // It starts from the player state's totals, and makes room for the enemy's alliance when there is one.
  static LootPanel* create(bool belowAlliance) { return make<LootPanel>(belowAlliance); }
  explicit LootPanel(bool belowAlliance);
  ~LootPanel() override;

  // For oil, steel, glory and power; else null.
  MyAtlasNumber* getCounter(int resourceType) const;
};
