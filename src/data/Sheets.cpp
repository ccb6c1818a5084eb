/*
 * Turns one base name into a sheet and texture pair, loads it and registers both for later
 * release.
 */
#include "data/Sheets.h"

#include "engine/core/Format.h"
#include "framework/util/TQUtil.h"
#include "shell/resources/GarbageResourceCollection.h"

bool MyUtil::addTexture(std::string_view name) {
  const std::string sheet = strf("%s.plist", name);
  const std::string texture = strf("%s.pvr.ccz", name);
  // A failed load registers nothing.
  if (name.empty() || !TQUtil::loadResourceUtilSucc("soldiers", sheet, texture)) return false;
  GarbageResourceCollection::getInstance()->addGarbage("soldiers/" + sheet, "soldiers/" + texture);
  return true;
}
