/*
 * Keeps the host's classes by path and finds their methods by name, answering with nothing for a
 * method that was not defined.
 */
#include "engine/platform/Host.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace {

struct HostClasses {
  std::map<std::string, HostObject> byPath;
};

}  // namespace

void HostObject::define(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

std::optional<HostValue> HostObject::call(std::string_view name, const HostArguments& arguments) const {
  const auto method = methods_.find(name);
  if (method == methods_.end()) return std::nullopt;
  // Arguments and results may be credentials, so only the name is logged.
  logDebug("host method found: %s", name);
  return method->second(arguments);
}

// An unknown path gets an empty class. The map does not move its elements, so the reference holds
// until the singletons are destroyed.
HostObject& hostClass(std::string_view path) { return singleton<HostClasses>()->byPath[std::string(path)]; }
