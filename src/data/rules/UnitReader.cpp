/*
 * Builds a UnitDefinition from the JSON that describes a troop type. parseUnitDefinition fills one
 * unit in four passes, and the last of them hands each state to parseUnitStateCreator, which calls
 * the radar and bullet parsers as the state's kind requires. Where a part comes in several kinds,
 * the name of its JSON member selects the kind, and an unknown name yields no part or is skipped.
 * Short keys are reused with other meanings at other levels, so a key must be read from the right
 * object.
 */
#include "data/rules/UnitReader.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace MyJsonUtil {
namespace {

using Behaviour = BehaviourDefinition::Kind;

// Ties a state's member name to its kind and says which of the shared parts (speed, radar, bullet)
// are read for it. What belongs to a single kind is read in readKindMembers.
struct BehaviourFormat {
  std::string_view name;
  Behaviour kind;
  bool hasSpeed;
  bool hasRadar;
  bool hasBullet;
};

// A state whose name has no row here is dropped, so a new kind needs a row as well as a case in
// readKindMembers.
constexpr auto kBehaviourFormats = std::to_array<BehaviourFormat>({
    {"mta", Behaviour::MoveToAttack, true, true, false},
    {"as", Behaviour::Attack, false, true, true},
    {"rmta", Behaviour::RobotMoveToAttack, true, true, false},
    {"fxmta", Behaviour::FxListMoveToAttack, true, true, false},
    {"ma", Behaviour::MoveingAttack, false, true, true},
    {"mja", Behaviour::MoveAndJumpToAttack, true, true, false},
    {"dc", Behaviour::Dive, true, false, true},
    {"lt", Behaviour::Landing, false, false, true},
});

void readGrowth(JsonNode object, std::string_view base, std::string_view step, StepGrowth& growth) {
  object.read(base, growth.base);
  object.read(step, growth.step);
}

void readGrowth(JsonNode object, std::string_view base, std::string_view step, std::string_view rate,
                RateGrowth& growth) {
  object.read(base, growth.base);
  object.read(step, growth.step);
  object.read(rate, growth.rate);
}

// A missing member leaves the channel as it was. Clamping comes before the narrowing to a byte,
// which would otherwise wrap: 300 becomes 255 and not 44.
void readChannel(JsonNode object, std::string_view name, std::uint8_t& channel) {
  if (const JsonNode member = object[name]) channel = static_cast<std::uint8_t>(std::clamp(member.asInt(), 0, 255));
}

// Adds to what the list already holds, which lets readLists call it again for a repeated key.
void appendEffects(JsonNode array, std::vector<EffectDefinition>& effects) {
  for (const JsonNode effect : array) effects.push_back(parseEffect(effect));
}

// The key is the prefix plus the direction's suffix: "fx" gives "fxld" for index 0, and "afx"
// gives "afxld". The order of kDirectionSuffixes therefore fixes which slot each list lands in.
EffectsByDirection parseEffectsByDirection(JsonNode object, const std::string& keyPrefix) {
  EffectsByDirection effects;
  for (std::size_t direction = 0; direction < effects.size(); ++direction) {
    appendEffects(object[keyPrefix + kDirectionSuffixes[direction]], effects[direction]);
  }
  return effects;
}

// Reads what only this kind has. The kind must be set before the call, since it alone selects the
// keys.
void readKindMembers(JsonNode object, BehaviourDefinition& behaviour) {
  switch (behaviour.kind) {
    case Behaviour::MoveToAttack:
    case Behaviour::Attack: break;
    case Behaviour::RobotMoveToAttack: object.read("ar", behaviour.hopTime); break;
    case Behaviour::FxListMoveToAttack: behaviour.walkEffects = parseEffectsByDirection(object, "afx"); break;
    case Behaviour::MoveingAttack:
      // The walk is itself a state, read by the same function that led here, and only the first
      // member of "ms" counts. An unknown name leaves the walk null. The shared pointer lets a
      // BehaviourDefinition refer to another of its own type, and copies of the behaviour share
      // one constant walk.
      if (auto walk = parseUnitStateCreator(object["ms"].at(0))) {
        behaviour.walk = std::make_shared<const BehaviourDefinition>(std::move(*walk));
      }
      break;
    case Behaviour::MoveAndJumpToAttack:
      object.read("jr", behaviour.jumpDistance);
      object.read("h", behaviour.jumpHeight);
      behaviour.jumpAnimation = parseAniamtePlayer(object["jp"]);
      // Kept as JSON text and not interpreted here.
      behaviour.shadowScript = object["sd"].toJson();
      break;
    // Here "dc" is the base of the bomb load, a member inside the state that is itself named "dc".
    case Behaviour::Dive: readGrowth(object, "dc", "udc", behaviour.bombLoad); break;
    case Behaviour::Landing:
      readGrowth(object, "ber", "uer", behaviour.landingError);
      readGrowth(object, "bdt", "udt", behaviour.descentTime);
      readGrowth(object, "blt", "ult", behaviour.dropTime);
      break;
  }
}

// Reads the plain values of the card. The rarity also sets the highest level, through getMaxLevel:
// rarity 4 allows level 20.
void readCard(JsonNode object, UnitDefinition& unit) {
  object.read("cid", unit.cardId);
  object.read("nm", unit.name);
  object.read("sfn", unit.spriteFileName);
  object.read("desc", unit.introduction);
  object.read("md", unit.type);
  object.read("r", unit.rarity);
  object.read("stairs", unit.stairs);
  object.read("ft", unit.armyGroup);
  object.read("cu", unit.listed);
  object.read("cc", unit.campSpace);
  object.read("pt", unit.trainingSeconds);
  object.read("manoMaxCount", unit.manoMaxCount);
  object.read("reinforceCapacity", unit.reinforceCapacity);
  object.read("ucrt", unit.unlockCostType);
  object.read("ucc", unit.unlockCost);
  object.read("unrt", unit.unlockRequirementType);
  object.read("unc", unit.unlockRequirement);
}

void readStrength(JsonNode object, UnitDefinition& unit) {
  readGrowth(object, "oh", "bh", "uhr", unit.life);
  readGrowth(object, "oc", "bc", "ucr", unit.oilCost);
  // Base and step are cut to whole numbers once they have been read, so 12.7 becomes 12; the rate
  // keeps its fraction.
  unit.oilCost.base = std::trunc(unit.oilCost.base);
  unit.oilCost.step = std::trunc(unit.oilCost.step);
  readGrowth(object, "ct", "uctc", unit.costCool);
  readGrowth(object, "ai", "uai", unit.attackInterval);
  object.read("bac", unit.hitByMask);
}

void readLook(JsonNode object, UnitDefinition& unit) {
  object.read("ax", unit.anchorX);
  object.read("ay", unit.anchorY);
  object.read("aw", unit.previewWidth);
  object.read("ah", unit.previewHeight);
  object.read("skd", unit.shakeDuration);
  object.read("skrx", unit.shakeRangeX);
  object.read("skry", unit.shakeRangeY);
  object.read("sdn", unit.deploySound);
  // Each animation stays empty when its holder has no entry of a known kind, while the deploy
  // button below falls back to the standard one.
  unit.moveAnimation = parseAniamtePlayer(object["mp"]);
  unit.fireAnimation = parseAniamtePlayer(object["fp"]);
  unit.dieAnimation = parseAniamtePlayer(object["dp"]);
  unit.deployButton = parseBaseDeployButton(object["db"]);
}

// A list's key may be given more than once, and adds to the list each time.
void readLists(JsonNode object, UnitDefinition& unit) {
  // Goes through the members one by one, because a lookup by name yields a single node and could
  // not gather a repeated key.
  for (const JsonNode member : object) {
    if (member.name() == "fxs") {
      appendEffects(member, unit.effects);
    } else if (member.name() == "textureArray") {
      for (const JsonNode texture : member) unit.textures.push_back(texture.asString());
    } else if (member.name() == "stateArray") {
      for (const JsonNode state : member) {
        // The order of the states is kept, and a troop starts in the first. A state of unknown
        // kind leaves no gap: if the first is unknown, the second takes its place as the start.
        if (auto behaviour = parseUnitStateCreator(state)) unit.behaviours.push_back(std::move(*behaviour));
      }
    }
  }
}

}  // namespace

// The four passes write separate members of the unit, so none depends on what another has read.
UnitDefinition parseUnitDefinition(JsonNode object) {
  UnitDefinition unit;
  readCard(object, unit);
  readStrength(object, unit);
  readLook(object, unit);
  readLists(object, unit);
  return unit;
}

// Takes the state's node itself, not its holder, as the node's name gives the kind. It returns
// nothing for a name without a row in kBehaviourFormats.
std::optional<BehaviourDefinition> parseUnitStateCreator(JsonNode member) {
  const auto format = std::ranges::find(kBehaviourFormats, member.name(), &BehaviourFormat::name);
  if (format == kBehaviourFormats.end()) return std::nullopt;
  BehaviourDefinition behaviour;
  behaviour.kind = format->kind;
  if (format->hasSpeed) readGrowth(member, "bs", "usc", behaviour.speed);
  // The radar and the bullet may still come back empty for a kind that should have one, and the
  // behaviour is kept all the same. Code that uses them has to test them first, as
  // UnitDefinition::getDamage does.
  if (format->hasRadar) behaviour.radar = parseRadar(member["rd"]);
  if (format->hasBullet) behaviour.bullet = parseBullet(member["bt"]);
  readKindMembers(member, behaviour);
  return behaviour;
}

// Only the holder's first member is looked at. A simple radar keeps the default unlock level and
// curved mask, since those keys are read for "crd" alone.
std::optional<RadarDefinition> parseRadar(JsonNode holder) {
  const JsonNode object = holder.at(0);
  RadarDefinition radar;
  if (object.name() == "crd") {
    radar.kind = RadarDefinition::Kind::Curved;
    object.read("ul", radar.curvedUnlockLevel);
    object.read("cc", radar.curvedMask);
  } else if (object.name() != "srd") {
    // Leaves before the shared members are read, so an unknown kind gives no radar instead of one
    // with default values.
    return std::nullopt;
  }
  readGrowth(object, "br", "urc", radar.range);
  object.read("tc", radar.targetMask);
  object.read("ec", radar.engageMask);
  return radar;
}

// Works like parseRadar: the first member's name picks the kind, the animated kind reads its extra
// members, and both kinds then read the shared ones. An instant bullet keeps the defaults of the
// members for animated bullets.
std::optional<BulletDefinition> parseBullet(JsonNode holder) {
  const JsonNode object = holder.at(0);
  BulletDefinition bullet;
  if (object.name() == "aba") {
    bullet.kind = BulletDefinition::Kind::Animated;
    object.read("sf", bullet.frameName);
    object.read("id", bullet.directional);
    object.read("ss", bullet.shotSound);
    object.read("er", bullet.easeRate);
    object.read("px", bullet.launchX);
    object.read("py", bullet.launchY);
    object.read("zo", bullet.zOrder);
  } else if (object.name() != "abi") {
    return std::nullopt;
  }
  readGrowth(object, "od", "bd", "udr", bullet.damage);
  object.read("at", bullet.time);
  object.read("sfxbs", bullet.explosionSound);
  object.read("sfxid", bullet.soundWeight);
  object.read("spbs", bullet.explosionPrefix);
  object.read("sr", bullet.splashRadius);
  object.read("sl", bullet.scale);
  object.read("iat", bullet.splashAtTarget);
  return bullet;
}

// Unlike parseRadar, it goes through all entries, and the last one of a known kind wins. Without
// such an entry the result is empty.
std::optional<AnimationDefinition> parseAniamtePlayer(JsonNode holder) {
  std::optional<AnimationDefinition> last;
  for (const JsonNode object : holder) {
    // Made anew for each entry, so nothing from an earlier one carries over into the one that
    // wins.
    AnimationDefinition animation;
    if (object.name() == "sp") {
      object.read("sfn", animation.framePrefix);
      object.read("id", animation.directional);
    } else if (object.name() == "fxp") {
      // The frame prefix is under "as" here and under "sfn" in the simple kind. "id" is not read,
      // so the animation stays directional.
      animation.kind = AnimationDefinition::Kind::WithEffects;
      object.read("as", animation.framePrefix);
      animation.effects = parseEffectsByDirection(object, "fx");
    } else {
      continue;
    }
    object.read("ar", animation.frameDelay);
    object.read("ir", animation.pingPong);
    last = std::move(animation);
  }
  return last;
}

// Always gives a button: the standard one unless a known entry is found, and the last such entry
// wins.
DeployButtonDefinition parseBaseDeployButton(JsonNode holder) {
  DeployButtonDefinition button;
  for (const JsonNode object : holder) {
    if (object.name() == "sd") {
      button = {DeployButtonDefinition::Kind::Slide, {object["br"].asFloat(), object["urc"].asFloat()}};
    } else if (object.name() == "shd") {
      // Replaces the whole button, so a slide range from an earlier "sd" entry does not survive.
      button = {DeployButtonDefinition::Kind::Shot, {}};
    }
  }
  return button;
}

EffectDefinition parseEffect(JsonNode object) {
  EffectDefinition effect;
  object.read("as", effect.framePrefix);
  object.read("ar", effect.frameDelay);
  object.read("sfc", effect.startFrame);
  object.read("il", effect.loops);
  object.read("ir", effect.pingPong);
  // In an effect "id" says whether it goes when done; in a simple animation or an animated bullet
  // the same key says whether it is directional.
  object.read("id", effect.goneWhenDone);
  object.read("x", effect.x);
  object.read("y", effect.y);
  object.read("sx", effect.scaleX);
  object.read("sy", effect.scaleY);
  object.read("ax", effect.anchorX);
  object.read("ay", effect.anchorY);
  // The four channels are bytes and go through readChannel for its clamping.
  readChannel(object, "a", effect.opacity);
  readChannel(object, "r", effect.red);
  readChannel(object, "g", effect.green);
  readChannel(object, "b", effect.blue);
  object.read("zo", effect.zOrder);
  object.read("ra", effect.rotation);
  return effect;
}

}  // namespace MyJsonUtil
