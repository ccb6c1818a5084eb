/*
 * Replaces host methods with lambdas that count or record their calls, then checks what the native
 * wrappers pass to the host and hand back. The last test covers localised text and picture names,
 * with a string file written to the scratch folder.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/platform/Host.h"
#include "engine/platform/PrivateFile.h"
#include "shell/bridge/HostClasses.h"
#include "shell/bridge/LumetNative.h"
#include "shell/i18n/I18nSetting.h"
#include "tests/support/Paths.h"

TEST(LumetNative, AsksForTheDeviceIdUntilItGetsOne) {
  EXPECT_EQ(LumetNative::getDeviceId(), "");
  int asked = 0;
  hostClass(HostClass::kUtil).define("getDeviceId", [&](const HostArguments&) {
    return std::string(++asked == 1 ? "" : "id");
  });
  // An empty answer is not kept, so the second call asks again; the third gets the id without
  // asking, hence two questions for three calls.
  for (const char* expected : {"", "id", "id"}) EXPECT_EQ(LumetNative::getDeviceId(), expected);
  EXPECT_EQ(asked, 2);
}

TEST(LumetNative, OpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  for (const char* method : {"openBrowser", "openWebView"}) {
    hostClass(HostClass::kUtil).define(method, [&](const HostArguments& arguments) {
      opened.push_back(std::get<std::string>(arguments[0]));
      return HostValue();
    });
  }
  // Only the last address passes, its scheme in capitals; it is recorded twice because both
  // methods receive it.
  for (const char* url : {"file:///etc/passwd", "--help", "http://", "http://a\nb", " http://a", "HTTPS://a/b?c"}) {
    LumetNative::openBrowser(url);
    LumetNative::openWebView(url, "title");
  }
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a/b?c", "HTTPS://a/b?c"));
}

TEST(I18nSetting, ShowsWhatIsMissingAndNamesPictures) {
  Assets::setRoot(scratchDir());
  EXPECT_EQ(I18nSetting().getLanguageString("ok"), "国际化资源获取失败:keyok");

  PrivateFile::makeFolder(scratchDir() + "/i18n");
  PrivateFile::write(scratchDir() + "/i18n/string_CN.plist",
                     "<plist><dict><key>ok</key><string>确定</string></dict></plist>");
  EXPECT_EQ(localText("ok"), "确定");
  EXPECT_EQ(localText("no"), "No value for key:no");
  // The name is cut at its first dot, not its last, so a.b.png also becomes a_CN.png.
  for (const char* name : {"a", "a.png", "a.b.png"}) EXPECT_EQ(localPicture(name), "a_CN.png");
}
