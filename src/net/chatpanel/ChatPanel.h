#pragma once

#include "engine/ui/TouchGroup.h"
#include "net/chatpanel/Speaking.h"

struct TQChatMsg;

// The drawer with the world's and the alliance's lines. While it is closed, only its handle shows, with a count of the
// lines that others have sent meanwhile.
class ChatPanel : public ui::TouchGroup {
 public:
  static constexpr int kPriority = -525;

  ChatPanel();

  void open();
  void close();
  void closeAtOnce();

  void addLine(const TQChatMsg& line);
  void clearLines();

  void onEnter() override;

 private:
  void onHandleTouched(ui::Widget* handle, ui::TouchEvent event);
  void slide(Action* move);
  void setOpen(bool open);
  void setUnread(int count);
  float shownX() const { return drawer_->getWidth(); }

  void showTab(ChatChannel channel);
  void wirePage(ui::Widget* page, ChatChannel channel);
  void onJoinUnion();
  ui::ListView* listOf(ChatChannel channel) const;

  ui::Widget* createChatItem(const TQChatMsg& line, bool own);
  void showPopup(Point at, int userId, const std::string& nickname);
  void removePopup();

  Ref<ui::Widget> drawer_;
  Ref<ui::Widget> itemModels_;
  Weak<ui::Widget> popup_;
  Speaker speaker_;
  ChatChannel tab_ = ChatChannel::World;
  int unread_ = 0;
  bool open_ = false;
};
