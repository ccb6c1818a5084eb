#include "home/entries/Departure.h"

#include "data/MyGameInfo.h"
#include "engine/scene/Sprite.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyMenuItem.h"
#include "home/StartScene.h"

namespace BattleEntries {

MenuItem* createEntryButton(std::string_view icon, float iconSide, MenuCallback onTap) {
  MenuItem* button = MyMenuItem::create(Sprite::create("huodongButton.png"), std::move(onTap));
  Sprite* picture = button->add(Sprite::create(icon), button->getContentSize().center() + Point{0, 10});
  picture->setScale(iconSide / std::max({picture->getWidth(), picture->getHeight(), 1.F}));
  return button;
}

bool requireLevel(StartScene* scene, std::string_view feature, int level) {
  if (MyGameInfo::getInstance()->getLevel() >= level) return true;
  scene->addChild(MyUtil::getNolvDialog(feature, level), 2);
  return false;
}

void depart(StartScene* scene, std::string_view waitText, int code, TransitonScene::Payload payload) {
  scene->showWait(waitText);
  playClick();
  scene->leaveFor(code, std::move(payload));
}

}  // namespace BattleEntries
