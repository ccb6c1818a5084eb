#pragma once

#include <string>

// The host's calls into the game. All but the first must be made on the main thread.
namespace HostEntry {
// The platform account's id, or "error", "exit" or "cancel".
void thirdlogincallback(const std::string& result);
// Above 0 turns music and effects fully on, anything else off.
void thirdSetVolume(int volume);
// The host is ready for the loading scene to move on.
void startNextScence();
// Ends the session; the disconnect that follows leads back to the login scene.
void logout();

std::string getUserName();
std::string getServerId();
std::string getUserLv();
std::string getUserId();
}  // namespace HostEntry
