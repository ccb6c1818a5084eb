#include "home/BattleEntries.h"

#include "engine/core/Log.h"

namespace BattleEntries {

void toBattleScene(StartScene*) { unbuilt("BattleEntries::toBattleScene"); }

void toManoeuvre(StartScene*) { unbuilt("BattleEntries::toManoeuvre"); }

void judgeEnterHideWarLevel(StartScene*) { unbuilt("BattleEntries::judgeEnterHideWarLevel"); }

void addAttackInfo(StartScene*, const AttackerInfoBean&) { unbuilt("BattleEntries::addAttackInfo"); }

void displayDefendList(StartScene*, const std::vector<MatchInfoBean>&) { unbuilt("BattleEntries::displayDefendList"); }

void initBugei(StartScene*, std::int64_t, int) { unbuilt("BattleEntries::initBugei"); }

}  // namespace BattleEntries
