/*
 * Loads a troop type's sheets; the portrait's is spriteFileName plus "bp", skipped when that is
 * empty.
 */
#include "data/records/UnitBean.h"

#include "data/Sheets.h"

void UnitBean::loadBattleTexture() const {
  for (const std::string& sheet : textures) MyUtil::addTexture(sheet);
}

void UnitBean::loadPortrait() const {
  if (!spriteFileName.empty()) MyUtil::addTexture(spriteFileName + "bp");
}
