/*
 * Keeps a list of rows, each pairing a message type and command with an outcome and a handler, and
 * gives a reply to the first row that fits. At the end are small handlers that features share in
 * their own rows.
 */
#include "home/ReplyRoutes.h"

#include <algorithm>

#include "home/StartScene.h"

// The row comes back by reference, so the caller can still change it, for example its consumes
// flag.
ReplyRoutes::Route& ReplyRoutes::on(MessageType type, const char* command, Handler handler) {
  return routes_.emplace_back(Route{type, command, Outcome::Any, std::move(handler)});
}

ReplyRoutes::Route& ReplyRoutes::onSuccess(MessageType type, const char* command, Handler handler) {
  return routes_.emplace_back(Route{type, command, Outcome::Success, std::move(handler)});
}

ReplyRoutes::Route& ReplyRoutes::onFailure(MessageType type, const char* command, Handler handler) {
  return routes_.emplace_back(Route{type, command, Outcome::Failure, std::move(handler)});
}

bool ReplyRoutes::dispatch(StartScene* scene, TQMessage& reply) const {
  const Outcome outcome = reply.succ ? Outcome::Success : Outcome::Failure;
  // Order of adding decides: an Any row placed before a Success row for the same command takes
  // both outcomes.
  const auto route = std::ranges::find_if(routes_, [&](const Route& row) {
    return reply.is(row.type, row.command) && (row.outcome == Outcome::Any || row.outcome == outcome);
  });
  if (route == routes_.end()) return false;
  route->handler(scene, reply);
  // False can also mean that a handler ran but its row does not consume the reply.
  return route->consumes;
}

void endWait(StartScene* scene, const TQMessage& /*reply*/) { scene->removeWaitMenu(); }

void tipWithMsg(StartScene* scene, const TQMessage& reply) { scene->showTip(reply.msg); }

void endWaitWithTip(StartScene* scene, const TQMessage& reply) {
  scene->removeWaitMenu();
  scene->showTip(reply.msg);
}
