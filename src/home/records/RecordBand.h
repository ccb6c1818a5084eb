#pragma once

class StartScene;
class TQScrollView;
struct MatchInfoBean;

namespace BattleRecords {

inline constexpr float kBandHeight = 240;

// One attack, hanging from `top`: who came, with what, how it ended and what it cost.
void addBand(StartScene* scene, TQScrollView& list, const MatchInfoBean& record, float top);

}  // namespace BattleRecords
