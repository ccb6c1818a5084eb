#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "framework/bus/MyMessageManage.h"
#include "shell/TQBaseScene.h"

struct TransitionTarget;

// Where a transition leads, and the payload that it takes. The server may order any of them by number.
namespace SceneCode {
enum : int {
  Home = 1000,             // with any payload, the unit cards are fetched too
  Attack = 1001,           // a user id
  NewbieBattle = 1003,     // a script's path
  NewbieMovie = 1004,      // a script's path
  SupplyRaid = 1005,       //
  TargetSelection = 1006,  //
  NewbieReady = 1007,      //
  Login = 1010,            // a notice, if any
  Defend = 1011,           // the defence level
  AttackSearched = 1012,   // a user id
  CampaignList = 1014,     //
  ViewPlayer = 1015,       // a user id
  Manoeuvre = 1016,        //
  AttackUncounted = 1017,  // a user id
  UnionChallenge = 1022,   //
  HideWar = 1028,          // a user id
  HideWarList = 1029,      //
  LoginThenExit = 1030,    // a notice, whose button ends the game
};
}  // namespace SceneCode

// The black screen between two main scenes. It releases the old scene's sheets, asks the server for what the target
// needs, loads the target's sheets and builds it from the reply. The targets are rows of shell/transition/Targets.cpp.
class TransitonScene : public TQBaseScene {
 public:
  using Payload = std::variant<std::monostate, int, std::string>;

  static constexpr float kFadeSeconds = 0.2F;

  // With an unknown code it waits for ever.
  static TransitonScene* create(int code, Payload payload = {});
  // Fades from the running scene to a new transition.
  static void switchTo(int code, Payload payload = {});

  TransitonScene(int code, Payload payload);
  ~TransitonScene() override;

  int getCode() const { return code_; }
  // Keeps a reply in the payload's place.
  void setResponse(std::string reply) { payload_ = std::move(reply); }
  // Takes bits of Awaited.
  void markArrived(unsigned replies) { arrived_ |= replies; }
  // Once the connection has been made again: the replies that were on their way are lost, so this asks again.
  // False when it has not asked yet, or has all that it waits for.
  bool requestAgain();
  // The tip of a bad network, for an expired session or a target that does not come: in time, or at all. The target
  // is then no longer built, nor asked for again, and the tip's button, or the back key, leads home; where the home
  // base is the target that did not come, to the login scene. Once the wait has ended so, an expired session adds no
  // second tip.
  void showNetworkTip();
  bool isAbandoned() const { return abandoned_; }
  // The tip's way on.
  void leave();

  void onEnterTransitionFinished() override;

 private:
  void toChangeSceneWait();
  void toChangeScene();
  void loadSheets();
  void isLoadResourceCallback() { sheetsLoaded_ = true; }
  void waitForTarget();
  void showTarget();
  void awaitBacklog();
  void giveUp();
  void endWaiting();

  int code_;
  const TransitionTarget* target_;  // null for an unknown code
  Payload payload_;
  std::optional<Payload> requested_;  // what the requests were sent with
  unsigned arrived_ = 0;
  bool sheetsLoaded_ = false;
  bool abandoned_ = false;
  bool gaveUp_ = false;   // the wait ended on the tip: out of time, or with nothing to build
  uint64_t backlog_ = 0;  // the last message that the bus held when the scene entered
  Ref<Node> tip_;
  TriggerRegistration trigger_;
};
