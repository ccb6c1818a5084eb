#pragma once

#include "data/records/UnionFightRecords.h"
#include "framework/bus/MyMessageManage.h"
#include "shell/TQBaseScene.h"

class MyUnionFightMap;

// What the player has chosen so far; -1 until then.
struct UnionFightInfo {
  int roomId = -1;
  int position = -1;
  int creatorId = -1;
  std::vector<UfCreator> choices;
};

// What a button of the war does. The numbers are those that the server's designers use.
enum class WarAction {
  Close = 801,
  Forward,
  Retreat,
  Hold,
  Skill,
  Reconnect,
  Leave,
  Reborn = 809,
  Ranking = 900,
  RoomList,
  Seats,
  TakeSeat,
  Watch,
  Start,
  EndRoom,
  DrawFree = 908,
  DrawPaid,
  ConfirmChoice,
};

// The war's map with its buttons. Its views (WarViews.h) open over it.
class UnionFightScene : public TQBaseScene {
 public:
  static constexpr int kViewTag = 2;
  static constexpr int kTipTag = 3;
  static constexpr int kWaitTag = 1039;

  explicit UnionFightScene(int challengeRoomId);
  ~UnionFightScene() override;

  void sendHttpConnect(WarAction action);
  // Asks first.
  void unionFightView(std::string_view question, WarAction action);
  void showWait(std::string_view text);
  MyUnionFightMap& getMap() const;

  void loadResource() override;

  UnionFightInfo info;

 private:
  void addButtons();

  Ref<MyUnionFightMap> map_;
  TriggerRegistration trigger_;
};
