#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"

// One mode of a building or a troop: its hooks, and which input leads to which next state.
class TQFSMstate : public Object {
 public:
  static TQFSMstate* create(int id) { return make<TQFSMstate>(id); }

  explicit TQFSMstate(int id) : id_(id) {}

  int getId() const { return id_; }

  // Replaces the input's transition if it has one.
  virtual void addTransition(int input, int nextId);
  virtual void deleteTransition(int input);
  // In the order in which they were added, which is the order of a building's buttons.
  std::vector<int> getAllInput() const;
  std::optional<int> getOutPut(int input) const;

  // Called by the machine's owner: on entering, on each tick, and on leaving.
  virtual void doStart() {}
  virtual void doState() {}
  virtual void doEnd() {}

 protected:
  // Its machine still knows it by the old one.
  void setId(int id) { id_ = id; }

 private:
  struct Transition {
    int input;
    int nextId;
  };

  int id_;
  std::vector<Transition> transitions_;
};
