#pragma once

#include <map>

#include "framework/fsm/TQFSMstate.h"

// The states of one building or troop. It only stores and looks up: its owner switches states and calls their hooks.
class TQFSM : public Object {
 public:
  static TQFSM* create(TQFSMstate* initial) { return make<TQFSM>(initial); }

  explicit TQFSM(TQFSMstate* initial);

  TQFSMstate* getCurrentState() const { return current_; }
  // Calls no hook and does not add the state.
  void setCurrentState(TQFSMstate* state) { current_ = state; }

  TQFSMstate* getState(int id) const;
  // Replaces a state with the same id.
  void addState(TQFSMstate* state);
  void deleteState(int id) { states_.erase(id); }

  // Where the input would lead from the current state.
  std::optional<int> stateTransition(int input) const;

 private:
  std::map<int, Ref<TQFSMstate>> states_;
  Ref<TQFSMstate> current_;
};
