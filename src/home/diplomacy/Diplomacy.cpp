/*
 * Opens and closes the fly-out menu of the diplomacy toggle and sets off fireworks over the home
 * scene. Either press first closes what else is open; an opening press then adds the alliance and
 * mail buttons, with a third when reinforcements have been asked for.
 */
#include "home/Diplomacy.h"

#include "alliance/ReinforceEventHandler.h"
#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/dialogs/Buttons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/HomeHud.h"
#include "home/Mail.h"
#include "home/PrizeViews.h"
#include "home/StartScene.h"

namespace Diplomacy {
namespace {

void addReinforceButton(Menu& flyOut) {
  MenuItem* button =
      MyUtil::getItemBySpriteNameAndLabelName("mainMenuBack.png", "mainMenuBack.png", "联 盟\n援 助", 20,
                                              {220, 200, 30}, ReinforceEventHandler::refreshReinforceList);
  // Starts on the toggle and springs out to -300, the next place after the alliance at -100 and
  // the mail at -200.
  flyOut.add(button, {})->runAction(act::easeElasticOut(act::moveTo(0.5F, {-300, 0}), 1));
}

}  // namespace

void displayConmunication(StartScene* scene, ToggleMenuItem* toggle) {
  // Closing the dialogs resets the toggle.
  const bool opening = toggle->getSelectedIndex() == 1;
  scene->dismissBuildingAllTransition();
  scene->cancelAllDialog();
  playClick();
  if (!opening) return;

  // Restores the state that closing the dialogs has just undone.
  toggle->setSelectedIndex(1);
  Menu* flyOut =
      addFlyOut(toggle, {{"unionIcon.png", {-100, 0}, [scene] { scene->toUnionCallBack(); }},
                         {"mailBoxIcon.png", {-200, 0}, [scene] { Mail::toDisplayMailCallBackWait(scene); }}});
  if (!MyGameInfo::getInstance()->reinforceRequests.empty()) addReinforceButton(*flyOut);
}

void addEffect(StartScene* scene) {
  ParticleSystem* firework = addFirework(scene, 49);
  firework->setBlend(Blend::Additive);
  firework->setLife(1.5F);
}

}  // namespace Diplomacy
