#pragma once

struct GuideBean;
struct MailBean;
struct ReinforceRequestBean;
struct TQMessage;

// What the pushes change on the screens, once the player state has taken them. Each does nothing unless its scene is
// the running one.
namespace ScreenPushes {

// The home scene.
void showGuide(const GuideBean& guide);
void showMail(MailBean& conversation);
void refreshAchievementsTip();
void removeQuest(int missionId);

// The alliance.
void refreshUnionTechnology();
void showReinforceRequests();
void showReinforceRequest(const ReinforceRequestBean& request);
// Gives whether the event is consumed.
bool handleWarRoomEvent(const TQMessage& event);

// A battle.
void confirmBattleResult();
void showReinforceArmies();

}  // namespace ScreenPushes
