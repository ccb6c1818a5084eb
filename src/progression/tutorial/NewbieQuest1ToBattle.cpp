/*
 * Supplies the quest's texts and draws its prize panel, which shows two units as unlocked without
 * granting anything.
 */
#include "progression/tutorial/NewbieQuest1ToBattle.h"

#include "data/Sheets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/DialogLook.h"

NewbieQuest1ToBattle::NewbieQuest1ToBattle()
    : MyBaseQuest(
          {.title = "进攻德军前哨站",
           .desc = "　　指挥官，据总部消息，德军暗中建设了一个前哨站。"
                   "哈罗德"
                   "司令指示，为了登陆作战的最终胜利，不惜一切代价将它摧毁。总部支援部队已到达，指挥这些部队，进攻！",
           .iconName = "questBattle.png"}) {}

NewbieQuest1ToBattle::~NewbieQuest1ToBattle() { logDebug("~NewbieQuest1ToBattle 结束了"); }

Node* NewbieQuest1ToBattle::getPrizeInfo() const {
  // One row per unit. The height is the only coordinate that differs, so another unit needs just
  // one more entry.
  constexpr struct {
    const char* portrait;
    const char* text;
    float y;
  } kUnlocks[] = {{"bubing1bp", "解锁\n『步枪兵』", 292}, {"M5Stuartbp", "解锁\n『M5轻型坦克』", 232}};

  Node* layer = Node::create();
  for (const auto& [portrait, text, y] : kUnlocks) {
    // Comes before `Sprite::create`, which asks for the same name with `.png` added.
    MyUtil::addTexture(portrait);
    Sprite* light = layer->add(Sprite::create("questLight.png"), {430, y});
    light->setScale(1.15F);
    light->setOpacity(200);
    layer->add(Sprite::create(strf("%s.png", portrait)), {430, y})->setScale(0.25F);
    layer->add(Label::create(text, 22, DialogColor::kText), {535, y});
  }
  // The layer has no parent yet; the caller has to attach it.
  return layer;
}
