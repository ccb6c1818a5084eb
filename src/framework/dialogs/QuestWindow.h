#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

// What a quest shows in its window.
struct QuestPage {
  Node* title = nullptr;
  Node* description = nullptr;
  Node* prizes = nullptr;
  bool completed = false;
};

namespace MyUtil {

// A layer with the window centred on its origin; null for a quest without a description.
Layer* getQuestBack(const QuestPage& page, MenuCallback onClaim, bool closable);

}  // namespace MyUtil
