/*
 * Builds the login and registration forms of the own account on a board that drops over the login
 * scene. Both go through one helper that places captions, fields and the two bottom buttons, and
 * that lives only while the form is being built. Confirming a login hands the typed texts straight
 * to the scene's OwnAccount. Confirming a registration first checks them, then either shows a tip
 * and leaves the form open or raises a second dialog, whose own confirm button starts the request.
 */
#include "net/ownaccount/AccountForms.h"

#include "engine/actions/Actions.h"
#include "engine/platform/Settings.h"
#include "engine/ui/TextField.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "net/AccountKeys.h"
#include "net/ServerScene.h"
#include "net/login/LoginPieces.h"
#include "net/ownaccount/OwnAccount.h"

using namespace LoginPieces;

namespace {

// A form on the board that drops from the window's top. Places count from the middle of the board's top edge.
class Form {
 public:
  // The layer and the menu inside it both sit at {}, so one origin serves both. It is the window's
  // top middle, hence the negative y values: in a 960 by 640 window {-270, -320} lands on {210,
  // 320}.
  explicit Form(ServerScene* scene) : scene_(scene), origin_(winSize().width / 2, winSize().height) {
    layer_ = dropBoard(scene->openList(3))->add(Layer::create(), {});
    menu_ = layer_->add(MyPriorityMenu::create(TouchPriority::Hud), {});
  }

  template <class T>
  T* add(T* node, Point place) {
    return layer_->add(node, origin_ + place);
  }

  // The edit box behind the field goes into the menu, the field itself into the layer. The box's
  // size then bounds the text, 20 points narrower so that it stays clear of the frame.
  TextField* addField(Point place, float scale, std::string_view placeholder, float fontSize) {
    TextField* field = add(TextField::create(placeholder, fontSize), place);
    const Size box = menu_->add(createEditBox(field, scale), origin_ + place)->getContentSize();
    field->setBox({box.width - 20, box.height});
    field->setAlignment(Align::Left, VerticalAlign::Center);
    return field;
  }

  void addButtons(std::string_view picture, Callback onConfirm) {
    // Captures the scene and not this Form, which is gone by the time the button can be tapped.
    const auto cancel = [scene = scene_](MenuItem* button) { scene->closeList(button, raiseBoard()); };
    menu_->add(createScaledButton(picture, 1.3F, std::move(onConfirm)), origin_ + Point{-100, -520});
    menu_->add(createScaledButton("serverCancelServerList.png", 1.1F, cancel), origin_ + Point{100, -520});
  }

 private:
  ServerScene* scene_;
  Point origin_;
  Layer* layer_;
  Menu* menu_;
};

// Shows what was typed for a last look, with a star for each byte of the password. The signature
// is sent along without being shown. Nothing is checked again here, so the caller must have passed
// the bean through findFault.
void confirmRegistration(ServerScene* scene, const UserBean& user) {
  const Point center = winCenter();
  Layer* dialog = scene->add(Layer::create(), {}, 6);
  dialog->addChild(createBackdrop(200));
  dialog->add(MyUtil::getServerTipBack(600, 338), center);

  Point place = center + Point{-250, 120};
  for (const std::string& line :
       {strf("账号:%s", user.movraId), strf("密码:%s", std::string(user.password.size(), '*')),
        strf("昵称:%s", user.nickname), strf("QQ:%s", user.qq)}) {
    dialog->addAnchored(Label::create(line, 30), Anchor::Left, place);
    place.y -= 48;
  }
  dialog->add(Label::create("头像:", 30), center + Point{185, 120});
  dialog->add(Sprite::create("avatar0.png"), center + Point{185, 35})->setScale(1.3F);

  // Copies the bean, since the caller's is a local that ends long before the tap.
  const auto confirm = [scene, user](MenuItem* button) {
    scene->getOwnAccount().registerGameWait(user);
    MyUtil::dismiss(button);
  };
  MyPriorityMenu* menu = dialog->add(MyPriorityMenu::create(TouchPriority::ServerTip), {});
  menu->add(createButton(kCancelLook, MyUtil::dismiss), center + Point{-100, -110});
  menu->add(createButton(kConfirmLook, confirm), center + Point{100, -110});
  menu->addShield();
}

}  // namespace

void AccountForms::toDisplayLogin(ServerScene* scene) {
  Form form(scene);
  const auto addRow = [&](std::string_view caption, float y) {
    form.add(Label::create(caption, 40, kChosenColor), {-270, y});
    return form.addField({20, y}, 2, "", 35);
  };
  TextField* account = addRow("账 号:", -320);
  TextField* password = addRow("密 码:", -420);
  password->setMasked(true);
  // The account name is stored per server and is filled in only for a server that is known. The
  // password always has to be typed.
  if (scene->isServerKnown()) {
    account->setText(Settings::getString(AccountKeys::accountId(scene->getCurrentServer()->serverId)));
  }
  // The copied pointers lead to the live fields, so the texts are read at the tap and not when the
  // form is built.
  form.addButtons("serverLoginLabelButton.png", [=] {
    scene->getOwnAccount().loginEnterGameWait({.movraId = account->getText(), .password = password->getText()});
  });
}

void AccountForms::toDisplayRegister(ServerScene* scene) {
  Form form(scene);
  // The left column must be filled in; the right one may stay empty.
  const auto addRow = [&](bool required, int row, std::string_view caption, std::string_view placeholder) {
    // Rows are 54 points apart and counted per column: row 3 on the left is at {-130, -452}, row 0
    // on the right at {270, -290}.
    const Point place{required ? -130 : 270, -290 - 54 * row};
    form.add(Label::create(caption, 28), place + Point{-115, 0})->setAnchorPoint(Anchor::Right);
    if (required) form.add(Label::create("※", 25, Color::Red), place + Point{125, 0});
    return form.addField(place, 1, placeholder, 18);
  };
  TextField* account = addRow(true, 0, "输入账号:", "输入4-11位英文或数字");
  TextField* password = addRow(true, 1, "输入密码:", "输入6-11位英文或数字");
  TextField* again = addRow(true, 2, "确认密码:", "再次输入上面的密码");
  TextField* nickname = addRow(true, 3, "输入昵称:", "输入6位以下昵称");
  TextField* qq = addRow(false, 0, "QQ号码:", "");
  TextField* signature = addRow(false, 1, "签名档:", "输入签名在40字以内");
  form.add(Label::create("选择头像:", 28), {155, -420})->setAnchorPoint(Anchor::Right);
  form.add(Sprite::create("avatar0.png"), {210, -420});
  form.add(Label::create("注:首次注册绑定\n“快速登陆”账号", 20), {290, -520});

  const int serverId = scene->getCurrentServer()->serverId;
  // OwnAccount::remember writes under these same keys after a success, so an earlier entry on this
  // server fills both fields.
  account->setText(Settings::getString(AccountKeys::accountId(serverId)));
  nickname->setText(Settings::getString(AccountKeys::nickname(serverId)));
  password->setMasked(true);
  again->setMasked(true);

  const auto toSureRegister = [=] {
    playClick();
    // Filled by position: the order must follow the members of UserBean, or texts end up in the
    // wrong fields without a compile error.
    const UserBean user{account->getText(), password->getText(), nickname->getText(), qq->getText(),
                        signature->getText()};
    const std::string_view fault = OwnAccount::findFault(user, again->getText());
    fault.empty() ? confirmRegistration(scene, user) : scene->showTip(fault);
  };
  form.addButtons("serverRegisterLabelButton.png", toSureRegister);
}
