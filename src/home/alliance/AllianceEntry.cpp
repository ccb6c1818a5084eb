#include "home/AllianceEntry.h"

#include "engine/core/Log.h"

namespace AllianceEntry {

void toUnionCallBack(StartScene*) { unbuilt("AllianceEntry::toUnionCallBack"); }

void createUnionResult(StartScene*, bool, const std::string&) { unbuilt("AllianceEntry::createUnionResult"); }

void addUnionLayerInAvatar(StartScene*) { unbuilt("AllianceEntry::addUnionLayerInAvatar"); }

void removeUnionLayerInAvatar(StartScene*) { unbuilt("AllianceEntry::removeUnionLayerInAvatar"); }

MyBaseTrigger* createChallengeTrigger() {
  unbuilt("UnionChallengeTrigger::create()");
  return nullptr;
}

void initChallenge(StartScene*) { unbuilt("UnionChallenge::init(scene)"); }

}  // namespace AllianceEntry
