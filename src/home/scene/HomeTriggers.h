#pragma once

#include "framework/bus/MyBaseTrigger.h"
#include "home/ReplyRoutes.h"

// Hands the messages of the bus to a table of routes, for as long as its scene lives.
class HomeTrigger : public MyBaseTrigger {
 public:
  bool excuteMsg(MyBaseMessage* message) override;

 protected:
  explicit HomeTrigger(StartScene* scene);

  Weak<StartScene> scene_;
  ReplyRoutes routes_;
};

// The routes of every feature but the shop, and those that keep the scene in step with the server.
class UnionTrigger : public HomeTrigger {
 public:
  static UnionTrigger* create(StartScene* scene) { return make<UnionTrigger>(scene); }
  explicit UnionTrigger(StartScene* scene);

  bool excuteMsg(MyBaseMessage* message) override;

 private:
  void addSessionRoutes();

  // From then on the scene only waits for the player to reload it.
  bool expiryShown_ = false;
};

// The shop's routes, and the campaign's entry count.
class StoreTrigger : public HomeTrigger {
 public:
  static StoreTrigger* create(StartScene* scene) { return make<StoreTrigger>(scene); }
  explicit StoreTrigger(StartScene* scene);
};
