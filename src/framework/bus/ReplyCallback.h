#pragma once

#include <string>

#include "engine/core/Callback.h"

// Hears the reply to one command, with whatever the receiving trigger made of it. Tie it to its owner with `guarded`.
using ReplyCallback = SenderCallback<Object*>;

// What the callbacks of the alliance challenge receive.
struct MyCallbackData : Object {
  static MyCallbackData* create() { return make<MyCallbackData>(); }

  bool succ = false;
  std::string msg;
  std::string details;
  Ref<Object> data;
};
