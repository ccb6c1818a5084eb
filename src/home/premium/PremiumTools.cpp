#include "home/PremiumTools.h"

#include "engine/core/Log.h"

namespace PremiumTools {

void displayVip(StartScene*, ToggleMenuItem*) { unbuilt("PremiumTools::displayVip"); }

void doYiJainShouKuang(StartScene*) { unbuilt("PremiumTools::doYiJainShouKuang"); }

void doOneKeyUpdate(StartScene*) { unbuilt("PremiumTools::doOneKeyUpdate"); }

void doChangeConversionResource(StartScene*) { unbuilt("PremiumTools::doChangeConversionResource"); }

void doBoostProduce(StartScene*) { unbuilt("PremiumTools::doBoostProduce"); }

void displayBoostProduceView(StartScene*, bool, const std::string&) {
  unbuilt("PremiumTools::displayBoostProduceView");
}

}  // namespace PremiumTools
