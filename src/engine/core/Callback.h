#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

using Callback = std::function<void()>;

// Ties a closure or a member function to its owner's life: once the owner is gone the call does nothing, and the
// owner is kept alive while the call runs.
//
//   guarded(this, &Shop::close)        guarded(this, [this, id] { buy(id); })
template <class Owner, class Function>
auto guarded(Owner* owner, Function function) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    return [ weak = Weak<Owner>(owner),
             function ]<class... Args>(Args && ... args) requires std::is_invocable_v<Function, Owner*, Args...> {
      if (const Ref<Owner> alive = weak.get()) (alive.get()->*function)(std::forward<Args>(args)...);
    };
  } else {
    return [ weak = Weak<Object>(owner), function = std::move(function) ]<class... Args>(
        Args && ... args) requires std::is_invocable_v<const Function&, Args...> {
      if (const Ref<Object> alive = weak.get()) function(std::forward<Args>(args)...);
    };
  }
}

// A callback that is told who called it, and may leave that argument out.
template <class Sender>
class SenderCallback {
 public:
  SenderCallback() = default;
  SenderCallback(std::nullptr_t) {}

  template <class Function>
  requires(!std::is_same_v<Function, SenderCallback> &&
           (std::is_invocable_v<Function&, Sender> || std::is_invocable_v<Function&>))
      SenderCallback(Function function) {
    if constexpr (std::is_invocable_v<Function&, Sender>) {
      function_ = std::move(function);
    } else if (Callback plain = std::move(function)) {
      function_ = [plain = std::move(plain)](Sender) { plain(); };
    }
  }

  explicit operator bool() const { return static_cast<bool>(function_); }

  // Does nothing when empty. It calls a copy, so the callback may replace itself or destroy its holder.
  void operator()(Sender sender) const {
    if (const auto function = function_) function(sender);
  }
  // Without the copy, for a holder that keeps the callback where nothing can replace or destroy it during the call.
  void callInPlace(Sender sender) const {
    if (function_) function_(sender);
  }

 private:
  std::function<void(Sender)> function_;
};
