#pragma once

#include "engine/core/Object.h"

class ChatPanel;
class Node;
struct TQChatMsg;

// The chat panel at the window's left edge. There is one for the whole run; scenes attach it in turn, and it keeps its
// lines meanwhile.
class ChatUtil {
 public:
  static ChatUtil* getInstance();

  void addChatUI(Node* scene);
  void removeChatUI();
  // Whether the panel hangs on the running scene.
  bool hasChatLayer() const;

  void showChatUI();
  void hideChatUI();
  void quickHideChatUI();

  // The line is dropped unless the panel is on show.
  void addChatItem(const TQChatMsg& line);
  // Empties the lists, on show or not: the next account must not read this one's alliance channel.
  void clean();

 private:
  ChatPanel* createChatUI();

  Ref<ChatPanel> panel_;
};
