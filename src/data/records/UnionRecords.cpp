/*
 * Subtracts times modulo 2^32, so a wrap does no harm: 5 minus 4294967290 gives 11.
 */
#include "data/records/UnionRecords.h"

#include "framework/util/NTPTime.h"

int AllianceTechnologyBean::getProgressTime() const {
  return static_cast<int>(static_cast<std::uint32_t>(NTPTime::getInstance()->getCurrentTime()) -
                          static_cast<std::uint32_t>(startTime));
}
