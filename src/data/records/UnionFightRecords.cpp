/*
 * Builds a one-line summary of a unit type, logs it and returns it.
 */
#include "data/records/UnionFightRecords.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

std::string UfCreator::toString() const {
  std::string text = strf("toString:creatorId:%d,att:%d,attSpeed:%d", creatorId, att, attSpeed);
  logDebug("%s", text);
  return text;
}
