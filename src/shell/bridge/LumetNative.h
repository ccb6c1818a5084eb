#pragma once

#include <string>
#include <string_view>

// The game's calls to the host, and the login identity that the two share. A call that the host does not answer does
// nothing, or gives the empty text. The other direction is shell/HostEntry.h.
namespace LumetNative {
// Both are −1 until the login and the connection set them.
int userId();
void setUserId(int id);
int serverId();
void setServerId(int id);

// These three are asked for until the host gives an answer, which is then kept.
std::string getDeviceId();
std::string getMovraChannel();
std::string getServerInfos();

std::string getUniqueCode1();
std::string getUniqueCode2();

// Each of these first sends the logout notice to the game server. A login's result arrives on the bus.
void thirdAccountlogin();
void thirdGuestLogin();
void thirdAccountlogout();
void thirdExitGame();
void toMoreGame();

void toPurchase(int unused = 0);

// The address of a page, given by its path, on the activity web server (settings key "activityServer").
std::string activityPage(std::string_view path);
// Whether the address points at the stand-in that is used while that key is not set.
bool lacksServer(std::string_view url);
// Both refuse anything but http and https addresses.
void openBrowser(const std::string& url);
void openWebView(const std::string& url, const std::string& title);

void toSetting();
// The host's word that a second back press leaves, which the game takes as such for this long.
inline constexpr float kSecondPressSeconds = 2;
void showExitMessage();
void toShow();
void toHome();
void exitApp();
void deleteSoFile();
void updateRoleLvForVivo();

// The host alone updates the game and its server list.
inline void setServerInfoStr(std::string_view /*json*/) {}
inline void toUpdateGame() {}
}  // namespace LumetNative
