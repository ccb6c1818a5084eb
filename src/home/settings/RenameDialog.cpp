/*
 * Lets the player type a new nickname, sends it to the server and shows the result. toChangeName()
 * builds the dialog, and its confirm button leads to sureChangeName(), which checks the text and
 * sends it with the reward id. The reply arrives later through the routes of addRoutes(), and only
 * a success changes the stored name.
 */
#include "data/MyGameInfo.h"
#include "data/rules/Names.h"
#include "engine/core/Format.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "home/HomeHud.h"
#include "home/ReplyRoutes.h"
#include "home/Rewards.h"
#include "home/SettingsDialog.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/bridge/LumetNative.h"

namespace SettingsDialog {
namespace {

// Six ideographs.
constexpr std::size_t kMaxNameBytes = 18;

// Both checks come before the dialog is closed, so a refused name leaves it open with the text
// still there.
void sureChangeName(StartScene* scene, MenuItem* button, const std::string& name, int rewardId) {
  // The length is counted in bytes, not characters. An ideograph commonly takes 3 bytes in UTF-8,
  // so six make 18 and just pass, while a seventh brings 21 and is refused; 18 Latin letters pass
  // too.
  if (name.empty() || name.size() > kMaxNameBytes) return scene->showTip("昵称请在6个中文字符以内！");
  if (Names::hasControlCharacter(name)) return scene->showTip(Names::kNicknameWithControls);
  StartScene::cancelTipDialog(button);
  // The wait layer stays until a reply comes: both routes below take it away.
  scene->showWait("正在修改昵称", 1000);
  MyHttpConnection::getInstance()->sendChangeNickName(name, rewardId);
  Rewards::removeRewardRow(scene, rewardId);
}

// On success the reply's message is the new name itself, not a text to show.
void showNewName(StartScene* scene, const TQMessage& reply) {
  scene->removeWaitMenu();
  // Stored before refreshName() is called, so that the HUD is refreshed with the new name in
  // place.
  MyGameInfo::getInstance()->nickname = reply.msg;
  scene->getHud()->refreshName();
  // The server id is part of the key, so each server keeps its own name: server 3 uses
  // s3_nickname.
  Settings::setString(strf("s%d_nickname", LumetNative::serverId()), reply.msg);
  scene->showTip("修改昵称成功！");
}

}  // namespace

void toChangeName(StartScene* scene, int rewardId) {
  constexpr Size kBox{510, 300};
  constexpr Size kWell{264, 48};
  const Point center = winCenter();
  playClick();
  Layer* dialog = scene->add(Layer::create(), {}, 5, HomeTag::kPrompt);
  dialog->add(createBackdrop(180), center);
  dialog->add(MyUtil::getNormalBox(kBox.width, kBox.height), center);
  auto* menu = dialog->add(MyPriorityMenu::create(TouchPriority::Page), center - Point{0, 48});
  menu->add(createCloseCross(StartScene::cancelTipDialog), {kBox.width / 2 - 8, kBox.height / 2 + 40});
  menu->addShield();

  const std::string oldName = strf("旧昵称:　%s", MyGameInfo::getInstance()->nickname);
  dialog->addAnchored(Label::create(oldName, 35), Anchor::Left, center + Point{-200, 60});
  dialog->addAnchored(Label::create("新昵称:", 35), Anchor::Left, center + Point{-200, -10});

  TextField* field = TextField::create("点击此处输入", 36, {kWell.width - 24, 0});
  dialog->add(field, center + Point{60, -10});
  // The frame drawn around the text works as a button, so a tap anywhere on it focuses the field.
  Node* well = NinePatch::create("ui/serverMetalEditText.png", kWell);
  menu->add(SpriteMenuItem::create(well, nullptr,
                                   [field] {
                                     playClick();
                                     field->focus();
                                   }),
            {60, 40});
  menu->add(createButton(kConfirmLook,
                         [scene, field, rewardId](MenuItem* button) {
                           sureChangeName(scene, button, std::string(field->getText()), rewardId);
                         }),
            {0, -40}, -2);
}

void addRoutes(ReplyRoutes& routes) {
  // Success and failure need separate rows because the message means a name in one and a tip in
  // the other.
  routes.onSuccess(MessageType::UserReply, "updateNickname", showNewName);
  routes.onFailure(MessageType::UserReply, "updateNickname", endWaitWithTip);
}

}  // namespace SettingsDialog
