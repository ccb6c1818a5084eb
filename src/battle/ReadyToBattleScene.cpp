/*
 * Builds a scene from a background picture, icons for the targets and two exits. A tap on a target
 * opens the troop panel, whose callback switches to the attack with that target's user id. A scene
 * made by the constructor alone has neither menu nor targets.
 */
#include "battle/ReadyToBattleScene.h"

#include "battle/DriftingClouds.h"
#include "battle/TargetCard.h"
#include "battle/select/TroopPanel.h"
#include "data/records/BaseRecords.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/dialogs/Buttons.h"
#include "shell/TransitonScene.h"

namespace {

constexpr char kFront[] = "ui/area1.jpg";
// Their number also limits the targets: a sixth base gets no icon.
constexpr Point kPlaces[] = {{280, 270}, {400, 76}, {750, 20}, {780, 489}, {900, 326}};

MenuItem* createExit(const char* picture, int sceneCode) {
  return createGreyingButton(picture, [sceneCode] { TransitonScene::switchTo(sceneCode); });
}

}  // namespace

ReadyToBattleScene* ReadyToBattleScene::create(const std::vector<BaseInfoBean>& bases) {
  auto* scene = make<ReadyToBattleScene>();
  Menu* menu = scene->add(Menu::create(), {});
  for (size_t i = 0; i < std::min(bases.size(), std::size(kPlaces)); ++i) {
    menu->add(TargetCard::createIcon(bases[i], [scene, id = bases[i].userId] { scene->toDeployArmy(id); }), kPlaces[i]);
  }
  const auto [width, height] = winSize();
  menu->add(createExit("next.png", SceneCode::TargetSelection), {width - 100, height / 3});
  menu->add(createExit("backToBuild.png", SceneCode::Home), {100, height / 3});
  return scene;
}

ReadyToBattleScene::ReadyToBattleScene() {
  Sprite* front = add(Sprite::create(kFront), winCenter());
  // Fills the window both ways and never shrinks: an 800 by 480 picture in a 1200 by 600 window
  // gets max(1, 1.5, 1.25) = 1.5.
  front->setScale(std::max({1.F, winSize().width / front->getWidth(), winSize().height / front->getHeight()}));
}

// The method is final, so no derived version is passed over by this call.
ReadyToBattleScene::~ReadyToBattleScene() { releaseResource(); }

void ReadyToBattleScene::releaseResource() { TextureCache::getInstance()->remove(kFront); }

void ReadyToBattleScene::initCloud() { addChild(createDriftingClouds(CloudCover::Heavy)); }

void ReadyToBattleScene::toDeployArmy(int userId) {
  // One panel at a time; a second tap must not stack another over it.
  if (troops_) return;
  const auto attack = [userId] { TransitonScene::switchTo(SceneCode::Attack, userId); };
  troops_ = make<TroopPanel>(attack, Callback{}, TroopPanel::Form::Plain);
  addChild(troops_);
}
