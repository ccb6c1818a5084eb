#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/bus/TQMessage.h"

class StartScene;

// What the home scene does with the server's replies and pushes. Each feature adds its own rows:
//
//   void Lottery::addRoutes(ReplyRoutes& routes) {
//     routes.onSuccess(GameData, "beginLottery", [](StartScene* scene, const TQMessage& reply) { ... });
//     routes.onFailure(GameData, "beginLottery", endWaitWithTip);
//   }
class ReplyRoutes {
 public:
  using Handler = std::function<void(StartScene* scene, TQMessage& reply)>;
  enum class Outcome { Any, Success, Failure };

  struct Route {
    MessageType type;
    std::string_view command;
    Outcome outcome;
    Handler handler;
    bool consumes = false;  // older triggers, such as the quests, do not see the message
  };

  Route& on(MessageType type, const char* command, Handler handler);
  Route& onSuccess(MessageType type, const char* command, Handler handler);
  Route& onFailure(MessageType type, const char* command, Handler handler);

  // Runs the first row that fits, and gives whether that consumed the message.
  bool dispatch(StartScene* scene, TQMessage& reply) const;

 private:
  std::vector<Route> routes_;
};

// Handlers that many rows share. The tip shows the reply's text.
void endWait(StartScene* scene, const TQMessage& reply);
void tipWithMsg(StartScene* scene, const TQMessage& reply);
void endWaitWithTip(StartScene* scene, const TQMessage& reply);
