/*
 * Shows a prompt with a text field and two buttons, and sends the player's code or a skip to the
 * server. Both ways first cover the scene with a waiting layer and start its wait for an answer.
 * The dialog does not close itself or read the reply: LoginTrigger ends the wait on a refusal, and
 * the player can then try again.
 */
#include "net/login/InviteDialog.h"

#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Overlays.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "net/ServerScene.h"
#include "net/connection/MyHttpConnection.h"
#include "net/login/LoginPieces.h"

namespace {

// Compared with std::string::size, which counts bytes: seven digits are refused and eight go out.
constexpr size_t kShortestCodeBytes = 8;

MenuItem* createChoice(std::string_view caption, Callback onTap) {
  return createStretchedButton({"emptyButton.png", "emptyButtonP.png"}, {80, 40}, caption, 25, DialogColor::kTitle,
                               std::move(onTap));
}

}  // namespace

InviteDialog* InviteDialog::create(ServerScene* scene, std::string_view text) {
  return make<InviteDialog>(scene, text);
}

InviteDialog::InviteDialog(ServerScene* scene, std::string_view text) : scene_(scene) {
  const Point center = winCenter();
  addChild(createBackdrop(200));
  add(MyUtil::getServerTipBack(533, 300), center);
  add(Label::create(text, 25, {470, 0}, Align::Center), center + Point{0, 80})->setColor(DialogColor::kTitle);

  MyPriorityMenu* menu = add(MyPriorityMenu::create(TouchPriority::Shell), {});
  // The field is made before its box, because a tap on the box focuses this field.
  code_ = add(TextField::create("请输入邀请码", 30), center);
  // The box's size already includes the scale of 1.5, so the field takes it over unchanged.
  code_->setBox(menu->add(LoginPieces::createEditBox(code_, 1.5F), center)->getContentSize());
  code_->setAlignment(Align::Center, VerticalAlign::Center);

  menu->add(createChoice("确 定", guarded(this, &InviteDialog::sureInviteCallBack)), center + Point{80, -80});
  menu->add(createChoice("跳 过", guarded(this, &InviteDialog::skipInviteCallBack)), center + Point{-80, -80});
  menu->addShield();
}

void InviteDialog::sureInviteCallBack() {
  // Too short a code ends here, before the wait begins, so the player can correct it at once.
  if (code_->getText().size() < kShortestCodeBytes) return scene_->showTip("邀请码至少有8位", 11);
  wait();
  MyHttpConnection::getInstance()->sendInviteCode(code_->getText());
}

void InviteDialog::skipInviteCallBack() {
  wait();
  MyHttpConnection::getInstance()->sendSkipInvite();
}

// The login's wait: a server that says nothing more ends it with the tip of a bad network.
void InviteDialog::wait() {
  scene_->addChild(MyUtil::getWaitLayer("正在加载中"), 20);
  scene_->awaitAnswer();
}
