#include "engine/actions/Action.h"

#include "engine/core/LinePool.h"
#include "engine/scene/Node.h"

namespace {

// Never destroyed, as actions may outlive the other statics.
LinePool& actionMemory() {
  static auto& pool = *new LinePool(LinePool::ForObjects{});
  return pool;
}

}  // namespace

void* Action::operator new(size_t size) { return actionMemory().take(size); }

void Action::operator delete(void* action, size_t size) { actionMemory().give(action, size); }

void Action::start(Node* target) {
  target_ = target;
  elapsed_ = 0;
  finished_ = false;
  onStart();
}

void Action::step(float dt) {
  // A sum of frame times falls a hair short of the round duration that it should reach.
  constexpr float kRoundingSlack = 1e-4F;
  elapsed_ += dt;
  finished_ = elapsed_ + kRoundingSlack >= duration_;
  update(finished_ ? 1 : elapsed_ / duration_);
}

void Action::stop() {
  if (const Ref<Node> target = std::exchange(target_, nullptr)) onStop(*target);
}
