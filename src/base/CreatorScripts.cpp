// The factory's script files.

#include <map>

#include "base/MyGameFactory.h"
#include "data/replies/BuildingReplies.h"
#include "data/replies/ShopReplies.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/script/TQJsonUtil.h"
#include "framework/util/TQUtil.h"
#include "progression/Tutorial.h"

namespace {

// Parsed scripts are kept here by path. Adding to a std::map does not move its other entries, so
// references handed out earlier stay valid.
struct ScriptCache {
  std::map<std::string, BuildingCreator> descriptions;
  std::map<std::string, Ref<LangauageTextCreator>> texts;
};

}  // namespace

namespace MyGameFactory {

const BuildingCreator& createCreatorbyJsonScriptFile(const std::string& path) {
  // try_emplace tells whether the path is new, so a file is read once and the result of that first
  // read is kept.
  const auto [entry, isNew] = singleton<ScriptCache>()->descriptions.try_emplace(path);
  if (isNew) entry->second = MyJsonUtil::parseBuildingCreator(TQUtil::readFile(path));
  return entry->second;
}

// Unlike the overload above, this one reads and parses the file at every call and keeps nothing.
TQCreator* createCreatorbyJsonScriptFile(const std::string& path, int kind) {
  return Tutorial::createSceneCreator(kind, MyJsonUtil::parseBuildingFromJsonNoCompress(TQUtil::readFile(path)));
}

LangauageTextCreator* createTextsByJsonScriptFile(const std::string& path) {
  Ref<LangauageTextCreator>& texts = singleton<ScriptCache>()->texts[path];
  // The entry starts as null, so the file is read at the first request and not again once there
  // are texts.
  if (!texts) texts = TQJsonUtil::parseLangauageTextCreator(JsonDocument(TQUtil::readFile(path)));
  return texts;
}

Node* getBuildingClassDescript(const BuildingCreator& creator) {
  constexpr float kIconSide = 45;
  Node* list = Node::create();
  float y = 0;
  for (const DescInfo& line : creator.descInfo) {
    Sprite* icon = list->add(Sprite::create(line.icon), {0, y});
    // The scale is the mean of what would fit the height and what would fit the width: an icon 90
    // wide and 45 high gets (1 + 0.5) / 2 = 0.75. Without a frame there is no size to divide by.
    if (icon->getFrame()) icon->setScale((kIconSide / icon->getHeight() + kIconSide / icon->getWidth()) / 2);
    list->addAnchored(Label::create(line.label, 38, DialogColor::kGold), Anchor::Left, {30, y});
    y += 55;
  }
  // y stands one step past the last row, so three rows give a height of 165 and an empty list
  // gives 0.
  list->setContentSize({0, y});
  return list;
}

}  // namespace MyGameFactory
