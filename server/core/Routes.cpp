/*
 * Fills and searches the table of handlers and timers; the handlers' map is ordered, so commands()
 * lists names alphabetically.
 */
#include "server/core/Routes.h"

#include <stdexcept>

namespace server {

void Routes::on(const std::string& command, Handler handler) {
  // emplace keeps the first handler and reports false for a second.
  if (!handlers_.emplace(command, std::move(handler)).second) throw std::logic_error(command + " has two handlers");
}

void Routes::every(Millis interval, Task task) { repeating_.push_back({interval, std::move(task)}); }

// The pointer leads into the map, so it is good only while this table exists.
const Routes::Handler* Routes::find(std::string_view command) const {
  const auto found = handlers_.find(command);
  return found == handlers_.end() ? nullptr : &found->second;
}

std::vector<std::string> Routes::commands() const {
  std::vector<std::string> names;
  for (const auto& [command, handler] : handlers_) names.push_back(command);
  return names;
}

}  // namespace server
