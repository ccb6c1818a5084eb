/*
 * Both entry points ignore their arguments and just pass their own name to unbuilt.
 */
#include "home/Rewards.h"

#include "engine/core/Log.h"

namespace Rewards {

void toGetCheckInfoCallBack(StartScene*) { unbuilt("Rewards::toGetCheckInfoCallBack"); }

void toDisplayCheckInfoCallBack(StartScene*, const RegistrationBeanQRN&) {
  unbuilt("Rewards::toDisplayCheckInfoCallBack");
}

}  // namespace Rewards
