#include "net/ChatUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

ChatUtil* ChatUtil::getInstance() { return singleton<ChatUtil>(); }

void ChatUtil::addChatUI(Node* /*scene*/) { unbuilt("the chat panel"); }
void ChatUtil::removeChatUI() {}
bool ChatUtil::hasChatLayer() const { return false; }
void ChatUtil::showChatUI() {}
void ChatUtil::hideChatUI() {}
void ChatUtil::quickHideChatUI() {}
void ChatUtil::addChatItem(const TQChatMsg& /*line*/) {}
void ChatUtil::clean() {}
