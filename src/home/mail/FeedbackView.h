#pragma once

#include "home/mail/MailFrame.h"

// The form that goes to the game master.
class FeedbackView : public MailView {
 public:
  explicit FeedbackView(StartScene* scene);

 private:
  void addCategories();
  void sendContactToGM();

  Ref<TextField> title_;
  Ref<TextField> content_;
};
