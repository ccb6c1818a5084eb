/*
 * Adds 50 milliseconds to the clock at each firing of a 50-millisecond timer, which the
 * constructor starts, however late the firing comes.
 */
#include "framework/util/NTPTime.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace {
constexpr int kTickMs = 50;
}  // namespace

NTPTime* NTPTime::getInstance() { return singleton<NTPTime>(); }

NTPTime::NTPTime() { schedule(&NTPTime::globalUpdate, kTickMs / 1000.0F); }

void NTPTime::stop() { logDebug("GlobalSchedule().stop()"); }

void NTPTime::globalUpdate() { currentTime_ += kTickMs; }
