#pragma once

#include <vector>

#include "data/records/UnionRecords.h"

namespace ui {
class Widget;
}

// In the order of the window's buttons.
enum class UnionTab { Info, Members, Technology, Captives, Challenge, Store, Ranking, Messages };

// The alliance window, as the rest of the game sees it. The window hangs on the running scene, and replies can outlive
// it, so whatever works on it does nothing while it is closed.
class UnionEventHandler {
 public:
  static constexpr int kWindowTag = 8888101;
  // The scene's wait layer while a list is fetched.
  static constexpr int kListWaitTag = 1039;
  // The alliance list comes as one page of this size.
  static constexpr int kListPageSize = 999;

  UnionTab targetTabId = UnionTab::Info;

  void processUnionRequest(UnionTab tab);
  // Without an alliance, every tab shows the alliances to join.
  void selectContent(UnionTab tab, bool noAlliance);
  void closeUnionLayer();
  // Closes the window and opens it on the information tab, with the alliance list asked for anew.
  void reopen();
  void releaserource();
  // Null while the window is closed.
  ui::Widget* findPanel(UnionTab tab) const;
  ui::Widget* gotoinfo() const { return findPanel(UnionTab::Info); }

  // A mail to the alliance and an invitation into it are not offered yet: their buttons only click.
  void toAllianceMail() const;
  void sendAllianceMail() const;
  void sendAllianceInvite() const;

  // What the replies bring.
  void toUnionRank(std::vector<UnionBean> alliances);
  void refreshUnionMembers();
  void refreshAllianceTechView();

 private:
  void reCalculAllinaceByTechProperties();

  int memberLimitBonus_ = 0;  // what technology has added to the limit since the alliance was looked up
};

class UnionEventManager {
 public:
  static UnionEventManager* getInstance();

  UnionEventHandler* getUnionEventHandler() { return &handler_; }

 private:
  UnionEventHandler handler_;
};

inline UnionEventHandler* unionEventHandler() { return UnionEventManager::getInstance()->getUnionEventHandler(); }
