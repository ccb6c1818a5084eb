#pragma once

#include <cstddef>

#include "engine/core/Object.h"

class Node;

// Something that a node does over a time, which may be zero. To make a new kind, derive from ActionOf<Kind> and
// override the hooks; engine/actions/Actions.h has the common ones ready.
class Action : public Object {
 public:
  // Actions come from a pool of their own (LinePool), which keeps them together on few pages: the action pass of a
  // large battle steps thousands.
  static void* operator new(size_t size);
  static void operator delete(void* action, size_t size);

  // A fresh action that does the same.
  virtual Action* clone() const = 0;

  float getDuration() const { return duration_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // For nodes, and for actions that contain others.

  void start(Node* target);
  virtual void step(float dt);
  // Shows the action at a fraction of its way. An ease may go below 0 and beyond 1.
  virtual void update(float fraction) = 0;
  virtual bool isDone() const { return finished_; }
  // Runs the stop hook, if the action was started and has not been stopped since.
  void stop();
  // Ends it without the stop hook.
  void abandon() { target_ = nullptr; }
  bool isRunning() const { return target_; }
  float getElapsed() const { return elapsed_; }

 protected:
  explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}
  Action(const Action& other) : Object(), duration_(other.duration_), tag_(other.tag_) {}

  // Reads the target's starting state. It runs again whenever the action is repeated.
  virtual void onStart() {}
  // At the action's end, when its sequence moves on, or when it is stopped from outside. It may remove the target.
  virtual void onStop(Node& /*target*/) {}

  // Valid from onStart until the action stops.
  Node& target() const { return *target_; }

 private:
  Node* target_ = nullptr;
  float duration_;
  float elapsed_ = 0;
  int tag_ = -1;
  bool finished_ = false;
};

// Gives a kind of action its clone(), by the copy constructor.
template <class Kind, class Base = Action>
class ActionOf : public Base {
 public:
  Action* clone() const override { return make<Kind>(static_cast<const Kind&>(*this)); }

 protected:
  template <class... Args>
  explicit ActionOf(Args... args) : Base(std::move(args)...) {}
};

// An action held inside another. Copying it clones the action.
class InnerAction {
 public:
  explicit InnerAction(Action* action) : action_(action) {}
  InnerAction(const InnerAction& other) : action_(other.action_->clone()) {}
  InnerAction(InnerAction&&) noexcept = default;

  Action* operator->() const { return action_; }

 private:
  Ref<Action> action_;
};
