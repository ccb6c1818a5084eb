#include "home/Diplomacy.h"

#include "engine/core/Log.h"

namespace Diplomacy {

void displayConmunication(StartScene*, ToggleMenuItem*) { unbuilt("Diplomacy::displayConmunication"); }

void addEffect(StartScene*) { unbuilt("Diplomacy::addEffect"); }

}  // namespace Diplomacy
