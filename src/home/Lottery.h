#pragma once

class ReplyRoutes;
class StartScene;
struct LotteryBean;
struct LotteryResultBean;

// The slot machine.
namespace Lottery {

// Asks for the prizes; the reply opens the panel.
void toDisplayLotteryCallBackWait(StartScene* scene);
void toDisplayLotteryCallBack(StartScene* scene, const LotteryBean& offer);
void toStopLottery(StartScene* scene, const LotteryResultBean& outcome);

void addRoutes(ReplyRoutes& routes);

}  // namespace Lottery
