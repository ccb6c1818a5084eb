#pragma once

#include <vector>

class ReplyRoutes;
class StartScene;
struct MatchInfoBean;

// The attacks on the player's base.
namespace BattleRecords {

enum class Tab { Records, Ranking };

// A record's strip of the troops that attacked.
inline constexpr int kArmyTableTag = 8888104;

void toRecordCallBack(StartScene* scene, Tab first = Tab::Records);
// Closes the dialog, if it is open.
void toCancelRecorder(StartScene* scene);
void disPlayRecordView(StartScene* scene, const std::vector<MatchInfoBean>& records);

void addRoutes(ReplyRoutes& routes);

}  // namespace BattleRecords
