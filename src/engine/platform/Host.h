#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

class HostObject;

// An argument or a result of a host method.
using HostValue = std::variant<std::monostate, bool, int, std::string, Ref<HostObject>>;
using HostArguments = std::vector<HostValue>;

// A class of the host, or an object that the host handed out: methods by name. The host defines them and the game
// calls them, on the main thread.
class HostObject : public Object {
 public:
  using Method = std::function<HostValue(const HostArguments&)>;

  void define(std::string name, Method method);
  // Nothing when the host lacks the method.
  std::optional<HostValue> call(std::string_view name, const HostArguments& arguments = {}) const;

  // The result as a T; an empty one when the host lacks the method or answers with something else.
  template <class T>
  T ask(std::string_view name) const {
    const HostValue result = call(name).value_or(HostValue());
    return std::holds_alternative<T>(result) ? std::get<T>(result) : T();
  }

 private:
  std::map<std::string, Method, std::less<>> methods_;
};

// The host's class of that path. One that no host has filled has no methods.
HostObject& hostClass(std::string_view path);
