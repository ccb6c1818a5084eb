/*
 * Opens the training camp and keeps the barracks' reminder up to date. Opening takes two steps:
 * toConscriptionCallbackWait() asks the server for the camp behind a wait sign, and
 * toConscriptionCallback() takes the sign down and shows the dialog when the answer comes.
 * Separately, setCampTime() receives the training time left and, for an idle and poorly stocked
 * barracks, puts a button in the side menu that leads back to the first step.
 */
#include "home/Camp.h"

#include "base/CampTraningState.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/rules/ArmyPrices.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "home/camp/CampDialog.h"
#include "net/connection/MyHttpConnection.h"
#include "progression/QuestManager.h"

namespace Camp {
namespace {

// The tag by which removeCampButton() finds the button again in the side menu.
constexpr int kSideButtonTag = 1089;
// An idle barracks that is emptier than this asks for recruits.
constexpr float kWellStocked = 0.6F;

// Null without a working barracks.
CampTraningState* findTrainingState(const StartScene* scene) {
  const MyMap* map = scene->getMap();
  const auto* barracks = map ? map->getChildByTag<MyBuilding>(BuildingTag::kBarracks) : nullptr;
  // Null also when the barracks is in some other state, because the cast then fails.
  return barracks && barracks->isEnabled() ? as<CampTraningState>(barracks->getCurrentState()) : nullptr;
}

// Uses the barracks without a null test, so call it only after findTrainingState() has found one.
int capacityOf(const StartScene* scene, int vipLevel) {
  const int level = scene->getMap()->getChildByTag<MyBuilding>(BuildingTag::kBarracks)->getLevel();
  return ArmyPrices::campCapacity(*MyUtil::getServerBuilding(BuildingTag::kBarracks), level, vipLevel);
}

// Counts ready troops only, not queued ones: 10 troops of 2 places and 5 of 1 hold 25.
int placesHeld() {
  int places = 0;
  for (const CreatorInfoBean* card : MyGameInfo::getInstance()->creatorInfoBeans) {
    places += card->availableCount * card->getCreator()->campSpace;
  }
  return places;
}

MenuItem* createSideButton(StartScene* scene, int freePlaces) {
  MenuItem* button = SideButtons::createButton("questCampIcon.png", 70, [scene] { toConscriptionCallbackWait(scene); });
  button->setTag(kSideButtonTag);
  button->addAnchored(Digits::kNumber6.label(freePlaces), Anchor::Bottom, {button->getContentSize().center().x, 0})
      ->setScale(0.7F);
  return button;
}

Layer* createEmptyFrame() {
  Layer* dialog = Layer::create();
  CampDialog::addFrame(dialog);
  CampDialog::addCloseButton(dialog->add(MyPriorityMenu::create(TouchPriority::Shell), {}));
  return dialog;
}

}  // namespace

void toConscriptionCallbackWait(StartScene* scene) {
  removeCampButton(scene);
  scene->showWait("努力加载中", 99);
  MyHttpConnection::getInstance()->sendGetCampBean();
}

void toConscriptionCallback(StartScene* scene, const CampBean& camp) {
  scene->removeWaitMenu();
  scene->cancelAllDialog();
  const bool guided = QuestManager::getInstance()->findGuide(QuestRecord::Kind::SoldierTrain) != nullptr;
  if (CampTraningState* barracks = findTrainingState(scene)) {
    // The guided camp does without the premium places.
    const int capacity = capacityOf(scene, guided ? 0 : MyGameInfo::getInstance()->getVipLevel());
    scene->addChild(make<CampDialog>(scene, camp, CampDialog::Setup{barracks, capacity, guided}), 2,
                    HomeTag::kBottomPanel);
  } else if (guided) {
    scene->addChild(createEmptyFrame(), 2, HomeTag::kBottomPanel);
  }
}

void setCampTime(StartScene* scene, int seconds) {
  CampTraningState* barracks = findTrainingState(scene);
  if (!barracks) return;
  if (seconds > 0) return barracks->setTrainingTime(seconds);

  const int capacity = capacityOf(scene, 0);
  const int held = placesHeld();
  // Capacity is tested before it divides. With 100 places, 59 held give 0.59 and a button showing
  // 41, while 70 held give no button.
  if (capacity <= 0 || static_cast<float>(held) / static_cast<float>(capacity) >= kWellStocked) return;
  barracks->setTrainingTime(0);
  barracks->addTrainingTip();
  // The old button goes first, so repeated answers do not pile up buttons.
  removeCampButton(scene);
  SideButtons::addDisplayHuodong(scene, createSideButton(scene, capacity - held));
}

void removeCampButton(StartScene* scene) {
  const Menu* column = scene->getSideMenu();
  if (auto* button = column ? column->getChildByTag<MenuItem>(kSideButtonTag) : nullptr) {
    SideButtons::removeSideButton(scene, button);
  }
}

}  // namespace Camp
