/*
 * Loads sprite sheets at once or queues them with ResourceUtil, builds animations from cached
 * frames, and clears the caches. The tables of sheet names drive the loading and queueing loops,
 * where each name yields a .plist and a texture file. Frames are found by name in a shared cache,
 * so a sheet must be loaded before initAction can use it, and missing frames shorten an animation
 * instead of failing it. Frames that must outlive releaseAllUnusedResource have to be pinned
 * before it runs.
 */
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Layouts.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/util/TQUtil.h"
#include "shell/resources/ResourceUtil.h"

namespace {

constexpr int kLoadAttempts = 21;
constexpr char kPacked[] = ".pvr.ccz";

constexpr std::pair<const char*, const char*> kEffectSheets[] = {
    {"antitankBoom", ".png"}, {"boom", kPacked},       {"collapse", kPacked},    {"firelight", kPacked},
    {"fireworks", ".png"},    {"gunlight", kPacked},   {"ironFountain", ".png"}, {"microboom1", kPacked},
    {"oilFountain", ".png"},  {"rockethead", kPacked}, {"rockettail", kPacked},
};

constexpr std::pair<const char*, const char*> kBuildingSheets[] = {
    {"buildings", kPacked}, {"antiTankF", ".png"}, {"M45Quadmount", kPacked}, {"baseIcon", kPacked}};

// Each name is used twice, as it stands for the troop and with "bp" added for the portrait, so a
// new entry needs both sheets.
constexpr const char* kTroopSheets[] = {
    "B17GFlyingFortress", "bubing1", "Calliope",  "Guerrilla", "HummingBird", "Infanterie",     "kirovAirShip",
    "M3HalfTrack",        "M40",     "M4Sherman", "M5Stuart",  "nianshou",    "Panther",        "Panzergrenadier",
    "PanzerIV",           "thor",    "tiger",     "tornado",   "V2Rocket",    "Volksgrenadier", "WillysMB",
};

// The texture kind is a suffix: "boom" is queued as boom.plist with boom.pvr.ccz.
void queueSheet(std::string_view directory, const std::string& name, std::string_view textureKind) {
  ResourceUtil::getInstance()->addResourceName(directory, name + ".plist", strf("%s%s", name, textureKind), true);
}

void stopActionsBelow(Node& node) {
  node.stopAllActions();
  // Loops over a copy of the children that holds references, so a change to the child list does
  // not disturb the walk.
  for (const Ref<Node>& child : node.copyChildren()) stopActionsBelow(*child);
}

}  // namespace

Animation TQUtil::initAction(std::string_view name, float frameDelay, bool backAndForth) {
  const std::string base = pictureBaseName(name);
  Animation animation{.delay = frameDelay};
  auto& frames = animation.frames;
  // The number of frames so far is also the next index, so the search ends at the first gap: with
  // 0, 1 and 3 loaded, only 0 and 1 are taken.
  while (SpriteFrame* frame = SpriteFrameCache::getInstance()->find(strf("%s (%d).png", base, frames.size()))) {
    frames.emplace_back(frame);
  }
  // Frames 0 1 2 become 0 1 2 2 1 0, with the last one twice in a row. The starting index is taken
  // before the list grows, and a start of 0 skips the loop.
  for (size_t index = backAndForth ? frames.size() : 0; index-- > 0;) frames.push_back(frames[index]);
  return animation;
}

Action* TQUtil::flipFX(bool toBackSide) {
  constexpr int kTurningFrames = 4;
  Animation animation{.delay = 0.05F};
  const auto append = [&](std::string_view name) {
    if (SpriteFrame* frame = SpriteFrame::named(name)) animation.frames.emplace_back(frame);
  };
  for (int step = 0; step < kTurningFrames; ++step) {
    // Towards the back the frames run 0 to 3, towards the front 3 to 0, and the still picture
    // appended after the loop ends the turn.
    append(strf("armycardflop (%d).png", toBackSide ? step : kTurningFrames - 1 - step));
  }
  append(toBackSide ? "armycardbeimian.png" : "armycardback.png");
  return TQAnimate::create(std::move(animation));
}

bool TQUtil::loadResourceUtilSucc(std::string_view directory, std::string_view sheet, std::string_view texture) {
  const std::string sheetPath = resourcePath(directory, sheet);
  const std::string texturePath = resourcePath(directory, texture);
  auto* frames = SpriteFrameCache::getInstance();
  // A sheet added in one pass is confirmed only by the check in the next, so a new sheet takes at
  // least two passes, while one that is already loaded returns in the first. A texture that fails
  // to load uses up a pass as well.
  for (int attempt = 0; attempt < kLoadAttempts; ++attempt) {
    Texture* loaded = TextureCache::getInstance()->load(texturePath);
    if (!loaded) continue;
    if (frames->isSheetLoaded(sheetPath)) {
      if (attempt > 0) logDebug("Resource[%s,%s] load success! , try count is: %d ", sheetPath, texturePath, attempt);
      return true;
    }
    frames->addSheet(sheetPath, loaded);
  }
  logError("Resource[%s,%s] load failure! , try count is: %d ", sheetPath, texturePath, kLoadAttempts);
  return false;
}

bool TQUtil::loadResourceUtilSucc(std::string_view sheet, std::string_view texture) {
  loadResourceUtilSucc("", sheet, texture);
  return true;
}

void TQUtil::loadBuildingsResource() {
  for (const auto& [name, textureKind] : kBuildingSheets) {
    loadResourceUtilSucc("buildings", strf("%s.plist", name), strf("%s%s", name, textureKind));
  }
}

void TQUtil::retainSpriteFramesFromFile(std::string_view directory, std::string_view sheet) {
  SpriteFrameCache::getInstance()->pinSheet(resourcePath(directory, sheet));
}

void TQUtil::retainCacheResource() { SpriteFrameCache::getInstance()->pinAll(); }

void TQUtil::releaseAllUnusedResource() {
  ui::purgeLayoutCache();
  // A running animation can hold frames, so actions stop before unused frames are removed.
  // Textures come last, when those frames are gone.
  if (Scene* scene = runningScene()) stopActionsBelow(*scene);
  SpriteFrameCache::getInstance()->removeUnused();
  TextureCache::getInstance()->removeUnused();
}

void TQUtil::addSfxResource() {
  for (const auto& [name, textureKind] : kEffectSheets) queueSheet("sfx", name, textureKind);
}

void TQUtil::addSoldierBPResource() {
  for (const char* name : kTroopSheets) queueSheet("soldiers", strf("%sbp", name), kPacked);
}

void TQUtil::addSoldierResource() {
  for (const char* name : kTroopSheets) queueSheet("soldiers", name, kPacked);
}
