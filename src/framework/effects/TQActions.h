#pragma once

#include <string>

#include "engine/actions/Actions.h"

// The game's own actions. "When stopped" is at the action's end, or as soon as anything else stops it.

// Jumps to the origin opacity first.
struct TQFadeTo {
  static Action* create(float seconds, uint8_t target, uint8_t origin);
};

// When stopped, makes the node visible.
struct TQFadeIn {
  static Action* create(float seconds);
};

// When stopped, stops all the node's actions and hides it.
struct TQFadeOut {
  static Action* create(float seconds);
};

struct TQFadeOutAndRemoveWhenStop {
  static Action* create(float seconds);
};

// Always goes through the node's uniform setScale.
struct TQScaleTo {
  static Action* create(float seconds, float scale);
};

// When stopped, stops the inner action too, so that it can clean up.
struct TQRepeatForever {
  static Action* create(Action* inner) { return act::repeatForever(inner, true); }
};

// The usual last step of a sequence.
struct TQRemoveFromParentsAction {
  static Action* create();
};

// Moves the anchor point out from `base` by a random offset within the maxima, and back.
struct TQShakeAction {
  static Action* create(float seconds, float maxDx, float maxDy, Point base);
};

// The name is of a file under "sounds/".
struct TQPlayAudioEffectAction {
  static Action* create(const std::string& name);
};

// Hides the node behind opacity 0, waits, and fades it in.
void fadeInAfter(Node* node, float delay, float seconds);
