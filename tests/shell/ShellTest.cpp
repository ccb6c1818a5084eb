/*
 * Runs the application shell frame by frame: its design size, pausing, the loading scene, queued
 * sheets and the web view. The fixture's queue registers sheets with the shared ResourceUtil; load
 * then ties the loading to the scene that runs at that moment and counts finished loads in
 * callbacks. Frames must be stepped after load for the sheets to arrive.
 */
#include "engine/core/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "shell/Application.h"
#include "shell/HostEntry.h"
#include "shell/LoadingScene.h"
#include "shell/TQBaseScene.h"
#include "shell/TQWebView.h"
#include "shell/bridge/HostClasses.h"
#include "shell/resources/GarbageResourceCollection.h"
#include "shell/resources/ResourceUtil.h"
#include "tests/support/StageTest.h"

namespace {

using testing::ElementsAre;

bool isLoaded(std::string_view sheet) { return SpriteFrameCache::getInstance()->isSheetLoaded(sheet); }

class Shell : public StageTest {
 protected:
  // With release set, a later garbage collection drops the sheet and its texture; without it the
  // sheet stays.
  void queue(const std::string& name, bool release) {
    loader->addResourceName("ui", name + ".plist", name + ".pvr.ccz", release);
  }
  void load() {
    loader->loadResourceFrameByFrame(runningScene(), [this] { ++callbacks; });
  }

  ResourceUtil* loader = ResourceUtil::getInstance();
  Director* director = Director::getInstance();
  int callbacks = 0;
};

TEST_F(Shell, TheDesignSizeKeepsTheFramesShape) {
  // One side grows beyond 960x640 to keep the shape. 1280x720 is wider than 3:2, so the height
  // stays 640 and the width becomes about 1137.8; 2048x1536 is narrower, so the width stays 960
  // and the height becomes 720.
  EXPECT_EQ(Application::designSizeFor({1280, 720}), Size(1280 * 640 / 720.0, 640));
  EXPECT_EQ(Application::designSizeFor({1440, 960}), Size(960, 640));
  EXPECT_EQ(Application::designSizeFor({2048, 1536}), Size(960, 720));
}

TEST_F(Shell, OnlyASceneThatHasEnteredIsPausedAndResumed) {
  struct Probe : TQBaseScene {
    void doPause() override { calls += 'p'; }
    void doResume() override { calls += 'r'; }
    std::string calls;
  };
  const auto probe = makeRef<Probe>();
  Application application;
  director->replaceScene(probe, 0.2F);
  for (int round = 0; round < 2; ++round) {
    // Two frames last a thirtieth of a second, so the first round falls inside the 0.2 s
    // transition: the music pauses, but the scene gets neither call. By the second round it has
    // entered, which gives one p and one r.
    frames(2);
    application.enterBackground();
    EXPECT_TRUE(Audio::isMusicPaused());
    application.enterForeground();
    seconds(1);
  }
  EXPECT_EQ(probe->calls, "pr");
}

TEST_F(Shell, LoadingEndsOnceAndALateReadySignalIsIgnored) {
  Settings::setBool("newbieTag", true);
  Settings::setBool(Sound::kMusicSwitch, false);
  Application application;
  application.launch();
  frames(1);
  HostEntry::startNextScence();
  EXPECT_EQ(Audio::musicVolume(), 0);
  EXPECT_EQ(Audio::effectsVolume(), 1);

  frames(25);
  const Ref<Scene> next = runningScene();
  ASSERT_FALSE(as<LoadingScene>(next));
  // The loading scene is already gone, so this second signal must leave the running scene as it
  // is.
  HostEntry::startNextScence();
  seconds(1);
  EXPECT_EQ(runningScene(), next);
  EXPECT_EQ(LoadingScene::getInstance(), nullptr);

  TQUtil::releaseAllUnusedResource();
  EXPECT_TRUE(isLoaded("ui/dialog.plist"));
}

TEST_F(Shell, SheetsLoadNewestFirstAndOnlyRegisteredOnesAreReleased) {
  queue("dialog", false);
  queue("avatar", true);
  queue("rank", true);
  load();
  frames(1);
  // The sheet queued last comes first. One frame is enough for rank but not for avatar, and the
  // callback comes only in the seventh.
  EXPECT_TRUE(isLoaded("ui/rank.plist"));
  EXPECT_FALSE(isLoaded("ui/avatar.plist"));
  frames(5);
  EXPECT_EQ(callbacks, 0);
  frames(1);
  EXPECT_EQ(callbacks, 1);

  GarbageResourceCollection::getInstance()->GarbageCollection();
  EXPECT_TRUE(isLoaded("ui/dialog.plist"));
  EXPECT_FALSE(isLoaded("ui/rank.plist"));
  EXPECT_FALSE(TextureCache::getInstance()->find("ui/rank.pvr.ccz"));
}

TEST_F(Shell, ALoadEndsWithItsSceneAndSparesTheNextScenesSheets) {
  queue("dialog", true);
  queue("avatar", true);
  load();
  director->replaceScene(Scene::create(), 0);
  queue("rank", true);
  // This frame brings in the new scene, so the next load is tied to it. The first load never calls
  // back, yet rank, queued before this frame, still arrives.
  frames(1);
  load();
  seconds(1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(isLoaded("ui/rank.plist"));
  EXPECT_FALSE(isLoaded("ui/dialog.plist"));
}

TEST_F(Shell, ATextureThatCannotBeLoadedIsNamedAndTheWaitEnds) {
  queue("rank", true);
  queue("absent", true);
  // The fixture's listener would fail the test for the texture that is missing on purpose.
  Log::setMissingListener({});
  load();
  frames(2);
  EXPECT_TRUE(findShown("ui/absent.pvr.ccz"));
  seconds(4);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(isLoaded("ui/rank.plist"));
}

TEST_F(Shell, AWebViewFollowsItsNodeAndIsRemovedOnce) {
  std::vector<std::string> calls;
  const auto view = makeRef<HostObject>();
  for (const std::string method : {"addTQWebView", "updateLayoutParam", "setVisible", "removeTQWebView"}) {
    view->define(method, [&, method](const HostArguments& arguments) {
      std::string& call = calls.emplace_back(method);
      for (const HostValue& value : arguments) {
        if (const int* number = std::get_if<int>(&value)) call += ' ' + std::to_string(*number);
        if (const bool* flag = std::get_if<bool>(&value)) call += *flag ? " on" : " off";
      }
      return HostValue();
    });
  }
  hostClass(HostClass::kWebView).define("getTQWebView", [view](const HostArguments&) { return view; });
  director->setFrameSize({1920, 1280});

  auto* panel = scene->add(Node::create(), {100, 40});
  panel->add(TQWebView::create("http://a/b"), {})->setContentSize({300, 200});
  // The frame is twice 960x640, and the host counts from the top: left 100 * 2 = 200, top 1280 -
  // (40 + 200) * 2 = 800, size 600 by 400. The second draw finds the same box and sends nothing.
  director->draw();
  director->draw();
  panel->setVisible(false);
  panel->removeFromParent();
  frames(1);
  EXPECT_THAT(calls,
              ElementsAre("addTQWebView", "updateLayoutParam 200 800 600 400", "setVisible off", "removeTQWebView"));
}

}  // namespace
