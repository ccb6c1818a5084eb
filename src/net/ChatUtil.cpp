/*
 * Holds one chat panel and passes opening, closing and new lines on to it while it hangs on the
 * running scene. The first addChatUI creates it; until then the other calls have no effect.
 */
#include "net/ChatUtil.h"

#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "net/chat/TQChatHandler.h"
#include "net/chatpanel/ChatPanel.h"
#include "shell/TQBaseScene.h"

ChatUtil* ChatUtil::getInstance() { return singleton<ChatUtil>(); }

ChatPanel* ChatUtil::createChatUI() {
  if (!panel_) {
    panel_ = make<ChatPanel>();
    // Registered once, together with the panel, and guarded by it. Lines then pass through
    // addChatItem and its test of the scene.
    TQChatHandler::getInstance()->setLineListener(
        guarded(panel_.get(), [this](const TQChatMsg& line) { addChatItem(line); }));
  }
  return panel_;
}

void ChatUtil::addChatUI(Node* scene) {
  // A panel that already hangs on this scene is left as it is.
  if (ChatPanel* panel = createChatUI(); panel->getParent() != scene) scene->addChild(panel, 99999);
}

void ChatUtil::removeChatUI() {
  // The reference in panel_ keeps the detached panel alive.
  if (panel_) panel_->removeFromParent();
}

bool ChatUtil::hasChatLayer() const { return panel_ && runningScene() && panel_->getParent() == runningScene(); }

void ChatUtil::showChatUI() {
  if (hasChatLayer()) panel_->open();
}

void ChatUtil::hideChatUI() {
  if (hasChatLayer()) panel_->close();
}

void ChatUtil::quickHideChatUI() {
  if (hasChatLayer()) panel_->closeAtOnce();
}

void ChatUtil::addChatItem(const TQChatMsg& line) {
  if (hasChatLayer() && TQBaseScene::entered()) panel_->addLine(line);
}

void ChatUtil::clean() {
  if (panel_) panel_->clearLines();
}
