#pragma once

class ReplyRoutes;
class StartScene;
class ToggleMenuItem;

// The diplomacy button's fly-out, and the fireworks of the loudspeaker.
namespace Diplomacy {

void displayConmunication(StartScene* scene, ToggleMenuItem* toggle);
// Launches one firework.
void addEffect(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace Diplomacy
