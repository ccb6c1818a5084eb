/*
 * Checks that the level bar and the oil counter follow the player's data, and when they add
 * effects to the running scene. Both come from a singleton and show the data of another, so each
 * test first puts up a fresh scene and counts its children to tell whether an effect appeared or
 * went.
 */
#include "home/PlayerHud.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/MyAtlasNumber.h"

namespace {

struct LevelListener : MyBaseTrigger {
  bool excuteMsg(MyBaseMessage* message) override {
    if (const auto* news = as<UpLevelMessage>(message)) levels.push_back(news->level);
    return false;
  }

  std::vector<int> levels;
};

void runFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Director::getInstance()->step();
}

Scene* showScene() {
  Director::getInstance()->replaceScene(Scene::create());
  runFrames(1);
  return runningScene();
}

}  // namespace

TEST(PlayerHud, OnlyABarOnScreenCelebratesAndOnlyTheServerRaisesItsLevel) {
  const auto listener = makeRef<LevelListener>();
  MyMessageManage::getInstance()->registerTrigger(listener);
  Scene* scene = showScene();
  MyGameInfo* player = MyGameInfo::getInstance();
  MyLevelBar* bar = PlayerHud::getInstance()->getLevelBar();

  // The bar has no parent yet: it takes the new value, but nothing is added to the scene.
  player->setUpdateLevel(5000);
  EXPECT_EQ(bar->getPercentage(), 0.5F);
  EXPECT_EQ(scene->getChildCount(), 0);

  scene->add(Node::create(), {})->addChild(bar);
  player->changeResource(ResourceType::kExperience, 5000);
  EXPECT_EQ(bar->getLevel(), 2);
  // The local gain fills the bar to the end, but the level stays 2 until setUpdateLevel brings the
  // total.
  EXPECT_EQ(bar->getPercentage(), 1);

  player->setUpdateLevel(10000);
  EXPECT_EQ(bar->getLevel(), 3);
  // The bar's parent and the celebration, which is gone again within five seconds.
  EXPECT_EQ(scene->getChildCount(), 2);
  runFrames(5 * 60);
  EXPECT_EQ(scene->getChildCount(), 1);
  EXPECT_EQ(listener->levels, std::vector{3});
}

TEST(PlayerHud, AFloatingFigurePaysRollsTheCounterAndGoes) {
  Scene* scene = showScene();
  MyAtlasNumber* counter = scene->add(PlayerHud::getInstance()->getOilAtlas(), {});
  // Type 8 gets a node without a figure.
  EXPECT_EQ(changeResourceAndFloatText(8, 1, {})->getChildCount(), 0);

  Node* figure = changeResourceAndFloatText(ResourceType::kOil, -20, {100, 100});
  scene->addChild(figure);
  // A dot is shown for the minus sign.
  EXPECT_EQ(figure->getChildren().front()->getShownText(), ".20");
  // The counter still has the old amount here, since it rolls to 1980 over the following frames.
  EXPECT_EQ(counter->getNowNumber(), 2000);
  runFrames(3 * 60);
  EXPECT_EQ(counter->getNowNumber(), 1980);
  EXPECT_EQ(scene->getChildCount(), 1);
}
