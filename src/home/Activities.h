#pragma once

class MenuItem;
class ReplyRoutes;
class StartScene;
struct HuodongBean;

// The events that the server announces, each a side button and a window.
namespace Activities {

MenuItem* getButton(StartScene* scene, const HuodongBean& activity);

void addRoutes(ReplyRoutes& routes);

}  // namespace Activities
