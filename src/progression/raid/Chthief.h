#pragma once

#include "engine/scene/Layer.h"
#include "progression/raid/RaidBoards.h"
#include "shell/TQBaseScene.h"

class AtlasLabel;
class Jinbi;
class Paddle;

// The supply raid's game: the start board, a minute of play, and the result.
class Chthief : public Layer {
 public:
  static Scene* scene(int multiplier);
  explicit Chthief(int multiplier);
  ~Chthief() override;

 private:
  void showBoard(Layer* board);
  void menuStartGame();

  // Sends the soldier somewhere new, to arrive in `seconds`.
  void updateGame(float seconds);
  void moveSoldier(Action* move);
  void timelose();
  void laugh();
  // Every frame.
  void lostdao();

  void dropLoot();
  void flyToCounter(Jinbi* piece);
  void collect(Jinbi* piece);
  void gameover();

  int multiplier_;
  Ref<Node> field_;  // the soldier and the loot, stacked by depth
  Weak<Paddle> soldier_;
  Weak<AtlasLabel> clock_;
  RaidHaul haul_;
  int hits_ = 0;
  int secondsLeft_ = 59;
  int quietSeconds_ = 0;
  int laughOffset_ = 0;
  float destinationX_ = 0;
};

class ChthiefScene : public TQBaseScene {
 public:
  ~ChthiefScene() override;
};

// The raid's field with a single button, which leads home.
class ThiefScene : public TQBaseScene {
 public:
  static ThiefScene* create();
  ThiefScene();
};
