#pragma once

// The numbers that the client, the server and the data files agree on. They travel as plain integers, and a peer may
// send others, so they are constants and not enumerations.

namespace ResourceType {
inline constexpr int kOil = 1;
inline constexpr int kIron = 2;
inline constexpr int kExperience = 3;
inline constexpr int kGlory = 4;
inline constexpr int kDiamond = 5;
// Experience as a requirement: it can be read, but not paid.
inline constexpr int kRequiredExperience = 6;
inline constexpr int kPower = 7;
}  // namespace ResourceType

// A reward below kFirstItem is that ResourceType.
namespace RewardType {
inline constexpr int kFirstItem = 10000;
inline constexpr int kUnitUnlock = 10001;
inline constexpr int kRenameCard = 10002;
inline constexpr int kVipTool = 10003;
inline constexpr int kBuilding = 10004;
inline constexpr int kVipPoints = 10005;
inline constexpr int kDailyCheck = 10006;
inline constexpr int kShield = 10014;
inline constexpr int kAvatar = 10086;
inline constexpr int kFlag = 10087;
}  // namespace RewardType

namespace BuildingTag {
inline constexpr int kTombstone = 10;
inline constexpr int kBarracks = 50;
inline constexpr int kOilRefinery = 51;
inline constexpr int kSteelMill = 52;
inline constexpr int kWall = 53;
inline constexpr int kHeadquarters = 54;
inline constexpr int kAntiTankGun = 55;
inline constexpr int kBunker = 56;
inline constexpr int kLiaisonCentre = 57;
inline constexpr int kDamagedLiaisonCentre = 58;
inline constexpr int kCombinedWall5x1 = 59;
inline constexpr int kCombinedWall1x5 = 60;
inline constexpr int kSuperSteelMill = 61;
inline constexpr int kSuperOilRefinery = 62;
inline constexpr int kRecyclingCentre = 63;
inline constexpr int kVault = 64;
inline constexpr int kJammer = 65;
inline constexpr int kAntiAircraftMount = 66;
inline constexpr int kMine = 67;
inline constexpr int kAmmunitionDepot = 68;
inline constexpr int kGoldBunker = 69;
inline constexpr int kFreezeTower = 70;
inline constexpr int kAggrandizementTower = 71;
inline constexpr int kPineTree = 9000;
inline constexpr int kSmallStone = 9100;
inline constexpr int kMediumStone = 9101;
inline constexpr int kLargeStone = 9102;

constexpr bool isScenery(int tag) { return tag >= kPineTree; }
}  // namespace BuildingTag

// A building record's "sid".
namespace BuildingStateId {
inline constexpr int kUnbuilt = 15;
inline constexpr int kWorking = 17;
inline constexpr int kCancelled = 19;
inline constexpr int kRuin = 21;
inline constexpr int kTombstone = 22;
inline constexpr int kUpgrading = 23;
inline constexpr int kPlacing = 26;
inline constexpr int kAwaitingRepair = 10000;
}  // namespace BuildingStateId

// The bits by which troops choose buildings, and defences choose troops.
namespace TargetKind {
inline constexpr int kDefault = 0x1;
inline constexpr int kResource = 0x2;
inline constexpr int kWall = 0x4;
inline constexpr int kHeadquarters = 0x8;
inline constexpr int kBunker = 0x10;
inline constexpr int kAntiTankGun = 0x20;
inline constexpr int kJammer = 0x40;
inline constexpr int kAntiAircraftMount = 0x80;
inline constexpr int kGoldBunker = 0x100;
inline constexpr int kFreezeTower = 0x200;
inline constexpr int kAggrandizementTower = 0x400;
inline constexpr int kAny = 0x7fffffff;
inline constexpr int kAnyButWalls = kAny & ~kWall;
}  // namespace TargetKind

namespace UnitType {
inline constexpr int kAir = 1;
inline constexpr int kInfantry = 2;
inline constexpr int kLightVehicle = 3;
inline constexpr int kHeavyVehicle = 4;
inline constexpr int kSuperWeapon = 5;
}  // namespace UnitType

// Any other value is an ordinary member too.
namespace UnionRole {
inline constexpr int kLeader = 1;
inline constexpr int kDeputyLeader = 2;
inline constexpr int kStaff = 3;
inline constexpr int kMember = 4;
}  // namespace UnionRole
