#pragma once

#include <vector>

#include "home/mail/MailFrame.h"

class Label;
class TQScrollView;

// The mail frame's first page: a row for each conversation, the newest on top.
class ConversationList : public MailView {
 public:
  explicit ConversationList(StartScene* scene);

  void refresh(const MailBean& conversation) override;

 private:
  struct Row {
    int userId;
    Ref<MenuItem> button;
    Ref<Label> unread;
  };

  Row getMalBeanButton(const MailBean& conversation);
  Point placeOf(size_t index) const;
  // False for a row that is already fading out, whose buttons can still be hit.
  bool removeRow(int userId);

  void toDisplaySessionDetail(int userId);
  void cancelMailSession(int userId);
  void sureGag(int userId);
  void cancelAllMailSession();

  Ref<TQScrollView> list_;
  std::vector<Row> rows_;
};
