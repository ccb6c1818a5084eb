#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "server/core/Events.h"
#include "server/core/Time.h"

namespace server {

class Request;

// The table of everything that the features do: commands, listeners and repeating timers.
class Routes {
 public:
  using Handler = std::function<void(Request&)>;
  using Task = std::function<void(World&)>;
  struct Repeating {
    Millis interval;
    Task task;
  };

  // A command has one handler; naming it twice is an error at start.
  void on(const std::string& command, Handler handler);

  // Listeners are called in the order of their files' names.
  template <class Event>
  void when(std::function<void(const Event&)> listener) {
    listeners_[typeid(Event)].emplace_back(std::move(listener));
  }

  // For the groundwork that the other listeners build on.
  template <class Event>
  void first(std::function<void(const Event&)> listener) {
    auto& listeners = listeners_[typeid(Event)];
    listeners.emplace(listeners.begin(), std::move(listener));
  }

  // Runs in every world, each time as a transaction of its own.
  void every(Millis interval, Task task);

  const Handler* find(std::string_view command) const;
  std::vector<std::string> commands() const;
  const std::vector<Repeating>& repeating() const { return repeating_; }

  template <class Event>
  void announce(const Event& event) const {
    const auto found = listeners_.find(typeid(Event));
    if (found == listeners_.end()) return;
    for (const auto& listener : found->second) std::any_cast<const std::function<void(const Event&)>&>(listener)(event);
  }

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::type_index, std::vector<std::any>> listeners_;
  std::vector<Repeating> repeating_;
};

// The routes of every server/commands/**/XCommands.cpp, each of which defines `void addXCommands(Routes&)`.
// The build writes this function.
Routes allRoutes();

}  // namespace server
