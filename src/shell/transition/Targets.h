#pragma once

#include "shell/TransitonScene.h"
#include "shell/transition/SheetGroups.h"

// The replies that a transition can wait for, as bits.
namespace Awaited {
enum : unsigned {
  Nothing = 0,
  Alliance = 1 << 0,
  HomeBase = 1 << 1,
  OpponentBase = 1 << 2,
  TargetList = 1 << 3,  // of players or of either campaign
  ViewedBase = 1 << 4,
  Practice = 1 << 5,
  Defence = 1 << 6,
  Raid = 1 << 7,
};
}  // namespace Awaited

// How a transition reaches one scene.
struct TransitionTarget {
  // The scene to show; with none, the transition stays on its wait screen.
  struct Arrival {
    Arrival(Scene* built = nullptr, bool underFade = true) : scene(built), fades(underFade) {}

    Scene* scene;
    bool fades;
  };

  static const TransitionTarget* find(int code);

  int code;
  // Sends the requests, and uses the payload up. Without it, the payload's text goes to `build`.
  void (*request)(const TransitonScene::Payload& payload);
  // Without them nothing is waited for.
  const SheetGroup* sheets;
  unsigned awaited;
  Arrival (*build)(const std::string& reply);
};
