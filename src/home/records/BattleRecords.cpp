#include "home/BattleRecords.h"

#include "engine/core/Log.h"
#include "home/StartScene.h"

namespace BattleRecords {

void toRecordCallBack(StartScene*) { unbuilt("BattleRecords::toRecordCallBack"); }

void toCancelRecorder(StartScene* scene) {
  if (scene->getChildByTag(HomeTag::kRecordDialog)) unbuilt("BattleRecords::toCancelRecorder");
}

void disPlayRecordView(StartScene*, const std::vector<MatchInfoBean>&) { unbuilt("BattleRecords::disPlayRecordView"); }

}  // namespace BattleRecords
