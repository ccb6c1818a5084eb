#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rules/Codes.h"
#include "data/rules/Growth.h"

// Every troop type is data that the server defines. The comments give each member's key in the definition format.

inline constexpr int kDirectionCount = 8;
// The suffix of frame names and keys, by direction index.
inline constexpr std::array<const char*, kDirectionCount> kDirectionSuffixes = {"ld", "d", "rd", "r",
                                                                                "ru", "u", "lu", "l"};

// A sprite shown on a troop: an animation of its own, or one that keeps step with the troop's frames.
struct EffectDefinition {
  std::string framePrefix;     // "as"
  float frameDelay = 0.1F;     // "ar"
  int startFrame = 0;          // "sfc"; negative: the single frame named by the prefix
  bool loops = false;          // "il"
  bool pingPong = false;       // "ir"
  bool goneWhenDone = true;    // "id"
  float x = 0;                 // "x"
  float y = 0;                 // "y"
  float scaleX = 1;            // "sx"
  float scaleY = 1;            // "sy"
  float anchorX = 0.5F;        // "ax"
  float anchorY = 0.5F;        // "ay"
  std::uint8_t opacity = 255;  // "a"
  std::uint8_t red = 255;      // "r"
  std::uint8_t green = 255;    // "g"
  std::uint8_t blue = 255;     // "b"
  int zOrder = 0;              // "zo"
  float rotation = 0;          // "ra"
};

using EffectsByDirection = std::array<std::vector<EffectDefinition>, kDirectionCount>;

// A troop's frame animation for each direction.
struct AnimationDefinition {
  enum class Kind {
    Simple,       // "sp"
    WithEffects,  // "fxp"
  };

  Kind kind = Kind::Simple;
  std::string framePrefix;     // "sfn", or "as" with effects
  float frameDelay = 0.5F;     // "ar"
  bool pingPong = false;       // "ir"
  bool directional = true;     // "id"; always with effects
  EffectsByDirection effects;  // "fxld" ... "fxl"
};

// How a troop finds its target.
struct RadarDefinition {
  enum class Kind {
    Simple,  // "srd"
    Curved,  // "crd"
  };

  Kind kind = Kind::Simple;
  StepGrowth range;                           // "br", "urc"; in tiles
  int targetMask = TargetKind::kAnyButWalls;  // "tc": what it walks to
  int engageMask = TargetKind::kAny;          // "ec": what it shoots at when in range
  int curvedUnlockLevel = -1;                 // "ul"
  int curvedMask = 0x7ffffff8;                // "cc": what a curved shot prefers
};

struct BulletDefinition {
  enum class Kind {
    Instant,   // "abi"
    Animated,  // "aba"
  };

  Kind kind = Kind::Instant;
  RateGrowth damage;            // "od", "bd", "udr"
  float time = 0;               // "at": impact delay or flight time
  std::string explosionSound;   // "sfxbs"
  int soundWeight = 0;          // "sfxid"
  std::string explosionPrefix;  // "spbs"
  float splashRadius = 0;       // "sr"; 0: a single target
  float scale = 1;              // "sl"
  bool splashAtTarget = true;   // "iat"; otherwise at the aim point

  // Animated bullets only.
  std::string frameName;     // "sf"
  bool directional = false;  // "id"
  std::string shotSound;     // "ss"
  float easeRate = 3;        // "er"
  float launchX = 0;         // "px"
  float launchY = 0;         // "py"
  int zOrder = 999999;       // "zo"
};

// One state of a troop's behaviour. Members that the kind does not use keep their defaults.
struct BehaviourDefinition {
  enum class Kind {
    MoveToAttack,         // "mta"
    Attack,               // "as"
    RobotMoveToAttack,    // "rmta"
    FxListMoveToAttack,   // "fxmta"
    MoveingAttack,        // "ma"
    MoveAndJumpToAttack,  // "mja"
    Dive,                 // "dc"
    Landing,              // "lt"
  };

  Kind kind = Kind::MoveToAttack;
  StepGrowth speed;                        // "bs", "usc"; in tiles per second
  std::optional<RadarDefinition> radar;    // "rd"
  std::optional<BulletDefinition> bullet;  // "bt"; never for the walking kinds

  float hopTime = 0.1F;                             // "rmta": "ar"
  EffectsByDirection walkEffects;                   // "fxmta": "afxld" ... "afxl"
  std::shared_ptr<const BehaviourDefinition> walk;  // "ma": "ms"

  float jumpDistance = 5;                            // "mja": "jr"; in tiles
  float jumpHeight = 100;                            // "mja": "h"; in points
  std::optional<AnimationDefinition> jumpAnimation;  // "mja": "jp"
  std::string shadowScript;                          // "mja": "sd"; a scene script's sprite object, as JSON text

  StepGrowth bombLoad;                 // "dc": "dc", "udc"
  StepGrowth landingError;             // "lt": "ber", "uer"; in tiles
  StepGrowth descentTime = {1.5F, 0};  // "lt": "bdt", "udt"
  StepGrowth dropTime = {1, 0};        // "lt": "blt", "ult"
};

struct DeployButtonDefinition {
  enum class Kind {
    Standard,
    Slide,  // "sd"
    Shot,   // "shd"
  };

  Kind kind = Kind::Standard;
  StepGrowth slideRange;  // "br", "urc"; in tiles
};

struct UnitDefinition {
  int cardId = -1;             // "cid"
  std::string name;            // "nm"
  std::string spriteFileName;  // "sfn"
  std::string introduction;    // "desc"
  int type = -1;               // "md": a UnitType
  int rarity = 1;              // "r": stars on the card
  int stairs = 1;              // "stairs": the name's colour, 1 white, 2 yellow, 3 red
  int armyGroup = 1;           // "ft": the army panel's tab
  bool listed = false;         // "cu": shown in the army panel

  RateGrowth life = {0, 1, 0};         // "oh", "bh", "uhr"
  RateGrowth oilCost;                  // "oc", "bc", "ucr": per deployment
  StepGrowth costCool = {1, 0};        // "ct", "uctc": its share of the 100-point deploy gauge
  StepGrowth attackInterval = {1, 0};  // "ai", "uai"; in seconds
  int hitByMask = TargetKind::kAny;    // "bac": the defences that can hit it

  int campSpace = 0;          // "cc"
  int trainingSeconds = 1;    // "pt"
  int manoMaxCount = 100;     // "manoMaxCount": the most in a practice battle
  int reinforceCapacity = 1;  // "reinforceCapacity": its space in a reinforcement

  int unlockCostType = ResourceType::kGlory;                      // "ucrt"
  float unlockCost = 10;                                          // "ucc"
  int unlockRequirementType = ResourceType::kRequiredExperience;  // "unrt"
  float unlockRequirement = 0;                                    // "unc"

  float anchorX = 0.5F;       // "ax"
  float anchorY = 0.5F;       // "ay"
  float previewWidth = 125;   // "aw"
  float previewHeight = 125;  // "ah"
  float shakeDuration = 0;    // "skd"; 0: it does not shake
  float shakeRangeX = 0.1F;   // "skrx"
  float shakeRangeY = 0.1F;   // "skry"

  std::string deploySound;                           // "sdn"; under sounds/
  std::vector<std::string> textures;                 // "textureArray"; sheets under soldiers/
  std::vector<EffectDefinition> effects;             // "fxs"
  std::optional<AnimationDefinition> moveAnimation;  // "mp"
  std::optional<AnimationDefinition> fireAnimation;  // "fp"
  std::optional<AnimationDefinition> dieAnimation;   // "dp"
  DeployButtonDefinition deployButton;               // "db"
  std::vector<BehaviourDefinition> behaviours;       // "stateArray"; a troop starts in the first

  int getMaxLevel() const { return 5 * rarity; }
  float getLife(int level) const { return life.at(level); }
  float getCostCool(int level) const { return costCool.at(level); }
  // Of the first bullet that does any; 0 for an unarmed type.
  float getDamage(int level) const;
  std::string getPortraitFrameName() const { return spriteFileName + "bp.png"; }
};

namespace MyUtil {

std::string getTargetTypeInfo(int unitType);
// Names the kinds in a radar's target mask.
std::string getTargerSkillDesc(int targetMask);

}  // namespace MyUtil
