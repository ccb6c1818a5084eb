/*
 * Turns activity records into side buttons, and a tap on such a button into a window. A push is
 * parsed into records, and each gets a button that carries its own copy of the record. The tap
 * closes other dialogs, drops the record from MyGameInfo, builds the window from the record's
 * scripts and finally removes the button.
 */
#include "home/Activities.h"

#include "data/MyGameInfo.h"
#include "data/Sheets.h"
#include "data/replies/ShopReplies.h"
#include "engine/scene/Director.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/MenuCallbacks.h"
#include "framework/script/TQJsonUtil.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/PrizeViews.h"
#include "home/ReplyRoutes.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"

namespace {

// The activity's own contents, from the window's lower-left corner.
Layer* getLayer(const HuodongBean& activity) {
  Layer* layer = Layer::create();
  for (const std::string& script : activity.labelScripts) {
    layer->addChild(TQJsonUtil::parseTQLabelTTFCreator(JsonDocument(script)).getNode());
  }
  for (const std::string& script : activity.spriteScripts) {
    layer->addChild(TQJsonUtil::parseTQSpriteCreator(JsonDocument(script)).getNode());
  }
  // Script buttons share one menu, apart from the menu that holds the window's close cross.
  Menu* menu = layer->add(MyPriorityMenu::create(TouchPriority::Popup), {});
  for (const std::string& script : activity.buttonScripts) {
    menu->addChild(MyUtil::createScriptButton(TQJsonUtil::parseTQSpriteButtonCreator(JsonDocument(script))));
  }
  return layer;
}

// An activity is opened once: its button goes with it.
void displayEggs(StartScene* scene, const HuodongBean& activity, MenuItem* button) {
  scene->cancelAllDialog();
  // Records are matched by icon and description together, so two that agree in both are dropped at
  // once.
  std::erase_if(MyGameInfo::getInstance()->adventureBeans,
                [&](const HuodongBean& other) { return other.icon == activity.icon && other.desc == activity.desc; });

  const Size size{activity.width, activity.height};
  Layer* window = Layer::create();
  window->add(MyUtil::getTitleBack(size.width, size.height, "奇 遇"), winCenter());
  // Shifting by half the size puts the layer's origin on the window's lower-left corner: a 600 by
  // 400 window moves it by -300 and -200.
  window->add(getLayer(activity), winCenter() - size.center());
  Menu* menu = window->add(MyPriorityMenu::create(TouchPriority::Panel), winCenter());
  menu->add(TQShieldTouchMenuItem::create(size), {});
  menu->add(createCloseCross(StartScene::cancelTipDialog), size.center());
  growIn(scene->add(window, {}, 2, HomeTag::kBottomPanel));
  // Must stay last. The activity reference points into the callback that the button owns, so it
  // may not be used once the button is gone.
  SideButtons::removeSideButton(scene, button);
}

}  // namespace

MenuItem* Activities::getButton(StartScene* scene, const HuodongBean& activity) {
  // The sheets are loaded before the icon is made, and so also before a tap runs the scripts.
  for (const std::string& sheet : activity.textures) MyUtil::addTexture(sheet);
  Sprite* image = Sprite::create("huodongButton.png");
  image->add(createGoodsIcon(activity.icon, {75, 75}, 1), image->getContentSize().center() + Point{0, 10});
  Label* caption = image->add(Label::create(activity.desc, 22), {image->getWidth() / 2, -3}, 1);
  caption->setAnchorPoint(Anchor::Bottom);
  caption->setScaleX(0.93F);
  return MyMenuItem::create(image, [scene, activity](MenuItem* button) { displayEggs(scene, activity, button); });
}

void Activities::addRoutes(ReplyRoutes& routes) {
  routes.onSuccess(MessageType::OtherPush, "activities", [](StartScene* scene, const TQMessage& push) {
    for (const HuodongBean& activity : MyJsonUtil::parseHuodongBean(push.detail)) {
      SideButtons::addDisplayHuodong(scene, getButton(scene, activity));
    }
  });
}
