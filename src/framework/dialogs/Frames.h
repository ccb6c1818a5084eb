#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The game's panel backgrounds. Unless noted, each is a container of the panel's size, anchored at its centre.
namespace MyUtil {

// 684 × 334, with and without the adjutant at its left.
Sprite* getDialogBack();
Sprite* getDialogBackNoGirl();
// 757 × 536.
Sprite* getRecordBack();
// 620 × 420.
Sprite* getVictoryUIBack();
inline Sprite* getManouerUIBack() { return getVictoryUIBack(); }
// 650 × 460.
Sprite* getUpdateDialogBack();
// 900 × 600.
Sprite* getChargeBack();
// 810 × 584.
Sprite* getServerRegistBack();
// 836 × 460.
Sprite* getCreateUnionBack();
// 850 × 85.
Sprite* getTelephoneComplaints();

Sprite* getNormalBox(float width, float height);
Sprite* getSecondMenuBox(float width, float height);
Sprite* getLineBox(float width, float height);
Sprite* getServerTipBack(float width, float height);
Sprite* getZhijiaoBox(float width, float height);

// A layer with a titled panel centred on its origin.
Layer* getTitleBack(float width, float height, std::string_view title);
Layer* getTitleBox(float width, float height, bool closable, bool modal, std::string_view title);

// Their pieces are laid out in window coordinates. The shop's container is 960 × 640.
Sprite* getShopBack();
Layer* getUnionBack();

}  // namespace MyUtil
