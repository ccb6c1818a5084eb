// The part of Node that runs its actions.

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"

ActionStepper::Pass& ActionStepper::pass() { return *singleton<Pass>(); }

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.emplace_back(action);
  if (!actionsPaused_) actionSlot_.join(ActionStepper::pass());
  noteActionsAhead();
  action->start(this);
  return action;
}

Action* Node::runAction(Action* action, int tag) {
  if (action) action->setTag(tag);
  return runAction(action);
}

void Node::stopAction(Action* action) {
  const auto place = std::find(actions_.begin(), actions_.end(), action);
  if (!action || place == actions_.end()) return;
  const Ref<Node> alive = this;
  std::exchange(*place, nullptr)->stop();
}

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

void Node::stopAllActions() {
  if (actions_.empty()) return;
  const Ref<Node> alive = this;
  // What a stop hook starts is not stopped with the rest.
  for (size_t i = 0, count = actions_.size(); i < count; ++i) {
    if (const Ref<Action> action = std::exchange(actions_[i], nullptr)) action->stop();
  }
}

Action* Node::getActionByTag(int tag) const {
  for (Action* action : actions_) {
    if (action && action->getTag() == tag) return action;
  }
  return nullptr;
}

int Node::getActionCount() const {
  return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](Action* action) { return action; }));
}

void Node::pauseSchedulerAndActions() {
  pauseTimers();
  actionsPaused_ = true;
  actionSlot_.leave();
}

void Node::resumeSchedulerAndActions() {
  resumeTimers();
  actionsPaused_ = false;
  if (actions_.empty()) return;
  actionSlot_.join(ActionStepper::pass());
  noteActionsAhead();
}

void Node::noteActionsAhead() {
  actionSlot_.setAhead({actions_.begin(), actions_.empty() ? nullptr : actions_[0].get(),
                        actions_.size() < 2 ? nullptr : actions_[1].get()});
}

void Node::advanceAllActions(float dt) {
  // A node's step reads its header, its flags and its list of actions, which lie in the stepper's first two lines, and
  // then the list's block, where it holds more than one action, and its first actions: a walking troop runs its walk
  // and its animation. The pass fetches those with the node, from what the node named. A shot's step reads only the
  // first line, and the second fetched for it costs far less than a node's missed. The sum is of addresses as numbers,
  // as a hole is null.
  ActionStepper::pass().forEach(
      [dt](ActionStepper& member) { member.stepActions(dt); },
      [](const ActionStepper* later) {
        __builtin_prefetch(later);
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(later) + kLine));
      });
}

void Node::stepActions(float dt) {
  const Ref<Node> alive = this;
  for (size_t i = 0, count = actions_.size(); i < count && !actionsPaused_; ++i) {
    const Ref<Action> action = actions_[i];
    if (!action) continue;
    action->step(dt);
    if (actions_[i] == action && action->isDone()) stopAction(action);
  }
  // Closing the holes that stopped actions left moves the actions behind them: the pass is told where the first two
  // now lie.
  const size_t withHoles = actions_.size();
  actions_.eraseIf([](Action* action) { return !action; });
  if (actions_.empty()) {
    actionSlot_.leave();
  } else if (actions_.size() != withHoles) {
    noteActionsAhead();
  }
}
