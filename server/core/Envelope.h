#pragma once

#include <string>

#include "server/core/Json.h"

namespace server {

// One reply or push, as the client reads it.
struct Envelope {
  std::string cmd = {};
  bool succ = true;
  std::string msg = {};
  Json details = Json::object();
  std::string funcTag = {};

  void fields(auto&& field) {
    field("cmd", cmd);
    field("succ", succ);
    field("msg", msg);
    field("details", details);
    field("funcTag", funcTag);
  }
};

}  // namespace server
