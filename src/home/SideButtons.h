#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/MenuItem.h"

class MyBaseQuest;
class Node;
class Sprite;
class ReplyRoutes;
class StartScene;
struct GuideBean;
struct QuestRecord;
struct QuestUpdateMessage;

// The column of buttons at the left of the home scene, the quests among them, and the guide's tip.
namespace SideButtons {

// The round face of a side button, with its icon a little above the middle, fitted into a square of that side.
Sprite* createButtonImage(std::string_view icon, float iconSide);
MenuItem* createButton(std::string_view icon, float iconSide, MenuCallback onTap);
// Springs the button in at the foot of the column.
void addDisplayHuodong(StartScene* scene, MenuItem* button);
// Fades the button out and closes the column up. A disabled button counts as gone.
void removeSideButton(StartScene* scene, MenuItem* button);

void addDisplayQuest(StartScene* scene, MyBaseQuest* quest, bool isNew);
// Slides the quest's window in; null when the quest opens something else instead.
Node* displayMissionInfo(StartScene* scene, MyBaseQuest* quest);
// A button for each quest that the quest manager holds, from that index on.
void addDisplayQuests(StartScene* scene, int first = 0);
// Offers the quests to the quest manager; each one that it takes gets a button.
void addNewQuests(StartScene* scene, const std::vector<QuestRecord>& quests);
void updateQuestUI(StartScene* scene, const QuestUpdateMessage& update);
void toArchieveQuestPrize(StartScene* scene, int missionId);
void toDisplayGuideUI(StartScene* scene, const GuideBean& guide);

void addRoutes(ReplyRoutes& routes);

}  // namespace SideButtons
