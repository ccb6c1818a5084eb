#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

// The common actions. Times are in seconds.
//
//   node->runAction(act::sequence({act::easeElasticOut(act::moveTo(0.35F, {0, 0}), 1), act::call(done)}));
namespace act {

// Actions on one node overlap, and several moveBy and jumpBy add up.
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* jumpTo(float seconds, Point position, float height, int jumps);
Action* jumpBy(float seconds, Point offset, float height, int jumps);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
// The shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

// fadeIn and fadeOut run over the whole range; fadeTo starts where the node is.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, uint8_t opacity);
Action* tintTo(float seconds, Color color);
Action* blink(float seconds, int times);

// Any other change over time. `begin` reads the node at each start and returns what to do at each fraction.
using Tween = std::function<void(float fraction)>;
Action* tween(float seconds, std::function<Tween(Node& node)> begin);

Action* delay(float seconds);
// The callback may take the node. Wrap it in guarded() unless it only uses that node or its ancestors.
Action* call(SenderCallback<Node*> callback);
Action* show();
Action* hide();
// For sprites.
Action* flipX(bool flip);

// Null members are skipped.
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& parts);

// These give null for a null action.
Action* repeat(Action* action, int times);
// When it is stopped, the inner action's stop hook runs only with `stopsInner`.
Action* repeatForever(Action* action, bool stopsInner = false);
// Runs the action, and then the hook at the moment it stops, however that comes about.
Action* whenStopped(Action* action, std::function<void(Node& node)> hook);

Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeElasticIn(Action* action, float period = 0.3F);
Action* easeElasticOut(Action* action, float period = 0.3F);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);

}  // namespace act
