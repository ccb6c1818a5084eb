#pragma once

#include "framework/script/Creators.h"
#include "net/wire/JsonNode.h"

// Reads scene scripts into creators. Members that are not known are ignored.
namespace TQJsonUtil {

// Sprites and actions are written in two ways.
enum class Dialect {
  // Script files: a missing member keeps its default, the last kind of action in an object wins, and a sequence is an
  // array.
  Script,
  // Inside unit definitions: a missing member is 0, the kinds of action have a fixed order, and a sequence is an object
  // with at most one of each.
  UnitDefinition,
};

TQActionCreator parseTQActionCreator(JsonNode node, Dialect dialect = Dialect::Script);
TQSpriteCreator parseTQSpriteCreator(JsonNode node, Dialect dialect = Dialect::Script);
// The sprites of a "childs" object.
std::vector<TQSpriteCreator> parseTQNodeCreator(JsonNode node, Dialect dialect = Dialect::Script);
TQLabelTTFCreator parseTQLabelTTFCreator(JsonNode node);
TQLabelBMFontCreator parseTQLabelBMFontCreator(JsonNode node);
TQSpriteButtonCreator parseTQSpriteButtonCreator(JsonNode node);
TalkNodeCreator parseTalkNodeCreator(JsonNode node);
LangauageTextCreator* parseLangauageTextCreator(JsonNode node);

// From a whole text; nothing when it is not JSON.
std::optional<TQSpriteCreator> parseTQSpriteCreator(std::string_view text, Dialect dialect = Dialect::Script);
std::optional<DiaLayerInfoBean> parseDiaLayerInfoBean(std::string_view text);

}  // namespace TQJsonUtil
