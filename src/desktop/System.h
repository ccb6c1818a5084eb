#pragma once

#include <string>

// What the host asks of the operating system.
namespace System {
// Lets the memory of a freed picture go back at once: see the definition.
void returnLargeBlocks();
// $XDG_DATA_HOME/bridgehead.
std::string defaultDataFolder();
// False when another running process has claimed it.
bool claimFolder(const std::string& folder);
// Whether a new file can be made there, as every save makes one.
bool canWriteIn(const std::string& folder);
// The baked assets lie beside the program.
std::string assetFolder();
// Hands an http or https address to the user's browser. Returns whether that could be started.
bool openInBrowser(const std::string& url);
}  // namespace System
