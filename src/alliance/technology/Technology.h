#pragma once

#include <string>

struct AllianceTechnologyBean;
namespace ui {
class Widget;
}

// The alliance's technology tree. Its tab is not open yet, so only the member limit has an effect.
namespace UnionTechnology {

// The scene's wait layer while a request about a technology is under way.
inline constexpr int kWaitTag = 4013;

// The seats that the player state's technologies add to the alliance.
int getMemberLimitBonus();

// Fills the window's technology panel.
void assembleUnionTech(ui::Widget* panel);

// The dialogs of a technology: one that can be raised, one that is being researched, and one at its highest level.
void toTechItem(const AllianceTechnologyBean& technology);
void toAllianceScienceSpeedUp(const AllianceTechnologyBean& technology);
void toHasMaxLevelTechItem(const AllianceTechnologyBean& technology);

// Of its running research; 0 when there is none.
int getSecondsLeft(const AllianceTechnologyBean& technology);
int getProgressPercent(const AllianceTechnologyBean& technology);
std::string calculateTimeToString(int seconds);

}  // namespace UnionTechnology
