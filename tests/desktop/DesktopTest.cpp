/*
 * Covers what the desktop program adds around the game: the account file, the explanation shown
 * when a start fails, and the opening of web pages. A page asked for through LumetNative, or a web
 * view in the scene, is noticed when HostServices::update() runs, so the tests call it before they
 * look for a result. The browser is replaced by a function that records addresses.
 */
#include "desktop/HostServices.h"
#include "desktop/Identity.h"
#include "desktop/StartupFailure.h"
#include "engine/platform/PrivateFile.h"
#include "engine/platform/Settings.h"
#include "server/core/Database.h"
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

  // Empty, too short, too long, and of the right length with a wrong character. Each has to throw
  // and leave the file untouched, since writing a new id over it would lose the account for good.
  for (const std::string& damaged : {std::string(), id.substr(0, 16), id + "0", "Z" + id.substr(1)}) {
    PrivateFile::write(path, damaged);
    EXPECT_THROW(loadIdentity(path), DamagedFile) << damaged;
    EXPECT_EQ(PrivateFile::read(path), damaged);
  }
}

// Each reason names the file or the folder, and what the player can do.
TEST(StartupFailure, ExplainsWhatStoppedTheGame) {
  using server::DatabaseError;
  // Held as exception_ptr so that each error keeps its own type; a list of std::exception values
  // would cut them down to the base. The last case is of no special type, and its own message must
  // still reach the player.
  const std::pair<std::exception_ptr, std::vector<std::string>> cases[] = {
      {std::make_exception_ptr(DamagedFile("/d/account", "")), {"账号文件已损坏", "/d/account", "新账号"}},
      {std::make_exception_ptr(DatabaseError(DatabaseError::Kind::Damaged, "/d/world.db", "")),
       {"存档已损坏", "/d/world.db", "备份"}},
      {std::make_exception_ptr(DatabaseError(DatabaseError::Kind::Foreign, "/d/world.db", "")),
       {"不是本游戏的存档", "--data-dir"}},
      {std::make_exception_ptr(DatabaseError(DatabaseError::Kind::Unreachable, "/d/world.db", "")),
       {"无法打开或写入存档", "/d/world.db"}},
      {std::make_exception_ptr(StartupFailure::UnwritableFolder("/d")), {"数据文件夹无法写入", "/d"}},
      {std::make_exception_ptr(std::runtime_error("cannot listen on 127.0.0.1:7100")), {"无法启动", "7100"}},
  };
  for (const auto& [error, phrases] : cases) {
    try {
      // Throwing it again is the way to get from the pointer to a reference that explain() can
      // examine.
      std::rethrow_exception(error);
    } catch (const std::exception& caught) {
      for (const std::string& phrase : phrases)
        EXPECT_THAT(StartupFailure::explain(caught), testing::HasSubstr(phrase));
    }
  }
}

class StartupScreen : public StageTest {};

TEST_F(StartupScreen, ShowsTheReasonUntilThePlayerQuits) {
  bool quit = false;
  Director::getInstance()->replaceScene(StartupFailure::createScene("存档已损坏", [&quit] { quit = true; }));
  frames(2);
  EXPECT_TRUE(findShown("存档已损坏"));
  tap("退出游戏");
  EXPECT_TRUE(quit);
}

class DesktopHost : public StageTest {
 protected:
  // Declared before host, so it outlives the host whose function writes to it.
  std::vector<std::string> opened;
  HostServices host{{.openBrowser = [this](const std::string& url) { return !opened.emplace_back(url).empty(); }}};
};

TEST_F(DesktopHost, APageOpensInTheBrowserOnceThereIsAServerForIt) {
  // Without a server the page has no full address, so a notice is shown and the browser stays
  // closed; the single address recorded below confirms that.
  LumetNative::openWebView(LumetNative::activityPage("/a.html"), "攻略");
  host.update();
  EXPECT_TRUE(findShown("尚未设置"));

  Settings::setString("activityServer", "https://example.org");
  // The address is built again, because the setting is read when activityPage() is called.
  LumetNative::openWebView(LumetNative::activityPage("/a.html"), "攻略");
  host.update();
  EXPECT_TRUE(findShown("攻略"));
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a.html"));
}

TEST_F(DesktopHost, AWebViewOffersItsPageAndGoesWithItsNode) {
  auto* view = scene->add(TQWebView::create("https://example.org/b"), {100, 100});
  view->setContentSize({300, 200});
  // The view is drawn once before the host looks at it, as in a running frame.
  Director::getInstance()->draw();
  host.update();
  // The middle of the view: 100 + 300 / 2 and 100 + 200 / 2.
  tap(Point(250, 200));
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/b"));

  view->removeFromParent();
  // What the host shows for the view is not removed along with the node; it goes at the next
  // update.
  host.update();
  EXPECT_FALSE(findShown("在浏览器中查看"));
}

}  // namespace
