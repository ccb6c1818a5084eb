/*
 * Builds the game's notices, most of them as an AdjutantDialog that is given its buttons and text,
 * then a depth, and at the end is made modal and animated in. The functions return the dialog
 * without adding it, except for the warnings, which put themselves into the running scene under a
 * common tag. A callback is moved into its button, so it lives as long as the button does. The
 * server notice is built from plain nodes instead and fits its text to a fixed space.
 */
#include "framework/dialogs/Tips.h"

#include "data/PlayerRules.h"
#include "data/records/BaseRecords.h"
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/dialogs/MenuCallbacks.h"
#include "framework/effects/TQActions.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"

namespace MyUtil {
namespace {

void showWarning(std::string_view text, MenuCallback onAcknowledge, int z) {
  Scene* scene = runningScene();
  // Without a running scene there is nowhere to show the warning, and it is dropped without a call
  // to onAcknowledge.
  if (!scene) return;
  auto* dialog = AdjutantDialog::create(TouchPriority::Warning);
  dialog->addText(text, {90, 45}, {400, 180});
  dialog->addButton(kAcknowledgeLook, AdjutantDialog::kButtonPlace, std::move(onAcknowledge));
  // Has to come before the new dialog is added: both carry the same tag, so a later removal could
  // hit the new one. The earlier warning goes without its callback being called.
  scene->removeChildByTag(DialogTag::kWarning);
  scene->addChild(dialog->makeModal()->growIn(), z, DialogTag::kWarning);
}

AdjutantDialog* createBuildingNotice(std::string_view heading, std::string_view building, std::string_view condition) {
  auto* dialog = AdjutantDialog::create(TouchPriority::Confirm);
  dialog->addLabel(Label::create(heading, 25, DialogColor::kText), {15, 80});
  // The name comes from the caller and is cut at a limit of 69, while the wording around it is
  // fixed.
  dialog->addLabel(Label::create(Utf8::truncate(building, 69), 30, {249, 155, 6}), {120, 40});
  dialog->addLabel(Label::create(condition, 25, DialogColor::kText), {120, -20});
  dialog->addButton(kAcknowledgeLook, {120, -100}, [](MenuItem* button) {
    playClick();
    dismiss(button);
  });
  return dialog->makeModal();
}

// Hangs a half-size resource icon and the price above the button's upper edge, as its children, so
// they move with it. The same button is returned, which lets the call stand inside a button list.
MenuItem* withPrice(MenuItem* button, int type, int price, float iconRise) {
  Sprite* icon = button->add(getResourceIcon(type), {10, button->getHeight() + iconRise});
  icon->setScale(0.5F);
  button->add(Label::create(std::to_string(price), 24, Color::Yellow), {icon->getWidth(), button->getHeight() + 20});
  return button;
}

}  // namespace

AdjutantDialog* getCommonTipDialog(std::string_view text, MenuCallback onAccept, TipType type) {
  // The shop offer differs from the other two types in its touch priority and in carrying the kTip
  // tag.
  auto* dialog = AdjutantDialog::create(type == TipType::ToShop ? TouchPriority::Confirm : TouchPriority::Tip);
  switch (type) {
    case TipType::Acknowledge: dialog->addButtonRow({createButton(kAcknowledgeLook, std::move(onAccept))}); break;
    case TipType::Confirm:
      dialog->addButtonRow({createButton(kConfirmLook, std::move(onAccept)), createButton(kCancelLook, dismiss)});
      break;
    case TipType::ToShop:
      dialog->addButtonRow({createCaptionButton("去商城", std::move(onAccept)), createCaptionButton("取消", dismiss)});
      dialog->setTag(DialogTag::kTip);
      break;
  }
  dialog->address(text);
  dialog->setZOrder(9999999);
  return dialog->makeModal()->popIn();
}

AdjutantDialog* getUionCommonTipDialog(std::string_view text, MenuCallback onAccept, TipType type) {
  AdjutantDialog* dialog = getCommonTipDialog(text, std::move(onAccept), type);
  // Replaces the depth of 9999999 set by the common version. This works because the dialog has not
  // been added to a parent yet.
  dialog->setZOrder(10);
  return dialog;
}

AdjutantDialog* getTipDialogModel(std::string_view text, std::string_view firstCaption, std::string_view secondCaption,
                                  int z, MenuCallback onFirst, MenuCallback onSecond) {
  auto* dialog = AdjutantDialog::create(TouchPriority::Tip);
  // Neither button gets dismiss here, so a caller that wants the dialog closed has to see to it in
  // both callbacks.
  dialog->addButtonRow({createLabelledButton(firstCaption, std::move(onFirst)),
                        createLabelledButton(secondCaption, std::move(onSecond))});
  dialog->say(text);
  dialog->setZOrder(z);
  return dialog->makeModal()->popIn();
}

// This form lies at 10000000, above the 9999999 of getCommonTipDialog; the form with a callback
// lies at 10000, below it, when they share a parent.
void showWarningDialog(std::string_view text) { showWarning(text, dismiss, 10000000); }

void showWarningDialog(std::string_view text, MenuCallback onAcknowledge) {
  showWarning(text, std::move(onAcknowledge), 10000);
}

AdjutantDialog* getNolvDialog(std::string_view feature, int level) {
  const std::string text = strf("副官:\n　　游戏等级不足『 %s』 需要%d级才能开启", feature, level);
  auto* dialog = AdjutantDialog::create(TouchPriority::LevelGate);
  // The limit of 99 applies to the finished text, so the fixed wording counts towards it as well
  // as the feature's name.
  dialog->addText(Utf8::truncate(text, 99), {90, 30}, {420, 200});
  dialog->addCloseButton(kAcknowledgeLook);
  dialog->setTag(DialogTag::kTip);
  dialog->setZOrder(101);
  return dialog->makeModal()->growIn();
}

AdjutantDialog* getNetworkDialog() {
  auto* dialog = AdjutantDialog::create(TouchPriority::Confirm);
  // The dialog grows in at once, while its backdrop stays invisible for a quarter of a second and
  // is fully there after half a second.
  fadeInAfter(dialog->addBackdrop(), 0.25F, 0.25F);
  dialog->addText("副官:\n　　指挥官，当前网络连接\n不可用，请联网！", {120, 40});
  dialog->addButtonRow({createButton(kConfirmLook, toSettingCallBack), createButton(kCancelLook, toExit)});
  return dialog->growIn();
}

AdjutantDialog* getGetMethodByAchievement(std::string_view building) {
  return createBuildingNotice("建筑：", building, "需要通过完成『成就』获得");
}

AdjutantDialog* getBuildingUnlockLayer(std::string_view building, int level) {
  // The run of spaces leaves room for the level icon and the digits, which are laid over this line
  // at the same height. A change to the wording or the font size means moving those two as well.
  AdjutantDialog* dialog = createBuildingNotice("解锁：", building, "需要               才能解锁");
  dialog->add(Sprite::create("levelIcon.png"), winCenter() + Point{80, -20})->setScale(0.6F);
  dialog->addAnchored(Digits::kNumber5.label(level), Anchor::Center, winCenter() + Point{120, -20});
  return dialog;
}

std::string getBuildingCountLimitByVipLevleWarn(int tag, int vipLevel) {
  const ServerBuilding* row = getServerBuilding(tag);
  // A higher premium level raises the limit for the gold bunker alone, so the other buildings get
  // the plain refusal. The test for a missing row also protects the read of limitCount below.
  if (tag != BuildingTag::kGoldBunker || vipLevel > kMaxVipLevel || !row) return "已经达到建筑的建造上限，无法建造。";
  // Speaks of the next level: at premium level 2 it names vip3 and the count allowed there.
  return strf("提高至vip%d可建造%d个。", vipLevel + 1,
              getBuildingCountLimitByVipLevle(tag, vipLevel + 1, row->limitCount));
}

AdjutantDialog* getHideWarDialog(std::string_view text, const HideWarInfo& entries,
                                 const std::function<void(MenuItem*, int)>& onEnter) {
  // Both counts have to be used up; one remaining entry of either kind is enough for the dialog.
  // The null return means that callers must check before adding it.
  if (entries.freeCount <= 0 && entries.costCount <= 0) {
    showWarningDialog("副官：\n     指挥官,你今日的战役次数已经用完,请明日再来。");
    return nullptr;
  }
  // The outer lambda may refer to onEnter because it is used up within this call. The inner one
  // stays with the button, so it holds copies of onEnter and the cost type.
  const auto entry = [&](const char* caption, int costType) {
    return createLabelledButton(caption, [onEnter, costType](MenuItem* button) { onEnter(button, costType); });
  };

  auto* dialog = AdjutantDialog::create(TouchPriority::Tip);
  dialog->addBackdrop();
  // Free entries come first: while one is left, the prices are not shown and onEnter receives 0.
  if (entries.freeCount > 0) {
    dialog->addButtonRow({entry("进入", 0)});
  } else {
    dialog->addButtonRow(
        {withPrice(entry("功勋", ResourceType::kGlory), ResourceType::kGlory, entries.glory, 20),
         withPrice(entry("钻石", ResourceType::kDiamond), ResourceType::kDiamond, entries.diamond, 22)});
  }
  dialog->addCloseCross();
  dialog->address(text);
  return dialog->makeModal()->appear(0.5F, 0.5F, 0.1F);
}

Layer* getServerTipDialog(std::string_view text, MenuCallback onConfirm) {
  Layer* dialog = Layer::create();
  dialog->addChild(createBackdrop(200));
  dialog->add(getServerTipBack(533, 300), winCenter());
  dialog->add(Sprite::create("warn.png"), winCenter() + Point{-155, 40})->setScale(1.25F);

  MyPriorityMenu* menu = dialog->add(MyPriorityMenu::create(TouchPriority::ServerTip), {});
  menu->add(createButton(kConfirmLook, std::move(onConfirm)), winCenter() + Point{0, -80});
  menu->addShield();

  // The server's texts can be of any length, and must stay between the sign and the frame.
  Label* label = Label::create(text, 35);
  // Lines that are broken already keep their breaks, if a slightly smaller size allows that.
  while (text.find('\n') != text.npos && label->getWidth() > 330 && label->getFontSize() > 25) {
    // Runs through 35, 33, 31, 29 and 27 and stops at 25 at the latest, since the size is tested
    // before it is lowered.
    label->setFontSize(label->getFontSize() - 2);
  }
  label->setAlignment(Align::Center, VerticalAlign::Center);
  // Follows the first loop because that one measures the text's natural width, which a box would
  // hide. From here on the text wraps at 330, and the next loop shrinks it in steps of two until
  // it fits 170 in height. The sizes are odd, so 17 still passes the test and 15 is the smallest;
  // a text too long even for that stays cut off.
  label->setBox({330, 170});
  while (label->isCutOff() && label->getFontSize() > 16) label->setFontSize(label->getFontSize() - 2);
  label->setColor(DialogColor::kTitle);
  dialog->add(label, winCenter() + Point{70, 40});
  return dialog;
}

}  // namespace MyUtil
