#pragma once

#include <string>
#include <vector>

// The records of the alliance war. Members are named after their keys.

struct RoomBean {
  int roomId = 0;
  std::string roomname;
  int dcount = 10;  // defenders
  int ccount = 0;   // challengers
  int dtag = 0;
  int dtype = 0;
  int time = 300;
  int lookaccout = 0;  // spectators
};

// One seat of a room.
struct RoomRole {
  int userId = -1;
  int roomId = -1;
  int position = -1;
  std::string avatar;
  std::string userName;
};

struct RoomResultBean {
  int userId = -1;
  std::string userName;
  int rank = 0;
  int result = 0;
  int award = 0;
  int otheraward = 0;
  std::string sq;
};

struct RankInfo {
  int userId = 0;
  std::string userName;
  int score = 0;
  int rank = 0;
  int award = 0;
  int otheraward = 0;
};

// A unit type that a player may choose for the war.
struct UfCreator {
  int creatorId = 22;
  std::string creatorName;
  std::string showText;
  int att = 0;
  int def = 0;
  int hp = 0;
  int attSpeed = 0;
  int distance = 0;
  int moveSpeed = 0;
  int heduge = 0;
  int doubskill = 0;
  int type = 0;
  int enemyId = 0;

  // What a log needs to tell two types apart; it also logs it.
  std::string toString() const;
};

// Where one unit stands at one moment of the stream.
struct RolerMoveBean {
  int rId = 0;   // the unit
  int fid = -1;  // its owner
  double x = 0;
  double y = 0;
  int hp = 1;
  int mTg = 5;  // its target
  int d = 5;    // its direction
};

struct UnionFightMoves {
  int time = 300;  // seconds left
  std::vector<RolerMoveBean> moves;
};
