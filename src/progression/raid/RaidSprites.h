#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

// A sprite that swallows the touches on itself while it is in the scene.
class TappableSprite : public Sprite, public TouchListener {
 public:
  void onEnter() override;
  void onExit() override;

 protected:
  TappableSprite(std::string_view picture, int priority) : Sprite(picture), priority_(priority) {}

 private:
  int priority_;
};

// The enemy soldier with his cart. He faces left.
class Paddle : public TappableSprite {
 public:
  static Paddle* create();
  Paddle();

  // Call it once a frame. A tap becomes a hit, but never within ten frames of the last one: it waits until then.
  bool takeHit();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& /*touch*/) override { touchable_ = true; }

 private:
  bool touchable_ = true;
  bool touched_ = false;
  int cooldown_ = 0;
};

// One piece of loot. It can be picked once.
class Jinbi : public TappableSprite {
 public:
  static constexpr int kRolls = 625;

  struct Kind {
    int highestRoll;
    int resourceType;
    int amount;
    const char* picture;
  };

  // From a roll of 1 to kRolls.
  static Jinbi* create(int roll, SenderCallback<Jinbi*> onPicked);
  Jinbi(const Kind& kind, SenderCallback<Jinbi*> onPicked);

  const Kind& getKind() const { return kind_; }

  bool onTouchBegan(const Touch& touch) override;

 private:
  Kind kind_;
  SenderCallback<Jinbi*> onPicked_;
};
