#pragma once

class MyAtlasNumber;
class MyDeployButton;

enum class BattlePhase { Scouting, Fighting, Over };

// All that a battle map knows of the scene that shows it.
class BattleHost {
 public:
  virtual BattlePhase getPhase() const = 0;
  // The headquarters has fallen.
  virtual void toVictory() = 0;
  // The back key.
  virtual void toSurrender() = 0;

  // A troop has landed from this button.
  virtual void onTroopDeployed(MyDeployButton& /*button*/) {}
  // The destruction star of that index, from 0, has been earned and is flying to the panel.
  virtual void onStarEarned(int /*star*/) {}
  // The counter of the oil or the steel that is left to take, in a battle that shows one.
  virtual MyAtlasNumber* getLootCounter(int /*resourceType*/) const { return nullptr; }

 protected:
  ~BattleHost() = default;
};
