/*
 * Opens a technology dialog and two identical instruction dialogs on a fresh scene, then closes
 * them from the top down with touches dispatched at each close button's place on screen. One tap
 * has to remove exactly one child of the scene.
 */
#include "framework/dialogs/EventManager.h"

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TouchGroup.h"

namespace {

TEST(SharedDialogs, EachCloseButtonRemovesOneDialog) {
  Scene* scene = Scene::create();
  Director::getInstance()->replaceScene(scene);
  Director::getInstance()->step();

  const EventManager& handlers = *EventManager::getInstance();
  handlers.getTechnologyEventHandler()->toTechnologyLayer();
  handlers.getInstructionDialogHandler()->showDialog("联盟俘虏玩法", "联盟俘虏玩法介绍");
  handlers.getInstructionDialogHandler()->showDialog("联盟俘虏玩法", "联盟俘虏玩法介绍");

  for (size_t open = 3; open > 0; --open) {
    // Checked before back() is called, so a tap that removed two dialogs ends the test instead of
    // reading an empty list.
    ASSERT_EQ(scene->getChildren().size(), open);
    const auto* layout = as<ui::Widget>(scene->getChildren().back()->getChildren().front());
    const Rect button = layout->find("btn_close")->getWorldBox();
    for (const auto phase : {TouchDispatcher::Phase::Began, TouchDispatcher::Phase::Ended}) {
      TouchDispatcher::getInstance()->dispatch(phase, {0, button.center()});
    }
  }
  EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
