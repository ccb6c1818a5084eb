/*
 * Opens a mail session with another player or a view of their base, and puts the help and
 * technology dialogs on the running scene. Each dialog sits in its own touch group under a fixed
 * tag. The close button keeps no pointer to the group but looks up that tag in whatever scene is
 * running when it is tapped.
 */
#include "framework/dialogs/EventManager.h"

#include "data/records/UnionRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TouchGroup.h"
#include "framework/util/Boxes.h"
#include "framework/util/Sounds.h"
#include "home/Mail.h"
#include "home/StartScene.h"
#include "net/wire/Decimal.h"
#include "shell/TransitonScene.h"

namespace {

constexpr int kInstructionTag = 100028;
constexpr int kTechnologyTag = 8888103;

ui::TouchGroup* addGroup(int touchPriority, int z, int tag) {
  auto* group = ui::TouchGroup::create(touchPriority);
  runningScene()->addChild(group, z, tag);
  return group;
}

void closeDialogLayer() {
  playClick();
  runningScene()->removeChildByTag(kInstructionTag);
}

void closeTechnologyLayer() {
  playClick();
  runningScene()->removeChildByTag(kTechnologyTag);
  // Cached layouts are dropped only here, after the group has gone; closing the help dialog leaves
  // the cache alone.
  ui::purgeLayoutCache();
}

}  // namespace

EventManager* EventManager::getInstance() { return singleton<EventManager>(); }

void CommonEventHandler::toSendMail(ui::Widget* sender) const {
  playClick();
  const auto* box = as<TQValue<MyMemberBean>>(sender->getUserObject());
  // A user object of another type, or none, ends here, with the click already played.
  if (!box) return;
  const MyMemberBean member = box->getValue();
  if (StartScene* home = StartScene::running()) {
    Mail::toDisplaySessionDetailInstant(home, Decimal::toInt(member.userId), member.nickname);
  }
}

void CommonEventHandler::toViewOtherPlayer(ui::Widget* sender) const {
  playClick();
  if (sender->getUserData() <= 0) return logDebug("非法的userId");
  toViewPlayerDetailInstant(sender);
}

void CommonEventHandler::toViewPlayerDetailInstant(Node* item) const {
  // Checked again because menu items call this directly, without passing through
  // toViewOtherPlayer.
  if (item->getUserData() > 0) toViewPlayerMilitaryBase(static_cast<int>(item->getUserData()));
}

void CommonEventHandler::toViewPlayerMilitaryBase(int userId) const {
  TransitonScene::switchTo(SceneCode::ViewPlayer, userId);
}

void InstructionDialogHandler::showDialog(std::string_view title, std::string_view content) const {
  ui::Widget* layout = addGroup(-1025, 1003, kInstructionTag)->addCentred("publish/layoutInstructionDialog.ExportJson");
  layout->setTouchable(true);
  layout->find("lb_title")->setText(title);
  layout->find("textFieldContent")->setText(content);
  layout->find("btn_close")->onTap(closeDialogLayer);
}

void TechnologyEventHandler::toTechnologyLayer() const {
  ui::Widget* layout = addGroup(-524, 9, kTechnologyTag)->addCentred("publish/layout_base_tech.ExportJson", {0, -20});
  layout->setTouchable(true);
  // The close button is wired only when the layout contains a Panel named panel_content.
  if (layout->tryFind<ui::Panel>("panel_content")) layout->find("btn_close")->onTap(closeTechnologyLayer);
}
