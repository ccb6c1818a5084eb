#pragma once

class ServerScene;

// The two forms of the own-account login. Each takes the place of the scene's server list.
namespace AccountForms {
void toDisplayLogin(ServerScene* scene);
void toDisplayRegister(ServerScene* scene);
}  // namespace AccountForms
