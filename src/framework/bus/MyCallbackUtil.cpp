#include "framework/bus/MyCallbackUtil.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Singleton.h"

MyCallbackUtil* MyCallbackUtil::getInstance() { return singleton<MyCallbackUtil>(); }

std::string MyCallbackUtil::addCallback(std::string_view name, ReplyCallback callback) {
  std::string funcTag = strf("%s.O.%d", name, callbacks_.size());
  callbacks_.push_back({funcTag, std::move(callback)});
  return funcTag;
}

void MyCallbackUtil::doCallback(std::string_view funcTag, Object* data) {
  const auto found = std::ranges::find(callbacks_, funcTag, &MyCallback::funcTag);
  if (found == callbacks_.end()) return;
  // It still counts as waiting while it runs, and it may add others, so it is found again by its place.
  const auto place = found - callbacks_.begin();
  found->function(data);
  callbacks_.erase(callbacks_.begin() + place);
}

void MyCallbackUtil::dropCallback(std::string_view funcTag) {
  const auto found = std::ranges::find(callbacks_, funcTag, &MyCallback::funcTag);
  if (found != callbacks_.end()) callbacks_.erase(found);
}
