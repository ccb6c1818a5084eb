#pragma once

#include <span>
#include <vector>

#include "home/mail/MailFrame.h"

class TQScrollView;
struct MailSessionBean;

// One conversation, the newest message at the bottom, over a field to answer in.
class ConversationView : public MailView {
 public:
  // Marks the conversation as read.
  ConversationView(StartScene* scene, MailBean& conversation);

  void refresh(const MailBean& conversation) override;

 private:
  // Stacks bubbles up from the foot of the content, which grows by their height.
  std::vector<Node*> addBubbles(std::span<const MailSessionBean> messages);
  void sureSendEmail();

  int userId_;
  Ref<TextField> field_;
  Ref<TQScrollView> bubbles_;
  float height_ = 0;
};
