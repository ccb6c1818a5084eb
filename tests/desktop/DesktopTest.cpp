#include "desktop/HostServices.h"
#include "desktop/Identity.h"
#include "engine/platform/PrivateFile.h"
#include "engine/platform/Settings.h"
#include "shell/TQWebView.h"
#include "shell/bridge/LumetNative.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

namespace {

TEST(Identity, IsKeptAndNeverSilentlyReplaced) {
  const std::string path = scratchDir() + "/account";
  const std::string id = loadIdentity(path);
  EXPECT_EQ(id.size(), 32);
  EXPECT_EQ(loadIdentity(path), id);
  EXPECT_NE(loadIdentity(path + "2"), id);

  PrivateFile::write(path, "");
  EXPECT_THROW(loadIdentity(path), std::runtime_error);
}

class DesktopHost : public StageTest {
 protected:
  std::vector<std::string> opened;
  HostServices host{{.openBrowser = [this](const std::string& url) { return !opened.emplace_back(url).empty(); }}};
};

TEST_F(DesktopHost, APageOpensInTheBrowserOnceThereIsAServerForIt) {
  LumetNative::openWebView(LumetNative::activityPage("/a.html"), "攻略");
  host.update();
  EXPECT_TRUE(findShown("尚未设置"));

  Settings::setString("activityServer", "https://example.org");
  LumetNative::openWebView(LumetNative::activityPage("/a.html"), "攻略");
  host.update();
  EXPECT_TRUE(findShown("攻略"));
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a.html"));
}

TEST_F(DesktopHost, AWebViewOffersItsPageAndGoesWithItsNode) {
  auto* view = scene->add(TQWebView::create("https://example.org/b"), {100, 100});
  view->setContentSize({300, 200});
  Director::getInstance()->draw();
  host.update();
  tap(Point(250, 200));
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/b"));

  view->removeFromParent();
  host.update();
  EXPECT_FALSE(findShown("在浏览器中查看"));
}

}  // namespace
