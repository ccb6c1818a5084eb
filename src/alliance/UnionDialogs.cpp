/*
 * Opens and closes the alliance's layouts on the running scene and wraps the common tips,
 * questions and warnings. open puts a layout into a touch group of its own, and close removes that
 * whole group, layout included. A group is found again through its tag, so one opened with kNoTag
 * is closed through a widget inside it.
 */
#include "alliance/UnionDialogs.h"

#include "engine/scene/Director.h"
#include "engine/ui/TouchGroup.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "shell/i18n/I18nSetting.h"

namespace UnionDialogs {

ui::Widget* open(const Group& group) {
  auto* layer = ui::TouchGroup::create(group.priority);
  runningScene()->addChild(layer, group.z, group.tag);
  ui::Widget* root = layer->addCentred(group.layout);
  // find reads the root back from here, as the tag leads to the layer and not to the layout.
  layer->setUserObject(root);
  if (ui::Widget* button = root->tryFind("btn_close")) onClick(button, [root] { close(root); });
  return root;
}

ui::Widget* find(const Group& group) {
  // There may be no running scene yet, which counts as not open.
  const auto* layer = runningScene() ? runningScene()->getChildByTag<ui::TouchGroup>(group.tag) : nullptr;
  return layer ? as<ui::Widget>(layer->getUserObject()) : nullptr;
}

void close(const Group& group) {
  if (ui::Widget* root = find(group)) close(root);
}

// Climbs from the widget to its touch group, so a widget from anywhere within the layout will do.
// Does nothing if it is in no group.
void close(ui::Widget* widget) {
  if (auto* layer = widget->findAncestor<ui::TouchGroup>()) layer->removeFromParent();
}

void onClick(ui::Widget* button, Callback action) {
  button->onTap([action = std::move(action)] {
    playClick();
    action();
  });
}

void onClick(ui::Widget* button, std::string_view titleKey, Callback action) {
  button->setText(localText(titleKey));
  onClick(button, std::move(action));
}

void showTip(std::string_view text) { runningScene()->addChild(MyUtil::getCommonTipDialog(text)); }

void showTip(std::string_view text, Callback afterwards) {
  const auto onAccept = [afterwards = std::move(afterwards)](MenuItem* button) {
    MyUtil::dismiss(button);
    afterwards();
  };
  runningScene()->addChild(MyUtil::getCommonTipDialog(text, onAccept));
}

void confirm(std::string_view question, Callback action) {
  const auto onAccept = [action = std::move(action)](MenuItem* button) {
    MyUtil::dismiss(button);
    action();
  };
  runningScene()->addChild(MyUtil::getUionCommonTipDialog(question, onAccept, MyUtil::TipType::Confirm));
}

// Leaves no dialog to acknowledge and takes no callback, unlike showTip.
void refuse(std::string_view warning) {
  Audio::playEffect("sounds/sfx_error.wav");
  MyUtil::addWaringLayer(warning);
}

}  // namespace UnionDialogs
