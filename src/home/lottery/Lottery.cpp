#include "home/Lottery.h"

#include "engine/core/Log.h"

namespace Lottery {

void toDisplayLotteryCallBackWait(StartScene*) { unbuilt("Lottery::toDisplayLotteryCallBackWait"); }

void toDisplayLotteryCallBack(StartScene*, const LotteryBean&) { unbuilt("Lottery::toDisplayLotteryCallBack"); }

void toStopLottery(StartScene*, const LotteryResultBean&) { unbuilt("Lottery::toStopLottery"); }

}  // namespace Lottery
