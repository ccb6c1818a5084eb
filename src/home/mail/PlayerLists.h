#pragma once

#include <vector>

#include "home/mail/MailFrame.h"

class TQScrollView;
struct GagBean;

// Finds a player to write to, by nickname.
class SearchView : public MailView {
 public:
  explicit SearchView(StartScene* scene);

  void sureEmailBoxSearchName(const std::vector<GagBean>& found);

 private:
  Ref<TQScrollView> results_;
};

// The players whose mail is refused.
class BlacklistView : public MailView {
 public:
  BlacklistView(StartScene* scene, const std::vector<GagBean>& blacklist);

 private:
  void cancelGag(Node* row, int userId);
  void cancelTotalGag();

  Ref<TQScrollView> list_;
};
