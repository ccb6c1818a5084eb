#pragma once

#include <span>

#include "engine/core/Callback.h"
#include "framework/bus/TQMessage.h"

// What the alliance window makes of the alliance replies and pushes, on whichever scene it stands: the home base, or a
// battle over captives. Tips and wait layers go on the running scene.
namespace UnionReplies {

// What the scene under the window adds.
struct Hooks {
  Callback onMembership = [] {};     // the player has joined or left an alliance
  Callback beforeReopening = [] {};  // a founding opens the window anew
};

enum class Outcome { Any, Success, Failure };

struct Route {
  MessageType type;
  const char* command;
  Outcome outcome;
  void (*handle)(const TQMessage& message, const Hooks& hooks);
  bool consumes = false;  // a push that older triggers do not see
};

std::span<const Route> routes();
// The first row that fits, or null.
const Route* find(const TQMessage& message);

}  // namespace UnionReplies
