/*
 * Carries out button taps, whether the button was made in code or described by a script. A
 * scripted button carries its description with it; on a tap, runSelector picks the action from the
 * tag and hands the places of the home scene on to goHome.
 */
#include "framework/dialogs/MenuCallbacks.h"

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/HomeShortcuts.h"
#include "framework/script/Creators.h"
#include "net/connection/MyHttpConnection.h"
#include "net/connection/ReplyRouting.h"
#include "shell/bridge/LumetNative.h"

namespace MyUtil {
namespace {

// A script's "selectorTag".
enum class Selector { Command, Browser, Rankings, Records, Battle, Build, Army, Shop, Message };

void goHome(Selector place) {
  HomeShortcuts* home = homeShortcuts();
  if (!home) return;
  switch (place) {
    case Selector::Rankings: return home->toRankCallBack(1);
    case Selector::Records: return home->toRecordCallBack();
    case Selector::Battle: return home->toBattleScene();
    case Selector::Build: return home->toCreateCallBack();
    case Selector::Army: return home->toArmyCallBackSimple();
    case Selector::Shop: return home->toShopCallBack();
    default: return;
  }
}

void runSelector(const TQSpriteButtonCreator& script, MenuItem* button) {
  // The tag is an enumerator's position, from 0 for Command to 8 for Message, so reordering
  // Selector would change what scripts do. Unknown tags reach goHome and do nothing there.
  switch (const auto selector = static_cast<Selector>(script.selectorTag)) {
    case Selector::Command: return sendTcpOrderCallBack(button, script.varString, script.isOrderId);
    case Selector::Browser: return openBrowserCallBack(script.varString);
    case Selector::Message: return sendTQCommandMsg(script.varString);
    default: return goHome(selector);
  }
}

}  // namespace

void toExit() { LumetNative::exitApp(); }

void toSettingCallBack() {
  // The settings have to be requested before the game ends.
  LumetNative::toSetting();
  toExit();
}

void removeFromParentCallBack(MenuItem* button) { button->removeFromParent(); }

void sendTcpOrderCallBack(MenuItem* button, const std::string& members, bool ordered) {
  MyHttpConnection::getInstance()->sendCmdisOrderId(members, ordered);
  // Disabled at once, so that a second tap can't send the command again while the panel is
  // closing.
  button->setEnabled(false);
  dismiss(button->getParent());
}

void openBrowserCallBack(const std::string& address) { LumetNative::openBrowser(address); }

void sendTQCommandMsg(const std::string& envelope) {
  // An envelope that yields no message is dropped silently.
  if (const Ref<TQMessage> message = getMessageByCommander(envelope)) message->sendMsg();
}

MenuItem* createScriptButton(const TQSpriteButtonCreator& creator) {
  const SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  // Both pictures are checked before either is used, so a button is never half made.
  if (!frames->find(creator.frameStr) || !frames->find(creator.framePStr)) return nullptr;
  MenuItem* button = SpriteMenuItem::create(NinePatch::create(creator.frameStr, creator.size),
                                            NinePatch::create(creator.framePStr, creator.size),
                                            [creator](MenuItem* tapped) { runSelector(creator, tapped); });
  button->setPosition(creator.position);
  button->setZOrder(creator.zOrder);
  return button;
}

}  // namespace MyUtil
