#pragma once

class Node;
class StartScene;

// Endless pulses that draw the eye: a strong one and a gentle one.
void shakeEffect(Node* node);
void shakeEffect2(Node* node);

// The marks for something new on the buttons of the head-up display. While the navigation menu is folded, the menu
// button repeats those for records and reinforcements. In a scene without the display they do nothing.
namespace HudBadges {

void addRecordNewIcon(StartScene* scene);
// With the number of the allies' open requests; without any, the mark goes.
void addReinforceNewIcon(StartScene* scene);

// Chooses among the three below by the player's achievements.
void refreshAchievementsTip(StartScene* scene);
void addAcievementsCompletetIcon(StartScene* scene);
void addTimeLimitAcievementsCompletetIcon(StartScene* scene);
void removeAllAchievementsIcon(StartScene* scene);

// Clears the menu button.
void removeMainIcon(StartScene* scene);

}  // namespace HudBadges
