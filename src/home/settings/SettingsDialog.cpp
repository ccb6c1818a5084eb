/*
 * Shows the settings dialog, with rows for name, avatar and flag that lead to the shop, and
 * switches for music and effects. toSetting() lays out the rows with addRow(); addSwitch() builds
 * on it and works directly on the flags in MyGameInfo, which it also saves. The account row is
 * made separately and returned to the caller, who supplies what its buttons do.
 */
#include "home/SettingsDialog.h"

#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/StartScene.h"

namespace SettingsDialog {
namespace {

constexpr Color kCaptionColor{232, 206, 182};
constexpr float kFontSize = 20;

// Describes one sound switch. The member pointer picks the flag in MyGameInfo, so that one
// function can serve both music and effects.
struct Switch {
  const char* caption;
  bool MyGameInfo::*isOn;
  const char* key;
  void (*setVolume)(float);
};

// Must live as long as the program, since the tap handler in addSwitch() keeps a reference to it.
constexpr Switch kMusic{"背景音乐:", &MyGameInfo::musicOn, Sound::kMusicSwitch, Audio::setMusicVolume};
constexpr Switch kEffects{"音效:", &MyGameInfo::effectsOn, Sound::kEffectsSwitch, Audio::setEffectsVolume};

// Where a row's value starts; a switch's state stands a little further right.
constexpr float kValueX = 100;
constexpr float kStateX = 120;

// What a setting is called, what it is now, and the button that changes it. The captions start in one column.
void addRow(Node* dialog, float y, std::string_view caption, Node* value, float valueX, Label* action,
            MenuCallback onTap) {
  // The row starts 215 left of the centre and its button sits at 400 within it, so 185 right of
  // the centre.
  Node* row = dialog->add(Node::create(), winCenter() + Point{-215, y});
  row->addAnchored(Label::create(caption, kFontSize, kCaptionColor), Anchor::Left, {0, 20});
  row->addAnchored(value, Anchor::Left, {valueX, 20});
  MenuItem* button = createStretchedButton(kPlainLook, {120, 35}, "", kFontSize, kCaptionColor, std::move(onTap));
  // The button is created without a caption and gets the label as a child, so the caller can keep
  // the label and change its text later.
  button->add(action, button->getContentSize().center(), 1);
  row->add(MyPriorityMenu::create(TouchPriority::Popup, {button}), {400, 20});
}

Label* createText(std::string_view text) { return Label::create(text, kFontSize, kCaptionColor); }

Node* createPicture(std::string_view name, float scale) {
  Sprite* picture = Sprite::create(name);
  picture->setScale(scale);
  return picture;
}

// The handler holds references to the player's flag and to the setting, so both must outlive the
// dialog. Pass one of the constants above, not a temporary.
void addSwitch(Node* dialog, float y, const Switch& setting) {
  Label* state = createText("");
  Label* action = createText("");
  // The two labels say opposite things: the left one tells the present state, the button tells
  // what a tap will do. With the sound on, they read as switched on and as switch off.
  const auto refresh = [state, action](bool on) {
    state->setString(on ? "已经【开启】" : "已经【关闭】");
    action->setString(on ? "关闭" : "开启");
  };
  // A reference, not a copy, so that flipping it below changes the player's own setting.
  bool& on = MyGameInfo::getInstance()->*setting.isOn;
  refresh(on);
  addRow(dialog, y, setting.caption, state, kStateX, action, [&on, &setting, refresh] {
    // Flipped first, because the volume, the saved value and the labels are all taken from the new
    // state.
    on = !on;
    setting.setVolume(on ? 1 : 0);
    Settings::setBool(setting.key, on);
    refresh(on);
  });
}

// Changes nothing by itself: it explains that a rename card is needed and offers the way to the
// shop.
void chanageNickname(StartScene* scene) {
  scene->addChild(MyUtil::getCommonTipDialog(
                      "更改角色昵称需要使用[改名卡]，是否去商城购买？", [scene] { scene->toShopCallBack(); },
                      MyUtil::TipType::ToShop),
                  49);
}

// The shop opens only if the player's data allows the change; otherwise a tip says that the
// feature is not open yet.
void toShopIf(StartScene* scene, bool onSale) {
  if (onSale) return scene->toShopCallBack();
  scene->showTip("该功能尚未开放,敬请期待");
}

}  // namespace

void toChangeAvatar(StartScene* scene) { toShopIf(scene, MyGameInfo::getInstance()->canChangeAvatar); }

void toChangeFlag(StartScene* scene) { toShopIf(scene, MyGameInfo::getInstance()->canChangeFlag); }

// Makes only the row and leaves its place to the caller.
Node* createSettingMenuManagerAccountLayer(bool bound, MenuCallback onChangePassword, MenuCallback onBind) {
  const auto createButton = [](std::string_view caption, MenuCallback onTap) {
    return createStretchedButton(kPlainLook, {120, 35}, caption, kFontSize, kCaptionColor, std::move(onTap));
  };
  Node* row = Node::create();
  Menu* menu = row->add(MyPriorityMenu::create(TouchPriority::Popup), {400, 20});
  menu->add(createButton("修改密码", std::move(onChangePassword)), {-140, 0});
  // An account that is already bound keeps its button, but with another caption and disabled.
  menu->add(createButton(bound ? "已经绑定" : "绑定账号", std::move(onBind)), {})->setEnabled(!bound);
  return row;
}

void toSetting(StartScene* scene) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  // Also removes an earlier settings dialog, as this one uses the bottom panel's tag, so reopening
  // does not stack two.
  scene->cancelAllDialog();
  Layer* dialog = scene->add(Layer::create(), {}, 2, HomeTag::kBottomPanel);
  dialog->add(MyUtil::getTitleBack(600, 400, "设  置"), winCenter());
  auto* menu = dialog->add(MyPriorityMenu::create(TouchPriority::Shell), {});
  menu->addAnchored(createCloseCross(StartScene::cancelTipDialog), {0.65, 0.65}, winCenter() + Point{285, 200});
  menu->addAnchored(TQShieldTouchMenuItem::create({650, 515}), Anchor::Center, winCenter());

  // The rows stand 70 apart, from 110 down to -170; a further one would follow at -240.
  addRow(dialog, 110, "角色昵称:", createText(player.nickname), kValueX, createText("更改昵称"),
         [scene] { chanageNickname(scene); });
  addRow(dialog, 40, "角色头像:", createPicture(player.avatar, 0.7F), kValueX, createText("更换头像"),
         [scene] { toChangeAvatar(scene); });
  addRow(dialog, -30, "旗帜:", createPicture(player.nationalFlag, 0.9F), kValueX, createText("更换旗帜"),
         [scene] { toChangeFlag(scene); });
  addSwitch(dialog, -100, kMusic);
  addSwitch(dialog, -170, kEffects);

  // Starts at three quarters of its size and grows to full size in a quarter of a second.
  dialog->setScale(0.75F);
  dialog->runAction(act::scaleTo(0.25F, 1));
}

}  // namespace SettingsDialog
