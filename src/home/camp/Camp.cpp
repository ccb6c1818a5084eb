#include "home/Camp.h"

#include "engine/core/Log.h"

namespace Camp {

void toConscriptionCallbackWait(StartScene*) { unbuilt("Camp::toConscriptionCallbackWait"); }

void toConscriptionCallback(StartScene*, const CampBean&) { unbuilt("Camp::toConscriptionCallback"); }

void setCampTime(StartScene*, int) { unbuilt("Camp::setCampTime"); }

void removeCampButton(StartScene*) { unbuilt("Camp::removeCampButton"); }

}  // namespace Camp
