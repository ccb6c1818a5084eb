#pragma once

#include "engine/scene/MenuItem.h"

class ReplyRoutes;
class StartScene;

// The player's name, portrait and flag, and the switches for music and sound.
namespace SettingsDialog {

void toSetting(StartScene* scene);
// Both lead to the shop, if the server sells portraits or flags.
void toChangeAvatar(StartScene* scene);
void toChangeFlag(StartScene* scene);
// The rename dialog, which uses up that rename card.
void toChangeName(StartScene* scene, int rewardId);

void addRoutes(ReplyRoutes& routes);

// A row for the account's password and binding. The dialog does not show it at present.
Node* createSettingMenuManagerAccountLayer(bool bound, MenuCallback onChangePassword, MenuCallback onBind);

}  // namespace SettingsDialog
