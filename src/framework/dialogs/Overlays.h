#pragma once

#include "engine/scene/Menu.h"
#include "framework/dialogs/DialogLook.h"

// Modal overlays for the time that a reply takes. Each is tagged DialogTag::kWait; the caller adds it, and whoever
// handles the reply removes it. They block touches at once but show only after 0.1 s, so a quick reply never flickers.
namespace MyUtil {

Menu* getWaitLayer(std::string_view text);
Menu* getSaveLayer();
Menu* getScanEnemyLayer();

}  // namespace MyUtil
