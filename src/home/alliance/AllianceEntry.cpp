/*
 * Answers the alliance challenge calls by reporting them through unbuilt; the trigger comes back
 * null.
 */
#include "home/AllianceEntry.h"

#include "engine/core/Log.h"

namespace AllianceEntry {

MyBaseTrigger* createChallengeTrigger() {
  unbuilt("UnionChallengeTrigger::create()");
  return nullptr;
}

void initChallenge(StartScene*) { unbuilt("UnionChallenge::init(scene)"); }

}  // namespace AllianceEntry
