#pragma once

#include <string>
#include <string_view>

#include "framework/bus/TQMessage.h"

// The envelope of a reply or push. What is absent or of the wrong type is empty or false.
struct TQCommander {
  std::string cmd;  // the whole route
  bool succ = false;
  std::string msg;
  std::string details;  // JSON text
  std::string funcTag;
};

namespace MyJsonUtil {
TQCommander parseTQCommanderByString(std::string_view text);
}

// The bus message for any text from the server, typed by its route. Safe on any thread.
Ref<TQMessage> getMessageByCommander(std::string_view text);
// The same for a reply read off the connection; null when it is not a JSON object, which no server sends.
Ref<TQMessage> getMessageByReply(std::string_view text);
