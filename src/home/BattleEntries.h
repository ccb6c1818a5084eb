#pragma once

#include <cstdint>
#include <vector>

class ReplyRoutes;
class StartScene;
struct AttackerInfoBean;
struct MatchInfoBean;

// The ways from home into a fight: attack, defence, practice, campaign and supply raid.
namespace BattleEntries {

void toBattleScene(StartScene* scene);
void toManoeuvre(StartScene* scene);
void judgeEnterHideWarLevel(StartScene* scene);
// The computer announces a wave.
void addAttackInfo(StartScene* scene, const AttackerInfoBean& attacker);
void displayDefendList(StartScene* scene, const std::vector<MatchInfoBean>& waves);
// Starts the supply drop's timer; both are in milliseconds.
void initBugei(StartScene* scene, std::int64_t elapsed, int interval);

void addRoutes(ReplyRoutes& routes);

}  // namespace BattleEntries
