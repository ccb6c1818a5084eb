#pragma once

#include "engine/scene/MenuItem.h"

struct ReinforceRequestBean;

// An ally's call for reinforcements as an entry of the alliance chat.

// Its children that change while it is on show.
namespace ReinforceChatTag {
inline constexpr int kCount = 52;  // a Label
inline constexpr int kBar = 53;    // a TQProgressBar
inline constexpr int kNote = 54;   // a Label
inline constexpr int kTimer = 55;  // a TQTimer
}  // namespace ReinforceChatTag

namespace MyGameFactory {

// The player's own request has no button.
Node* createReinforceUnionChatItem(const ReinforceRequestBean& request, MenuCallback onReinforce);
// A specimen with a fixed count, tagged with the id.
Node* createReinforceUnionChatItem(int id, std::string name, std::string note, MenuCallback onReinforce);

}  // namespace MyGameFactory
