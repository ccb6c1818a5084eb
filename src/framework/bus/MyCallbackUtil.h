#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/ReplyCallback.h"

// The one-shot callbacks that wait for a reply. A command carries its callback's tag, and the server echoes it.
class MyCallbackUtil {
 public:
  static MyCallbackUtil* getInstance();

  // Returns the tag: the name and the number of callbacks already waiting. Tags may therefore repeat.
  std::string addCallback(std::string_view name, ReplyCallback callback);
  // Calls and forgets the oldest callback with this tag, if there is one.
  void doCallback(std::string_view funcTag, Object* data);
  // Forgets it without the call.
  void dropCallback(std::string_view funcTag);

 private:
  struct MyCallback {
    std::string funcTag;
    ReplyCallback function;
  };

  std::vector<MyCallback> callbacks_;
};
