/*
 * Reaches the home scene's shortcuts by cast, giving null in other scenes.
 */
#include "framework/dialogs/HomeShortcuts.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

HomeShortcuts* homeShortcuts() { return dynamic_cast<HomeShortcuts*>(runningScene()); }
