#include "home/SideButtons.h"

#include "engine/core/Log.h"

namespace SideButtons {

void addDisplayHuodong(StartScene*, MenuItem*) { unbuilt("SideButtons::addDisplayHuodong"); }

void addDisplayQuests(StartScene*, int) { unbuilt("SideButtons::addDisplayQuests"); }

void addNewQuests(StartScene*, const std::vector<QuestRecord>&) { unbuilt("SideButtons::addNewQuests"); }

void updateQuestUI(StartScene*, const QuestUpdateMessage&) { unbuilt("SideButtons::updateQuestUI"); }

void toArchieveQuestPrize(StartScene*, int) { unbuilt("SideButtons::toArchieveQuestPrize"); }

void toDisplayGuideUI(StartScene*, const GuideBean&) { unbuilt("SideButtons::toDisplayGuideUI"); }

}  // namespace SideButtons
