#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "shell/bridge/LumetNative.h"

// The back key's way out of a screen: the first press asks the host to show its exit message, and a press that follows
// within the time that the message speaks of is the one that leaves.
class ExitPress {
 public:
  // Whether this press is the one that leaves. The owner keeps this object, and counts the time.
  bool press(Node& owner) {
    if (armed_) return true;
    armed_ = true;
    LumetNative::showExitMessage();
    owner.runAction(
        act::sequence({act::delay(LumetNative::kSecondPressSeconds), act::call([this](Node*) { armed_ = false; })}));
    return false;
  }

 private:
  bool armed_ = false;
};
