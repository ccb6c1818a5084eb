#include "data/Sheets.h"

#include "engine/core/Log.h"

bool MyUtil::addTexture(std::string_view name) {
  if (name.empty()) return false;
  unbuilt("TQUtil::loadResourceUtilSucc");
  return false;
}
