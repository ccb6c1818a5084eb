/*
 * Puts up a window in the home scene and lets the tabs swap what it shows. No pointer to the
 * window is kept: the scene holds it under a fixed tag, and each function looks it up afresh, so a
 * window closed elsewhere is simply not found. Its content is one child under a tag of its own,
 * which setContent replaces and getContent reads back.
 */
#include "home/records/RecordDialog.h"

#include "data/MyGameInfo.h"
#include "data/rules/Ranks.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/BattleRecords.h"
#include "home/PrizeViews.h"
#include "home/StartScene.h"
#include "home/social/Pieces.h"

namespace RecordDialog {
namespace {

constexpr int kContentTag = 1003;
constexpr int kFrameTag = 1004;

// The list of defence waves takes the same place in the scene, but has no such frame.
Node* find(StartScene* scene) {
  Node* dialog = scene->getChildByTag(HomeTag::kRecordDialog);
  return dialog && dialog->getChildByTag(kFrameTag) ? dialog : nullptr;
}

}  // namespace

Layer* open(StartScene* scene) {
  // Whatever stands under this tag goes first, so that lookups by tag cannot meet two windows.
  scene->removeChildByTag(HomeTag::kRecordDialog);
  // A building's buttons would otherwise take the taps on the lists over them.
  scene->dismissBuildingAllTransition();
  Layer* dialog = scene->add(Layer::create(), {}, 2, HomeTag::kRecordDialog);
  const Point center = Social::fromCenter(kOffset);
  Sprite* frame = dialog->add(MyUtil::getRecordBack(), center, 0, kFrameTag);
  const float power = MyGameInfo::getInstance()->getPower();
  Sprite* plate = frame->addAnchored(Sprite::create("recordRankPlate.png"), Anchor::Left, {-2, kSize.height - 33});
  plate->add(MyUtil::getRankSprite(power), {42, 28})->setScale(0.65F);
  plate->add(Label::create(MyUtil::getRankString(power), 34), {120, 28});

  Menu* menu = dialog->add(MyPriorityMenu::create(TouchPriority::Panel), center, 1);
  // Counted from the menu's origin, which is the frame's centre: 757 x 536 gives {378.5, 268},
  // less {8, 34} is {370.5, 234}, near the upper right corner.
  menu->add(createCloseCross([scene] { BattleRecords::toCancelRecorder(scene); }), kSize.center() - Point{8, 34});
  menu->add(TQShieldTouchMenuItem::create(kSize), {});
  growIn(dialog);
  return dialog;
}

bool isOpen(StartScene* scene) { return find(scene) != nullptr; }

Node* getContent(StartScene* scene) {
  const Node* dialog = find(scene);
  return dialog ? dialog->getChildByTag(kContentTag) : nullptr;
}

void setContent(StartScene* scene, Node* content) {
  Node* dialog = find(scene);
  // With the window closed, the content is attached to nothing.
  if (!dialog) return;
  dialog->removeChildByTag(kContentTag);
  if (content) dialog->addChild(content, 0, kContentTag);
}

}  // namespace RecordDialog
