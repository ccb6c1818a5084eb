#include "desktop/HostServices.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Host.h"
#include "engine/platform/WebAddress.h"
#include "engine/scene/Director.h"
#include "shell/HostEntry.h"
#include "shell/bridge/HostClasses.h"
#include "shell/bridge/LumetNative.h"

namespace {

// Nothing leaves the machine: what a service would be told goes to the log, less whatever identifies the player.
class LoggedCrashReport : public CrashReport {
  void start(std::string_view /*applicationKey*/, std::string_view channel) override {
    logDebug("crash report: started on channel %s", channel);
  }
  void setUserInfo(std::string_view /*info*/) override { logDebug("crash report: user set"); }
  void leaveBreadcrumb(std::string_view text) override { logDebug("crash report: %s", text); }
};

HostOverlay& overlay() { return *singleton<HostOverlay>(); }

void defineText(HostObject& host, const char* method, std::string text) {
  host.define(method, [text = std::move(text)](const HostArguments&) { return text; });
}

// A method without a result, whose arguments are the Args.
template <class... Args, class Function>
void defineAction(HostObject& host, const char* method, Function function) {
  host.define(method, [function](const HostArguments& arguments) {
    [&]<size_t... index>(std::index_sequence<index...>) { function(std::get<Args>(arguments.at(index))...); }
    (std::index_sequence_for<Args...>());
    return HostValue();
  });
}

Rect toWindow(int left, int top, int width, int height) {
  const float scale = winSize().width / Director::getInstance()->getFrameSize().width;
  const Size size = Size(width, height) * scale;
  const Point corner = Point(left, top) * scale;
  return {{corner.x, winSize().height - corner.y - size.height}, size};
}

}  // namespace

HostServices::HostServices(HostOptions options) : options_(std::move(options)) {
  CrashReport::plugIn(std::make_unique<LoggedCrashReport>());
  defineText(hostClass(HostClass::kClientIndex), "getServerItems", options_.serverList);
  defineAccount();
  defineScreens();
  defineWebView();
}

void HostServices::update() { overlay().update(); }

bool HostServices::takeBackKey() { return overlay().takeBackKey(); }

void HostServices::defineAccount() {
  HostObject& util = hostClass(HostClass::kUtil);
  defineText(util, "getDeviceId", options_.deviceId);
  defineText(util, "getMovraChanael", "desktop");
  defineText(util, "getLocalMacAddress", "");
  defineText(util, "getLocalPhoneNumber", "");
  for (const char* method : {"Loginin", "QuickLogin"}) {
    defineAction(util, method, [this] { HostEntry::thirdlogincallback(options_.account); });
  }
  // There is no account service to leave, no store to tell and no downloaded library to delete.
  for (const char* method : {"Loginout", "updateRoleLv", "deleteSoFile", "toShow", "toMoreGame"}) {
    defineAction(util, method, [] {});
  }
}

void HostServices::defineScreens() {
  HostObject& util = hostClass(HostClass::kUtil);
  const auto quit = [this] { askedToQuit_ = true; };
  defineAction(util, "exitApp", quit);
  // A question waits for its answer, and Esc is the answer that stays.
  defineAction(util, "QuitShow", [quit] {
    overlay().showNotice({.text = "指挥官，要离开战场吗？",
                          .buttons = {{"退出游戏", quit}, {"取消", {}}},
                          .seconds = 0,
                          .back = HostOverlay::BackKey::Closes});
  });
  // The game takes a second press in that time as its own way out, which the notice announces and leaves to it: on the
  // base that press saves and logs out, on the tutorial's base it goes to the desktop.
  defineAction(util, "showMessage", [quit] {
    overlay().showNotice(
        {.text = "再按一次 Esc 离开", .buttons = {{"退出游戏", quit}}, .seconds = LumetNative::kSecondPressSeconds});
  });
  defineAction(util, "toHome", options_.minimise);
  defineAction(util, "toSetting", [] { logInfo("check this machine's network settings"); });
  defineAction<int, int>(util, "toPuchase", [this](int userId, int serverId) {
    if (!options_.topUp) return overlay().showSheet("这台服务器不提供充值，不会收取任何费用");
    options_.topUp(serverId, userId);
    overlay().showSheet("本游戏不收取任何费用");
  });
  defineAction<std::string>(util, "openBrowser", [this](const std::string& url) { openPage(url, "网页"); });
  defineAction<std::string, std::string>(util, "openWebView",
                                         [this](const auto& url, const auto& title) { openPage(url, title); });
}

void HostServices::defineWebView() {
  hostClass(HostClass::kWebView).define("getTQWebView", [this](const HostArguments&) {
    const auto url = std::make_shared<std::string>();
    const Ref<HostOverlay::WebBox> box = overlay().addWebBox([this, url] { openPage(*url, "网页"); });
    const auto view = makeRef<HostObject>();
    for (const char* method : {"addTQWebView", "updateUrl"}) {
      defineAction<std::string>(*view, method, [url](const std::string& address) { *url = address; });
    }
    defineAction<int, int, int, int>(*view, "updateLayoutParam",
                                     [box](auto... pixels) { box->cover(toWindow(pixels...)); });
    defineAction<bool>(*view, "setVisible", [box](bool visible) { box->setVisible(visible); });
    defineAction(*view, "removeTQWebView", [box] { box->closed = true; });
    return view;
  });
}

void HostServices::openPage(const std::string& url, const std::string& title) {
  const char* outcome = LumetNative::lacksServer(url)                    ? "尚未设置网页服务器，无法打开"
                        : isWebAddress(url) && options_.openBrowser(url) ? "已在浏览器中打开"
                                                                         : "无法打开浏览器";
  overlay().showNotice(strf("『%s』\n%s", title, outcome));
}
