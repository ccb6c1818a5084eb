#pragma once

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

}  // namespace SettingsDialog
