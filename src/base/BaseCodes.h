#pragma once

#include "framework/util/Sounds.h"

// The numbers and names that the buildings share with their scenes.

// What moves a building's state machine. An action button's tag is its input.
namespace BuildingInput {
inline constexpr int kBuild = 9002;
inline constexpr int kCancel = 9003;
inline constexpr int kCollect = 9005;
inline constexpr int kInfo = 9006;
inline constexpr int kUpgrade = 9007;
inline constexpr int kConscription = 9008;
inline constexpr int kRepair = 9009;
inline constexpr int kConfirm = 9011;
inline constexpr int kDestroyed = 9012;
inline constexpr int kCombine = 9013;
inline constexpr int kSplit = 9014;
inline constexpr int kReinforce = 9015;
inline constexpr int kUnion = 9016;
inline constexpr int kGarrison = 9018;
}  // namespace BuildingInput

namespace BuildingNode {
// On a building.
inline constexpr int kName = 1;
inline constexpr int kLevel = 2;
inline constexpr int kBattlePicture = 10;
inline constexpr int kButtonRow = 500;
inline constexpr int kTrainingDone = 1001;
inline constexpr int kCollectTip = 1500;
inline constexpr int kRangeRing = 2000;
inline constexpr int kBuffIcon = 9999;
// On a state's picture.
inline constexpr int kGuideArrow = 3;
inline constexpr int kAimMarker = 4;
inline constexpr int kFlag = 69;
inline constexpr int kEffect = 222;
inline constexpr int kTrainingGlow = 1000;
inline constexpr int kCountdown = 3600;
// On the scene.
inline constexpr int kActionBar = 99999;
inline constexpr int kReinforceRequest = 8888100;
}  // namespace BuildingNode

namespace Sound {
inline constexpr char kError[] = "sounds/sfx_error.wav";
inline constexpr char kPickUp[] = "sounds/sfx_pickup.wav";
inline constexpr char kMoveBuilding[] = "sounds/sfx_movebuilding.wav";
inline constexpr char kPlace[] = "sounds/sfx_place.wav";
inline constexpr char kBuild[] = "sounds/sfx_toBuild.mp3";
inline constexpr char kUpgrade[] = "sounds/sfx_updateBuilding.mp3";
inline constexpr char kCollect[] = "sounds/sfx_collect.mp3";
}  // namespace Sound
