/*
 * Sorts server messages during a battle: a "match" push is parsed and raises the attacked icon on
 * the scene, any other reply goes to the listener.
 */
#include "battle/BattleSceneTrigger.h"

#include "battle/BattleHud.h"
#include "data/replies/StateReplies.h"
#include "engine/core/Log.h"
#include "framework/bus/TQMessage.h"

BattleSceneTrigger* BattleSceneTrigger::create(Node* scene, Listener listener) {
  return make<BattleSceneTrigger>(scene, std::move(listener));
}

BattleSceneTrigger::~BattleSceneTrigger() { logDebug("BattleSceneTrigger Has bean released"); }

bool BattleSceneTrigger::excuteMsg(MyBaseMessage* message) {
  logDebug("MESSAGE TAG %d", static_cast<int>(message->type));
  const auto* reply = as<TQMessage>(message);
  // Once the scene is gone the listener is skipped too, as it may reach into it.
  if (!reply || !scene_) return false;
  if (reply->is(MessageType::OtherPush, "match")) {
    MyJsonUtil::parseMatchInBattle(reply->detail);
    BattleHud::showAttackedIcon(*scene_);
  } else if (listener_) {
    listener_(*reply);
  }
  return false;
}
