#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "framework/bus/MyBaseTrigger.h"

struct TQMessage;

// Hears the server during a battle. It reports an attack on the player's own base, and offers every other message to
// its scene. It never consumes one.
class BattleSceneTrigger : public MyBaseTrigger {
 public:
  // Called only while the scene lives.
  using Listener = std::function<void(const TQMessage&)>;

  static BattleSceneTrigger* create(Node* scene, Listener listener = {});
  BattleSceneTrigger(Node* scene, Listener listener) : scene_(scene), listener_(std::move(listener)) {}
  ~BattleSceneTrigger() override;

  bool excuteMsg(MyBaseMessage* message) override;

 private:
  Weak<Node> scene_;
  Listener listener_;
};
