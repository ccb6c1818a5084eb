#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/GlyphLabels.h"

class Sprite;

// Creators are what TQJsonUtil makes of a scene script: descriptions that build a fresh node or action whenever they
// are asked. The comments give each member's key in the script.

// Builds a fresh action. Empty when the script describes none.
using TQActionCreator = std::function<Action*()>;

// The base of the creators that the object factory keeps by script file.
class TQCreator : public Object {
 public:
  virtual Object* creatObj() = 0;
  virtual void doFill(Object* /*object*/) {}
};

// A flat table of texts.
class LangauageTextCreator : public TQCreator {
 public:
  static LangauageTextCreator* create() { return make<LangauageTextCreator>(); }

  Object* creatObj() override { return nullptr; }
  void setString(const std::string& key, const std::string& text) { texts[key] = text; }

  std::map<std::string, std::string> texts;
};

// The place and look that every scripted node has.
struct TQNodeCreator {
  void applyTo(Node& node) const;

  Point position;                 // "x", "y"
  int relativeType = 0;           // "relativeType": x counts from the window's left (0), centre (1) or right (2)
  Point scale{1, 1};              // "scaleX", "scaleY"
  Point anchor = Anchor::Center;  // "anchorX", "anchorY"
  Color color;                    // "r", "g", "b"
  uint8_t opacity = 255;          // "a"
  int zOrder = 0;                 // "zOrder"
};

struct TQSpriteCreator : TQNodeCreator {
  // Null when the frame is not loaded.
  Sprite* getNode() const;

  std::string frameName;                  // "frameName"
  bool flipX = false;                     // "isFlipX"
  TQActionCreator action;                 // "action"
  std::vector<TQSpriteCreator> children;  // "childs"
};

// What the two kinds of label share. Neither is built without content, or with an unknown relative width type.
struct TQTextCreator : TQNodeCreator {
  std::optional<std::string> content;  // "content"
  int size = 25;                       // "size"
  int relativeWidthType = 0;           // "relativeDWidthType": adds none (0), half (1) or all (2) of the window's width
  Align align = Align::Left;           // "textAlignment"
};

struct TQLabelTTFCreator : TQTextCreator {
  Label* getNode() const;

  Size box;                                          // "dimensionsWidth", "dimensionsHeight"
  VerticalAlign verticalAlign = VerticalAlign::Top;  // "verticalAlignment"
};

struct TQLabelBMFontCreator : TQTextCreator {
  BitmapLabel* getLabel() const;

  std::string fntFileName = "basicfont.fnt";  // "fntFileName", under "fonts/"
  float width = -1;                           // "width": the text wraps at width / size columns
};

// MyUtil::createScriptButton builds its node, as a tap can lead anywhere in the game.
struct TQSpriteButtonCreator {
  std::string frameStr;    // "frameStr"
  std::string framePStr;   // "framepStr": pressed
  Size size;               // "width", "height"
  Point position;          // "x", "y"
  int zOrder = 0;          // "zOrder"
  int selectorTag = -1;    // "selectorTag": what a tap does
  std::string varString;   // "varString": with what
  bool isOrderId = false;  // "isOrderId"
};

// One page of a story dialog.
struct TalkNodeCreator {
  std::optional<TQLabelTTFCreator> name;        // "name"
  std::optional<TQLabelBMFontCreator> content;  // "content"
  float typeWriterInterval = 0.05F;             // "typeWriterEffectRate"
  std::vector<TQSpriteCreator> icons;           // "icons"
};

struct DiaLayerInfoBean {
  int priority = -500;                       // "creatorPriority"
  std::string pvrName;                       // "pvrName": a sheet under "ui/"
  std::string nextNodeSfx;                   // "nextNodeSfx": a sound under "sounds/"
  std::vector<TQSpriteCreator> initSprites;  // "initSprites"
  std::vector<TalkNodeCreator> talkNodes;    // "talkNodes"
};
