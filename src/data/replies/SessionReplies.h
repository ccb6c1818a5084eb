#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records/SessionRecords.h"

// The server list, the login, and the pushes by which the server steers the client.
namespace MyJsonUtil {

// The host's list of game servers.
std::vector<SeverInfoBean> parseServerInfo();
std::vector<SeverInfoBean> parseServerInfo(std::string_view text);
// Sets the player's nickname and the session's user id.
void parseLoginInfo(std::string_view text);

// "replaceScene"; nothing without a "sceneId".
std::optional<SceneSwitch> parseTransitonScene(std::string_view text);
// "chargeshow"; nothing without a "showtip".
std::optional<GuideBean> parseGuideShowContent(std::string_view text);

}  // namespace MyJsonUtil
