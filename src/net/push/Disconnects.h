#pragma once

#include <string>

// What follows the loss of the game connection, by the push trigger's reason: a silent return, or the login scene.
namespace Disconnects {

void onConnectionLost();

// The server orders the client out. It logs out, and shows the warning once the server has closed the connection.
void obeyExit(const std::string& warning);
void obeyUpdate(const std::string& warning);

}  // namespace Disconnects
