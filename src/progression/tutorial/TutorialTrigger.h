#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/bus/MyBaseTrigger.h"

// Leads the player through one scene of the tutorial, step by step. It never consumes a message, and it is deaf once
// its scene has gone.
template <class GuidedScene>
class TutorialTrigger : public MyBaseTrigger {
 public:
  ~TutorialTrigger() override { logDebug("%s has been released", name_); }

  bool excuteMsg(MyBaseMessage* message) final {
    if (scene_) onMessage(*message);
    return false;
  }

 protected:
  TutorialTrigger(GuidedScene* scene, const char* name) : scene_(scene), name_(name) {}

  virtual void onMessage(MyBaseMessage& message) = 0;

  // An empty layer for the guidance of a new step, in place of the last one's.
  Node* replaceGuide(int z = 0) {
    removeGuide();
    return guide_ = scene_->add(Node::create(), {}, z);
  }
  void removeGuide() { remove(guide_); }

  // If it is still there.
  static void remove(Node* node) {
    if (node) node->removeFromParent();
  }

  Weak<GuidedScene> scene_;
  Weak<Node> guide_;

 private:
  const char* name_;
};
