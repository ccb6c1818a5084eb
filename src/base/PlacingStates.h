#pragma once

#include "base/MyState.h"

// How a new building comes to stand: it is dragged over free ground and confirmed, then built from its scaffold.

// Placing a building that the player has been given.
class ReadyToBuildFromStorage : public NormalState {
 public:
  ReadyToBuildFromStorage(Sprite* preview, int rewardId);

  // How many entries the reward list held, this one included.
  void setRewardCount(int count) { rewardCount_ = count; }

  virtual void toBuildCallback();
  void cancelCallBack();

  void showAllTransition() override;
  void doEnd() override { removeButtonRow(); }

 protected:
  // With the error sound.
  bool isBlocked() const;
  // Makes it a building of the base, with an id of its own.
  void found();
  void leavePlacing();

 private:
  int rewardId_;
  int rewardCount_ = 0;
};

// Placing a purchase. Confirming it offers the next copy, so that rows are quickly laid.
class ReadyToBuild : public ReadyToBuildFromStorage {
 public:
  // A maximum of 0 or less is none.
  ReadyToBuild(Sprite* preview, int maxCount);

  // The price. It starts as the catalogue's.
  void setResourceTag(int resourceType) { resourceTag_ = resourceType; }
  int getResourceTag() const { return resourceTag_; }
  void setSummaryCount(int price) { summaryCount_ = price; }
  int getSummaryCount() const { return summaryCount_; }

  void toBuildCallback() override;

 private:
  void offerNextCopy();

  int maxCount_;
  int resourceTag_ = 0;
  int summaryCount_ = 0;
};

// The scaffold, which waits for its build button.
class UnfinishedState : public MyState {
 public:
  UnfinishedState();

  void changeIdCallBack();

  void init(MyBuilding* building) override;
  void doStart() override;
  void doEnd() override;

 private:
  std::string getTitle() const override;
};
