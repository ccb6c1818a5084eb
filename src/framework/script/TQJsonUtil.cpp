/*
 * Turns JSON into creators: structs and closures that build no node or action until they are
 * called. Members pairs a JSON object with its dialect and so decides what a missing member gives.
 * Actions are found through kActionKinds, whose parsers come back to parseTQActionCreator for
 * nested actions; sprites recurse through "childs" in the same way. An empty TQActionCreator means
 * that no usable action was found, and must be tested before it is called.
 */
#include "framework/script/TQJsonUtil.h"

#include "engine/core/Log.h"
#include "framework/effects/TQActions.h"

namespace TQJsonUtil {
namespace {

// An object's members as one dialect reads them.
struct Members {
  // In a unit definition nothing counts as absent, so the fallback is passed over and the missing
  // node itself is read, as 0. A missing "scaleX" is therefore 1 in a script but 0 in a unit
  // definition, and a missing "a" is 255 or 0.
  bool isAbsent(const char* name) const { return dialect == Dialect::Script && !node[name]; }
  float number(const char* name, float fallback = 0) const { return isAbsent(name) ? fallback : node[name].asFloat(); }
  int integer(const char* name, int fallback = 0) const { return isAbsent(name) ? fallback : node[name].asInt(); }
  // The cast keeps the low 8 bits, so 300 becomes 44.
  uint8_t byte(const char* name, int fallback = 0) const { return static_cast<uint8_t>(integer(name, fallback)); }
  // For the kinds whose duration is read as an integer, delayTime and tintTo; fadeTo and moveTo
  // read theirs as a float.
  float wholeSeconds() const { return static_cast<float>(integer("duration")); }
  Point position() const { return {number("x"), number("y")}; }
  Color color() const { return {byte("r", 255), byte("g", 255), byte("b", 255)}; }

  // Of an enumeration that counts from 0 to 2; any other number gives the first.
  template <class Alignment>
  Alignment alignment(const char* name) const {
    const int value = integer(name);
    return static_cast<Alignment>(value >= 0 && value <= 2 ? value : 0);
  }

  JsonNode node;
  Dialect dialect = Dialect::Script;
};

TQActionCreator parseTQFadeToCreator(Members m) {
  return [seconds = m.number("duration"), target = m.byte("targetOpacity"), origin = m.byte("oriOpacity")] {
    return TQFadeTo::create(seconds, target, origin);
  };
}

TQActionCreator parseTQDelayTimeCreator(Members m) {
  return [seconds = m.wholeSeconds()] { return act::delay(seconds); };
}

TQActionCreator parseTQPlayAudioEffectCreator(Members m) {
  return [name = m.node["effectName"].asString()] { return TQPlayAudioEffectAction::create(name); };
}

TQActionCreator parseTQTintToCreator(Members m) {
  return [seconds = m.wholeSeconds(), color = m.color()] { return act::tintTo(seconds, color); };
}

TQActionCreator parseTQMoveToCreator(Members m) {
  return [seconds = m.number("duration"), position = m.position()] { return act::moveTo(seconds, position); };
}

TQActionCreator parseTQEaseOutToCreator(Members m) {
  // The dialect has to be passed on, or the nested action would be read as a script's.
  TQActionCreator inner = parseTQActionCreator(m.node["action"], m.dialect);
  // Calling an empty std::function throws, so without an inner action there is no easing either.
  if (!inner) return {};
  return [inner = std::move(inner), rate = m.number("rate")] { return act::easeOut(inner(), rate); };
}

// Declared ahead because kActionKinds names it, while its body needs the table through
// actionsInFixedOrder.
TQActionCreator parseTQSequenceCreator(Members m);

struct ActionKind {
  std::string_view name;
  TQActionCreator (*parse)(Members);
};

// In the order that unit definitions try them.
constexpr ActionKind kActionKinds[] = {
    {"fadeTo", parseTQFadeToCreator},     {"delayTime", parseTQDelayTimeCreator},
    {"sequence", parseTQSequenceCreator}, {"playEffect", parseTQPlayAudioEffectCreator},
    {"tintTo", parseTQTintToCreator},     {"moveTo", parseTQMoveToCreator},
    {"easeOut", parseTQEaseOutToCreator},
};

// What each kind present in a unit definition's object gives, in the fixed order.
std::vector<TQActionCreator> actionsInFixedOrder(JsonNode object) {
  std::vector<TQActionCreator> actions;
  // Walks the table and not the object, so the order in which the members are written does not
  // matter: "moveTo" written before "fadeTo" still comes second.
  for (const ActionKind& kind : kActionKinds) {
    const JsonNode value = object[kind.name];
    // A member that is not an object still takes its place, as an empty creator. For a single
    // action that means none at all, even if a later kind is well formed; a sequence just drops
    // it.
    if (value) actions.push_back(value.isObject() ? kind.parse({value, Dialect::UnitDefinition}) : nullptr);
  }
  return actions;
}

TQActionCreator parseTQSequenceCreator(Members m) {
  std::vector<TQActionCreator> steps;
  if (m.dialect == Dialect::UnitDefinition) {
    steps = actionsInFixedOrder(m.node);
  } else {
    // Each element is an object of its own, so a script's sequence can repeat a kind, which a unit
    // definition's cannot.
    for (const JsonNode step : m.node) steps.push_back(parseTQActionCreator(step));
  }
  // Empty steps must go, as the closure below calls each one unchecked.
  std::erase(steps, nullptr);
  // A sequence with no steps left is itself empty, so an enclosing sequence or easeOut drops it
  // too.
  if (steps.empty()) return {};
  return [steps = std::move(steps)] {
    std::vector<Action*> actions;
    actions.reserve(steps.size());
    // Every call builds all steps anew, so two nodes made from one creator never share an action.
    for (const TQActionCreator& step : steps) actions.push_back(step());
    return act::sequence(actions);
  };
}

TQNodeCreator readLook(Members m) {
  return {.position = m.position(),
          .relativeType = m.integer("relativeType"),
          .scale = {m.number("scaleX", 1), m.number("scaleY", 1)},
          .anchor = {m.number("anchorX", 0.5F), m.number("anchorY", 0.5F)},
          .color = m.color(),
          .opacity = m.byte("a", 255),
          .zOrder = m.integer("zOrder")};
}

TQTextCreator readText(Members m) {
  TQTextCreator text{readLook(m)};
  // Stays unset when missing, and the label creators then build nothing; an empty text that is
  // present still counts as content.
  if (const JsonNode content = m.node["content"]) text.content = content.asString();
  text.size = m.integer("size", text.size);
  text.relativeWidthType = m.integer("relativeDWidthType");
  text.align = m.alignment<Align>("textAlignment");
  return text;
}

std::vector<TQSpriteCreator> readSprites(JsonNode list) {
  std::vector<TQSpriteCreator> sprites;
  for (const JsonNode sprite : list) sprites.push_back(parseTQSpriteCreator(sprite));
  return sprites;
}

}  // namespace

TQActionCreator parseTQActionCreator(JsonNode node, Dialect dialect) {
  if (dialect == Dialect::UnitDefinition) {
    const std::vector<TQActionCreator> present = actionsInFixedOrder(node);
    // The first one present decides, even if it is an empty creator.
    return present.empty() ? nullptr : present.front();
  }
  TQActionCreator action;
  for (const JsonNode member : node) {
    for (const ActionKind& kind : kActionKinds) {
      // Each known member overwrites the one before, even with an empty creator: a "moveTo"
      // followed by an empty "sequence" gives no action.
      if (member.name() == kind.name) action = kind.parse({member});
    }
  }
  return action;
}

TQSpriteCreator parseTQSpriteCreator(JsonNode node, Dialect dialect) {
  return {readLook({node, dialect}), node["frameName"].asString(), node["isFlipX"].asFloat() != 0,
          parseTQActionCreator(node["action"], dialect), parseTQNodeCreator(node["childs"], dialect)};
}

std::vector<TQSpriteCreator> parseTQNodeCreator(JsonNode node, Dialect dialect) {
  std::vector<TQSpriteCreator> children;
  // Goes through the members instead of looking one up, because a script's children all share the
  // key "spriteCreator". In a unit definition the key is free, but `node` must be an object and so
  // must each child.
  for (const JsonNode member : node) {
    const bool isChild =
        dialect == Dialect::Script ? member.name() == "spriteCreator" : node.isObject() && member.isObject();
    if (isChild) children.push_back(parseTQSpriteCreator(member, dialect));
  }
  return children;
}

TQLabelTTFCreator parseTQLabelTTFCreator(JsonNode node) {
  const Members m{node};
  return {readText(m),
          {m.number("dimensionsWidth"), m.number("dimensionsHeight")},
          m.alignment<VerticalAlign>("verticalAlignment")};
}

TQLabelBMFontCreator parseTQLabelBMFontCreator(JsonNode node) {
  TQLabelBMFontCreator label{readText({node})};
  node.read("fntFileName", label.fntFileName);
  node.read("width", label.width);
  return label;
}

TQSpriteButtonCreator parseTQSpriteButtonCreator(JsonNode node) {
  const Members m{node};
  return {.frameStr = node["frameStr"].asString(),
          .framePStr = node["framepStr"].asString(),
          .size = {m.integer("width"), m.integer("height")},
          .position = m.position(),
          .zOrder = m.integer("zOrder"),
          .selectorTag = m.integer("selectorTag", -1),
          .varString = node["varString"].asString(),
          .isOrderId = node["isOrderId"].asBool()};
}

TalkNodeCreator parseTalkNodeCreator(JsonNode node) {
  TalkNodeCreator page{.icons = readSprites(node["icons"])};
  // A label that the page does not have stays unset, and TalkNode then builds none.
  if (node["name"]) page.name = parseTQLabelTTFCreator(node["name"]);
  if (node["content"]) page.content = parseTQLabelBMFontCreator(node["content"]);
  node.read("typeWriterEffectRate", page.typeWriterInterval);
  return page;
}

LangauageTextCreator* parseLangauageTextCreator(JsonNode node) {
  LangauageTextCreator* creator = LangauageTextCreator::create();
  // A key that occurs twice keeps the text read last.
  for (const JsonNode member : node) creator->setString(std::string(member.name()), member.asString());
  return creator;
}

std::optional<TQSpriteCreator> parseTQSpriteCreator(std::string_view text, Dialect dialect) {
  // The document lasts only for this call, which is enough: the creators hold the values read from
  // it, not its nodes.
  const JsonDocument script(text);
  if (script) return parseTQSpriteCreator(script, dialect);
  logDebug("parseTQSpriteCreator error");
  return std::nullopt;
}

std::optional<DiaLayerInfoBean> parseDiaLayerInfoBean(std::string_view text) {
  const JsonDocument script(text);
  if (!script) return std::nullopt;
  DiaLayerInfoBean dialog{.pvrName = script["pvrName"].asString(),
                          .nextNodeSfx = script["nextNodeSfx"].asString(),
                          .initSprites = readSprites(script["initSprites"])};
  script.read("creatorPriority", dialog.priority);
  // Kept in the order of the script, as DiaLayer steps through the pages by index.
  for (const JsonNode page : script["talkNodes"]) dialog.talkNodes.push_back(parseTalkNodeCreator(page));
  return dialog;
}

}  // namespace TQJsonUtil
