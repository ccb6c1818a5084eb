#pragma once

#include <string_view>
#include <vector>

#include "data/records/SessionRecords.h"
#include "framework/bus/MyMessageManage.h"
#include "shell/TQBaseScene.h"

class MenuItem;
class OwnAccount;

// The title scene: it shows the chosen server, offers the others and starts the login, which its LoginTrigger
// finishes. This is the plain form, shown when a base could not be read; players normally see ThirdServerScene.
class ServerScene : public TQBaseScene, public KeyListener {
 public:
  static constexpr char kMaintenanceTip[] = "服务器正在维护,详\n情请关注官方网站公告";
  // As long as a scene change waits for its target.
  static constexpr float kLoginPatienceSeconds = 20;

  static ServerScene* create();
  // Drops all that the client knows of the account last logged in.
  static void forgetAccount();

  ~ServerScene() override;

  // Null when the host lists no server.
  const SeverInfoBean* getCurrentServer() const { return current_; }
  // Whether an account other than this device's has been used on the current server.
  bool isServerKnown() const;
  OwnAccount& getOwnAccount();

  // An empty layer in place of the list that is open, if any.
  Layer* openList(int z);
  void closeList(MenuItem* button, Action* move);

  void showTip(std::string_view text, int z = 10);
  // A tip that cannot be dismissed.
  void showFinalTip(std::string_view text, Callback onConfirm, int z = 10);
  // Lifts the wait layer, and says why. The wait for the server ends with it.
  void stopWaiting(std::string_view tip = {}, int z = 10);
  // Stops the waiting with a tip when it gives false.
  bool checkServerIsOpen(std::string_view maintenanceTip = kMaintenanceTip);
  // Connects to the current server off the main thread and then calls `onConnected`, or stops the waiting with a
  // tip. From here the server has kLoginPatienceSeconds to answer the login, after which the tip of a bad network
  // leads back to a new login scene.
  void connect(Callback onConnected);
  // The server has kLoginPatienceSeconds from now to answer what the login has sent, as it has after `connect`.
  void awaitAnswer();

  void displayInvite(std::string_view text);
  void toStartScene();

  virtual void exitGame() { exitGameByForced(); }
  void exitGameByForced();
  virtual void keyBackClicked();

  void loadResource() override;
  void releaseResource() override;
  void onEnter() override;
  void onEnterTransitionFinished() override;
  void onExit() override;
  void onBackKey() override;

 protected:
  // For `create`, once the object is whole.
  void myInit();
  virtual void addTitle();
  // The current server with its buttons.
  virtual Node* createServerPanel();
  virtual void toServerList();
  virtual void toLogin();
  virtual void fastEnterGameWait() { toLogin(); }

  const std::vector<SeverInfoBean>& getServers() const { return servers_; }
  // Makes it the current server, now and at the next start.
  void chooseServer(const SeverInfoBean& server);

 private:
  void initServerInfo(const SeverInfoBean& server);
  void giveUpLogin();
  void backToLogin();

  std::vector<SeverInfoBean> servers_;
  const SeverInfoBean* current_ = nullptr;
  Weak<Layer> list_;
  Ref<OwnAccount> ownAccount_;
  bool gaveUp_ = false;
  TriggerRegistration trigger_;
};
