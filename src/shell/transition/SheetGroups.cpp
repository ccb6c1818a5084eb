/*
 * Lists the sprite sheets of each kind of scene and hands a chosen list to the loader. The folders
 * are queued in their written order, then come the extra effect and troop resources if the group
 * asks for them. Since the loader takes the newest entry first, loading runs through the folders
 * from the end. Folders that several groups share are built by small functions, so a change there
 * reaches each group that calls them.
 */
#include "shell/transition/SheetGroups.h"

#include "framework/util/TQUtil.h"
#include "shell/resources/ResourceUtil.h"

void SheetGroup::queue() const {
  for (const auto& [directory, sheets] : folders) {
    for (const std::string_view sheet : sheets) {
      const std::string name = TQUtil::pictureBaseName(sheet);
      // An unchanged name has no extension and takes the packed texture: "ui" gives ui.plist and
      // ui.pvr.ccz, while "mailSystem.png" gives mailSystem.plist and mailSystem.png.
      const char* texture = name == sheet ? ".pvr.ccz" : ".png";
      ResourceUtil::getInstance()->addResourceName(directory, name + ".plist", name + texture, true);
    }
  }
  if (effects) TQUtil::addSfxResource();
  if (troops) TQUtil::addSoldierBPResource();
}

namespace {

using Folder = SheetGroup::Folder;

Folder buildings() { return {"buildings", {"buildings", "antiTankF.png", "M45Quadmount"}}; }
Folder battleFront() { return {"map", {"battleFront.png"}}; }
Folder baseIcons() { return {"buildings", {"baseIcon"}}; }

// Lacks "defend", so the groups that need it beside these sheets list it themselves.
Folder attackUi() {
  return {"ui",
          {"victoryui", "questUI", "shopUI8888", "shopUI", "cloudnew", "background", "flag", "battleui", "ui",
           "uizhuangshi", "resourceIcon", "deployui"}};
}

Folder defenceUi() {
  return {"ui",
          {"resourceIcon", "defend", "background", "cloudnew", "flag", "ui", "uizhuangshi", "battleui", "victoryui"}};
}

Folder selectionUi() { return {"ui", {"battleui", "deployui", "cloud", "ui", "resourceIcon", "manoeuvre"}}; }

}  // namespace

namespace SheetGroups {

// The folders hold views of string literals, which last as long as the program. A name built at
// run time would leave a dangling view.
const SheetGroup kHome{
    .folders = {{"ui", {"manoeuvre",    "resourceIcon",   "mailSystem.png", "armyui",       "armyui2",
                        "armycardflop", "achievement",    "defendNormal",   "deployui",     "unionUI",
                        "recordui",     "startSceneIcon", "stampQRN.png",   "rewardUI.png", "huodong",
                        "uizhuangshi",  "questUI",        "cloudnew",       "normalButton", "flag",
                        "ui",           "background",     "shopUI",         "shopUI8888"}},
                {"map", {"tipTiled"}},
                buildings()},
    .troops = true};

const SheetGroup kBattle{
    .folders = {{"ui", {"defend", "huodong"}}, attackUi(), buildings()}, .effects = true, .troops = true};

const SheetGroup kPractice{
    .folders = {{"ui", {"unionUI", "defend", "manoeuvre"}}, attackUi(), buildings()}, .effects = true, .troops = true};

const SheetGroup kView{
    .folders = {battleFront(),
                buildings(),
                {"ui", {"huodong", "defend", "background", "cloudnew", "flag", "ui", "uizhuangshi", "battleui"}}}};

const SheetGroup kDefence{.folders = {battleFront(), defenceUi(), buildings()}, .effects = true, .troops = true};
// The sheets of kDefence without the troop resources.
const SheetGroup kNewbieBattle{.folders = {battleFront(), defenceUi(), buildings()}, .effects = true};
const SheetGroup kNewbieMovie{.folders = {battleFront(), defenceUi(), {"ui", {"cloud"}}, buildings()}, .effects = true};

const SheetGroup kSelection{.folders = {baseIcons(), selectionUi(), {"ui", {"recordui"}}}};
const SheetGroup kNewbieReady{.folders = {baseIcons(), selectionUi()}};

const SheetGroup kRaid{.folders = {{"ui", {"uizhuangshi", "bubeiBack", "bugei"}}}};
const SheetGroup kChallenge{.folders = {{"ui", {"background", "cloudnew", "victoryui"}}}, .effects = true};

}  // namespace SheetGroups
