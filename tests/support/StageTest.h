#pragma once

#include <gmock/gmock.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

struct SheetGroup;

// A fixture with an empty running scene, a frame clock and a finger.
class StageTest : public testing::Test {
 protected:
  using Phase = TouchDispatcher::Phase;

  StageTest();
  ~StageTest() override;

  static void frames(int count);
  static void seconds(float time) { frames(static_cast<int>(std::lround(time * 60))); }

  static void touch(Phase phase, Point place, int finger = 0);
  static void tap(Point place);
  // In equal moves, one to a frame.
  static void drag(Point from, Point to, int moves);

  // Loads the sheets that the game loads at launch.
  static void loadCommonSheets();
  // Queues a scene's sheets and steps frames until they have loaded.
  static void loadSheets(const SheetGroup& sheets);
  // The topmost shown node of the running scene with this very text; else the first whose text holds `target` or whose
  // picture is named so.
  static Node* findShown(std::string_view target);
  // Fails the test when there is no such node.
  static void tap(std::string_view target);

  Weak<Scene> scene;
};
