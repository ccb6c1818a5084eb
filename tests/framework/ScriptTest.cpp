/*
 * Feeds JSON scripts and frame animations to the framework's builders and checks the nodes,
 * actions and messages that come out. The fixture loads the sprite sheets and registers one
 * recorder on the message bus, so a test can act, let time pass and then read what was posted, in
 * order of arrival.
 */
#include "engine/core/Format.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/MyBaseTrigger.h"
#include "framework/bus/MyMessageManage.h"
#include "framework/dialogs/MenuCallbacks.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/script/TQJsonUtil.h"
#include "framework/story/DiaLayer.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "tests/support/StageTest.h"

using testing::ElementsAre;
using TQJsonUtil::Dialect;

namespace {

struct Recorder : MyBaseTrigger {
  bool excuteMsg(MyBaseMessage* message) override {
    // The Ref keeps the message alive after its delivery, so a test can still look at it many
    // frames later.
    messages.emplace_back(message);
    return true;
  }
  std::vector<Ref<MyBaseMessage>> messages;
};

struct ScriptTest : StageTest {
  ScriptTest() {
    loadCommonSheets();
    MyMessageManage::getInstance()->registerTrigger(bus);
  }

  Ref<Recorder> bus = makeRef<Recorder>();
};

TEST_F(ScriptTest, ASpriteIsBuiltWithItsChildrenAndAction) {
  constexpr std::string_view kScript = R"({"frameName": "warn.png", "x": -100, "y": 30, "relativeType": 1,
    "action": {"sequence": [{"delayTime": {"duration": 1.9}}, {}, {"moveTo": {"duration": 0.5, "x": 10, "y": 20}}]},
    "childs": {"spriteCreator": {"frameName": "wait.png"}, "other": {"frameName": "girl.png"},
               "spriteCreator": {"frameName": "not loaded.png"}}})";
  Sprite* sprite = TQJsonUtil::parseTQSpriteCreator(kScript)->getNode();
  scene->addChild(sprite);
  EXPECT_EQ(sprite->getChildCount(), 1);
  seconds(1);
  // With relativeType 1 the x of -100 lands at 380, so it counts from 480, while y stays 30.
  EXPECT_NEAR(sprite->getPosition().distanceTo({380, 30}), 0, 0.01);
  seconds(0.5F);
  // The move takes 0.5 s and is over after 1.5 s, so the delay of 1.9 lasted 1 s, its fraction
  // dropped, and the empty step took no time.
  EXPECT_EQ(sprite->getPosition(), Point(10, 20));

  const Sprite* twin = TQJsonUtil::parseTQSpriteCreator(kScript, Dialect::UnitDefinition)->getNode();
  // The same text gave one child in the default dialect. Here it gives two, and the scale that the
  // script leaves out reads as 0.
  EXPECT_EQ(twin->getChildCount(), 2);
  EXPECT_EQ(twin->getScale(), 0);
  EXPECT_FALSE(TQJsonUtil::parseTQSpriteCreator(std::string_view("{")));
}

TEST_F(ScriptTest, TheDialectsChooseAmongKindsOfActionDifferently) {
  // Each row has the duration per dialect, -1 meaning that no action came out. With two kinds side
  // by side, Script takes the delay of 3 and UnitDefinition the fade of 1.5. An object in place of
  // the sequence's list is nothing to Script, but 2 + 1 = 3 to UnitDefinition.
  const std::tuple<const char*, float, float> cases[] = {
      {R"({"fadeTo": {"duration": 1.5}, "delayTime": {"duration": 3}})", 3, 1.5F},
      {R"({"sequence": {"delayTime": {"duration": 2}, "moveTo": {"duration": 1}}})", -1, 3},
      {R"({"easeOut": {"rate": 2}})", -1, -1},
      {R"({"tintTo": 7})", 0, -1},
  };
  for (const auto& [text, inScript, inDefinition] : cases) {
    const auto duration = [document = JsonDocument(text)](Dialect dialect) {
      const TQActionCreator creator = TQJsonUtil::parseTQActionCreator(document, dialect);
      return creator ? creator()->getDuration() : -1;
    };
    EXPECT_EQ(duration(Dialect::Script), inScript) << text;
    EXPECT_EQ(duration(Dialect::UnitDefinition), inDefinition) << text;
  }
}

TEST_F(ScriptTest, AScriptedButtonPostsItsEnvelope) {
  const JsonDocument script(R"({"frameStr": "dialogsure.png", "framepStr": "dialogsurep.png", "width": 90, "height": 40,
    "x": 200, "y": 100, "selectorTag": 8, "varString": "{\"cmd\":\"store.open\",\"succ\":true}"})");
  MenuItem* button = MyUtil::createScriptButton(TQJsonUtil::parseTQSpriteButtonCreator(script));
  scene->addChild(MyPriorityMenu::createAtOrigin(0, {button}));
  tap({240, 115});
  seconds(0.2F);
  // varString is JSON inside a JSON string, and one tap must post it once.
  EXPECT_EQ(bus->messages.size(), 1);
}

TEST_F(ScriptTest, AStoryIsTypedTurnedAndReported) {
  const auto story = TQJsonUtil::parseDiaLayerInfoBean(R"({"talkNodes": [
    {"name": {"content": "副官"}, "content": {"content": "Hello", "width": 300}, "icons": [{"frameName": "girl.png"}]},
    {}]})");
  scene->addChild(DiaLayer::create(*story), 0, 77);
  seconds(0.1F);
  EXPECT_EQ(findShown("He")->getShownText(), "He");
  // The first tap completes the page being typed, the second turns to the empty page, which has no
  // children, and the third ends the story.
  tap(winCenter());
  EXPECT_TRUE(findShown("Hello") && findShown("nextTipHand.png") && findShown("girl.png"));
  tap(winCenter());
  frames(1);
  EXPECT_EQ(scene->getChildByTag(77)->getChildCount(), 0);
  tap(winCenter());
  scene->addChild(DiaLayer::create({}), 0, 78);
  seconds(1);
  EXPECT_EQ(scene->getChildCount(), 0) << "neither a finished story nor an empty one may stay";

  std::vector<std::string> reports;
  for (MyBaseMessage* message : bus->messages) {
    const auto* page = as<DialogCompleteMessage>(message);
    reports.push_back(strf("%d: %d/%d", page->dialogTag, page->pagesRead, page->pageCount));
  }
  // Every page read is reported. A story without pages still reports once, as 0 of 0, so whoever
  // waits for its tag hears of its end.
  EXPECT_THAT(reports, ElementsAre("77: 1/2", "77: 2/2", "78: 0/0"));
}

TEST_F(ScriptTest, AnEffectStopsTwoFramesShortOfItsEndOrRemovesItself) {
  SpriteFrameCache::getInstance()->addSheet("sfx/antitankBoom.plist");
  const auto play = [&](const char* prefix, bool remove) {
    return scene->add(TQAnimateFX::createWithAnitmateFrameName(prefix, remove, false, 1, 5, 0.1F), {});
  };
  const Sprite* staying = play("antitankBoom", false);
  play("antitankBoom", true);
  play("no such frames", true);
  seconds(1);
  // Of frames 1 to 5 it rests on 3. Both effects told to remove themselves are gone, even the one
  // whose prefix matches no frame.
  EXPECT_EQ(staying->getPictureName(), "antitankBoom (3).png");
  EXPECT_EQ(scene->getChildCount(), 1);
}

TEST_F(ScriptTest, ACarriedEffectPadsItsAnimationAndLeavesWithIt) {
  const auto animation = [](int count) {
    return Animation{std::vector<Ref<SpriteFrame>>(count, SpriteFrame::named("warn.png")), 0.1F};
  };
  const Ref<TQFX> flash = TQFX::create(animation(3), 2, 1);
  Sprite* troop = scene->add(Sprite::create(), {});
  // The flash waits two frames of 0.1 s and then plays its three, so the troop's animation of 0.3
  // s is stretched to 0.5 s to cover it.
  EXPECT_FLOAT_EQ(troop->runAction(TQAnimateWithFx::create(animation(3), {flash}))->getDuration(), 0.5F);
  seconds(0.15F);
  EXPECT_FALSE(flash->isVisible());
  seconds(0.1F);
  EXPECT_TRUE(flash->isVisible());
  troop->stopAllActions();
  EXPECT_EQ(troop->getChildCount(), 0);
}

}  // namespace
