/*
 * Stores states by id and looks up transitions; nothing here switches states.
 */
#include "framework/fsm/TQFSM.h"

// `initial` must not be null, as addState reads its id.
TQFSM::TQFSM(TQFSMstate* initial) : current_(initial) { addState(initial); }

TQFSMstate* TQFSM::getState(int id) const {
  const auto found = states_.find(id);
  return found == states_.end() ? nullptr : found->second.get();
}

void TQFSM::addState(TQFSMstate* state) { states_[state->getId()] = state; }

std::optional<int> TQFSM::stateTransition(int input) const {
  return current_ ? current_->getOutPut(input) : std::nullopt;
}
