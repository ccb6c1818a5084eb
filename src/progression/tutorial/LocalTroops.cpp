/*
 * Supplies troop definitions from bundled files, and cards built on them. createCard calls
 * ensureDefined first, while a caller that makes its own CreatorInfoBean has to do so itself.
 */
#include "progression/tutorial/LocalTroops.h"

#include "data/MyGameInfo.h"
#include "data/replies/UnitReplies.h"
#include "data/rules/Levels.h"
#include "framework/util/TQUtil.h"

namespace LocalTroops {
namespace {

constexpr std::pair<int, const char*> kFiles[] = {
    {kRifleman, "json/garade.j"},          {kStuart, "json/M5Stuart.j"},   {kPanzergrenadier, "json/Panzergrenadier.j"},
    {kMachineGunner, "json/Infanterie.j"}, {kPanzerIV, "json/panzerIV.j"}, {kMilitia, "json/volksgrenaier.j"},
};
// Of the two types that the player commands.
constexpr int kRarity = 2;

}  // namespace

// A definition the player already has is kept and its file is not read. An id outside the table,
// or a file that yields no type, adds nothing.
void ensureDefined(int cardId) {
  MyGameInfo& player = *MyGameInfo::getInstance();
  for (const auto& [id, file] : kFiles) {
    if (id != cardId || player.findUnitBean(id)) continue;
    if (UnitBean* type = MyJsonUtil::parseUnitBean(TQUtil::readFile(file))) player.addUnitBean(type);
  }
}

// The card gets one point less than getExperienceByUnitLevel gives for this level and rarity.
CreatorInfoBean* createCard(int cardId, int level) {
  ensureDefined(cardId);
  CreatorInfoBean* card = CreatorInfoBean::create(cardId);
  card->setExperience(MyUtil::getExperienceByUnitLevel(level, kRarity) - 1);
  return card;
}

}  // namespace LocalTroops
