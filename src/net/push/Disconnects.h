#pragma once

#include <string>

// What follows the loss of the game connection, by the push trigger's reason: a silent return, or the login scene.
namespace Disconnects {

void onConnectionLost();
// The logout has been sent. Without a connection for the server to close it is acted on at once, and a reconnect
// that was due is given up.
void onLogout();
// No reconnect that is due or under way logs in behind the login scene.
void stopReconnecting();

// The server orders the client out. It logs out, and shows the warning once the server has closed the connection.
void obeyExit(const std::string& warning);
void obeyUpdate(const std::string& warning);

}  // namespace Disconnects
