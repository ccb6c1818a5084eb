#pragma once

#include "engine/input/Keys.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

// A window-sized node, placed by its corner and scaled about its centre, that can listen for touches and keys while it
// is in the running scene.
class Layer : public Node, public TouchListener, public KeyListener {
 public:
  static Layer* create();
  Layer();

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // The lowest number is asked first. A layer swallows the touches that it claims.
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }

  void setKeysEnabled(bool enabled);

  void onEnter() override;
  void onExit() override;

 private:
  void updateTouchRegistration(bool inScene);
  void updateKeyRegistration(bool inScene);

  int touchPriority_ = 0;
  bool touchEnabled_ = false;
  bool keysEnabled_ = false;
};

// A layer filled with its colour.
class ColorLayer : public Layer {
 public:
  static ColorLayer* create(Color color, uint8_t opacity = 255);
  static ColorLayer* create(Color color, uint8_t opacity, Size size);

 protected:
  void draw(DrawList& list, const DrawState& state) override;
};

// The root of what the director shows.
class Scene : public Node {
 public:
  static Scene* create();
  Scene();
};
