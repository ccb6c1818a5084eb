#pragma once

#include <string>

class MenuItem;
class Node;
struct TQSpriteButtonCreator;

// What the buttons of common dialogs and of scene scripts do.
namespace MyUtil {

void toExit();
// Opens the device's settings and ends the game.
void toSettingCallBack();
void removeFromParentCallBack(MenuItem* button);

// Sends a command, given as JSON members without braces, and closes the panel three levels above the button.
void sendTcpOrderCallBack(MenuItem* button, const std::string& members, bool ordered);
void openBrowserCallBack(const std::string& address);
// Posts a reply envelope on the bus as if the server had sent it.
void sendTQCommandMsg(const std::string& envelope);

// A scripted button, for the caller to put in a menu; null when one of its frames is not loaded.
MenuItem* createScriptButton(const TQSpriteButtonCreator& creator);

}  // namespace MyUtil
