/*
 * Sets up a scene for looking at another player's base. The buildings are built first, then come
 * the battle trigger, the commanders of both sides, the back and names buttons and the chat. The
 * base's own style is parsed last, and only if it has one.
 */
#include "battle/ViewPlayerScence.h"

#include "battle/BattleHud.h"
#include "battle/BattleSceneTrigger.h"
#include "data/records/BaseRecords.h"
#include "data/replies/UnitReplies.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "net/ChatUtil.h"

ViewPlayerScence::ViewPlayerScence(const BattleBase& base) {
  using namespace BattleHud;
  buildBase(base, base.buildings,
            {.trophyRate = base.trophyRate, .buffs = Battlefield::Rules::Buffs::DepotsOnly, .starred = false});

  trigger_.reset(BattleSceneTrigger::create(this));
  addCommanders(Commander::player(), Commander::enemy(base));
  addBackButton();
  addNamesButton({winSize().width - 100, 213}, true);
  ChatUtil::getInstance()->addChatUI(this);
  if (!base.creatorStyle.empty()) MyJsonUtil::parseCreatorStyle(base.creatorStyle);
}

ViewPlayerScence::~ViewPlayerScence() { logDebug("ViewPlayerScence released!"); }
