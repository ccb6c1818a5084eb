#include "shell/bridge/LumetNative.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebAddress.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/HostClasses.h"

namespace {

constexpr char kDefaultActivityServer[] = "http://activities.invalid";

struct BridgeState {
  int userId = -1;
  int serverId = -1;
  std::string deviceId;
  std::string serverInfoStr;
  std::string movraChannelStr;
};

BridgeState& state() { return *singleton<BridgeState>(); }

HostObject& util() { return hostClass(HostClass::kUtil); }

const std::string& askOnce(std::string& kept, const HostObject& host, std::string_view method) {
  if (kept.empty()) kept = host.ask<std::string>(method);
  return kept;
}

void logOutAndCall(std::string_view method) {
  MyHttpConnection::getInstance()->sendDisconnect();
  util().call(method);
}

void openPage(std::string_view method, const std::string& url, const HostArguments& arguments) {
  if (!isWebAddress(url)) return logWarning("refused to open an address that is not http or https");
  util().call(method, arguments);
}

}  // namespace

int LumetNative::userId() { return state().userId; }
void LumetNative::setUserId(int id) { state().userId = id; }
int LumetNative::serverId() { return state().serverId; }
void LumetNative::setServerId(int id) { state().serverId = id; }

std::string LumetNative::getDeviceId() { return askOnce(state().deviceId, util(), "getDeviceId"); }

std::string LumetNative::getMovraChannel() { return askOnce(state().movraChannelStr, util(), "getMovraChanael"); }

std::string LumetNative::getServerInfos() {
  return askOnce(state().serverInfoStr, hostClass(HostClass::kClientIndex), "getServerItems");
}

std::string LumetNative::getUniqueCode1() { return util().ask<std::string>("getLocalMacAddress"); }
std::string LumetNative::getUniqueCode2() { return util().ask<std::string>("getLocalPhoneNumber"); }

void LumetNative::thirdAccountlogin() { logOutAndCall("Loginin"); }
void LumetNative::thirdGuestLogin() { logOutAndCall("QuickLogin"); }
void LumetNative::thirdAccountlogout() { logOutAndCall("Loginout"); }
void LumetNative::thirdExitGame() { logOutAndCall("QuitShow"); }
void LumetNative::toMoreGame() { logOutAndCall("toMoreGame"); }

void LumetNative::toPurchase(int /*unused*/) { util().call("toPuchase", {userId(), serverId(), serverId()}); }

std::string LumetNative::activityPage(std::string_view path) {
  return Settings::getString("activityServer", kDefaultActivityServer).append(path);
}

bool LumetNative::lacksServer(std::string_view url) { return url.starts_with(kDefaultActivityServer); }

void LumetNative::openBrowser(const std::string& url) { openPage("openBrowser", url, {url}); }

void LumetNative::openWebView(const std::string& url, const std::string& title) {
  openPage("openWebView", url, {url, title});
}

void LumetNative::toSetting() { util().call("toSetting"); }
void LumetNative::showExitMessage() { util().call("showMessage"); }
void LumetNative::toShow() { util().call("toShow"); }
void LumetNative::toHome() { util().call("toHome"); }
void LumetNative::exitApp() { util().call("exitApp"); }
void LumetNative::deleteSoFile() { util().call("deleteSoFile"); }
void LumetNative::updateRoleLvForVivo() { util().call("updateRoleLv"); }
