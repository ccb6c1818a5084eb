/*
 * Keeps a state's transitions in a list that is searched by input, with at most one entry for
 * each.
 */
#include "framework/fsm/TQFSMstate.h"

#include <algorithm>

void TQFSMstate::addTransition(int input, int nextId) {
  const auto found = std::ranges::find(transitions_, input, &Transition::input);
  if (found == transitions_.end()) {
    transitions_.push_back({input, nextId});
  } else {
    // The input keeps its place: after adding 7→2, 9→3 and then 7→5, getAllInput still gives 7, 9.
    found->nextId = nextId;
  }
}

void TQFSMstate::deleteTransition(int input) {
  std::erase_if(transitions_, [input](const Transition& transition) { return transition.input == input; });
}

std::vector<int> TQFSMstate::getAllInput() const {
  std::vector<int> inputs;
  for (const Transition& transition : transitions_) inputs.push_back(transition.input);
  return inputs;
}

std::optional<int> TQFSMstate::getOutPut(int input) const {
  const auto found = std::ranges::find(transitions_, input, &Transition::input);
  if (found == transitions_.end()) return std::nullopt;
  return found->nextId;
}
