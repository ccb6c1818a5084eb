#pragma once

#include <vector>

class ReplyRoutes;
class StartScene;
struct MatchInfoBean;

// The attacks on the player's base.
namespace BattleRecords {

void toRecordCallBack(StartScene* scene);
// Closes the dialog, if it is open.
void toCancelRecorder(StartScene* scene);
void disPlayRecordView(StartScene* scene, const std::vector<MatchInfoBean>& records);

void addRoutes(ReplyRoutes& routes);

}  // namespace BattleRecords
