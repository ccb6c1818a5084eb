/*
 * Shows up to five enemy bases as icons and cards on a map, and leads from a tap to the battle. A
 * tap on a target, or a pick in the nickname search, opens the troop panel with a copy of the
 * base. The panel's start callback then switches scene by the SceneCode held in the base's type.
 * The answer to a search comes in through the trigger, which takes down the wait dialog and hands
 * the list to the search panel.
 */
#include "battle/BattleSelectScene.h"

#include "battle/DriftingClouds.h"
#include "battle/TargetCard.h"
#include "battle/select/SearchPanel.h"
#include "battle/select/TroopPanel.h"
#include "data/MyGameInfo.h"
#include "data/replies/BaseReplies.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Shapes.h"
#include "net/ChatUtil.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"

namespace {

// Over the chat panel.
constexpr int kPanelZ = 100000;

// From the window's centre.
constexpr struct {
  Point icon;
  Point card;
} kPlaces[BattleSelectScene::kTargetsShown] = {{{-300, 0}, {-180, 105}},
                                               {{-200, -240}, {-145, -140}},
                                               {{220, -180}, {140, -100}},
                                               {{80, 120}, {80, 230}},
                                               {{380, -30}, {335, 90}}};

// Holds the scene weakly, so that a search reply which comes in after the scene has gone is
// ignored.
class ReadyToBattleTrigger : public MyBaseTrigger {
 public:
  explicit ReadyToBattleTrigger(BattleSelectScene* scene) : scene_(scene) {}

  bool excuteMsg(MyBaseMessage* message) override {
    const auto* reply = as<TQMessage>(message);
    if (scene_ && reply && reply->is(MessageType::GameData, "searchByNickname")) {
      scene_->removeChildByTag(DialogTag::kWait);
      scene_->displaySearchResultList(MyJsonUtil::parseBaseInfoBeanList(reply->detail));
    }
    return false;
  }

 private:
  Weak<BattleSelectScene> scene_;
};

}  // namespace

BattleSelectScene* BattleSelectScene::create(std::vector<BaseInfoBean> bases) {
  auto* scene = make<BattleSelectScene>();
  scene->add(Sprite::create("ui/area1.jpg"), winCenter());
  scene->addTargets(std::move(bases));
  scene->addButtons();
  scene->addChild(createDriftingClouds());
  ChatUtil::getInstance()->addChatUI(scene);
  return scene;
}

// Registered in the constructor and not in create(), so that a derived scene hears the search
// reply as well.
BattleSelectScene::BattleSelectScene() { trigger_.reset(make<ReadyToBattleTrigger>(this)); }

BattleSelectScene::~BattleSelectScene() = default;

void BattleSelectScene::addTargets(std::vector<BaseInfoBean> bases) {
  // The shield counter below reads front(), which needs at least one base.
  if (bases.empty()) return;
  // Over the clouds, so that the cards can always be read.
  Menu* menu = add(Menu::create(), winCenter(), 1);
  // With 3 bases the first three places are filled; with 8 the last three bases are left out, as
  // kPlaces has five entries.
  for (size_t i = 0; i < std::min(bases.size(), kTargetsShown); ++i) {
    // Must come before the callback copies the base, since toBattleScene() takes the kind of
    // battle from that copy.
    bases[i].type = SceneCode::Attack;
    const auto pick = [this, base = bases[i]] { toDeployArmy(base); };
    menu->add(TargetCard::createIcon(bases[i], pick), kPlaces[i].icon);
    menu->add(TargetCard::getBaseInfoItem(bases[i], pick), kPlaces[i].card);
  }

  Label* breaks = Label::create(strf("剩余破盾数:%d", bases.front().breakSheildCount), 30, TargetCard::kValueColor);
  // In a narrow window it lies over a base.
  breaks->add(createBlock(Color::Black, breaks->getContentSize(), 140), breaks->getContentSize().center(), -1);
  // Anchored at its left edge, so that a longer number grows to the right, away from the icon at x
  // 70.
  add(breaks, {120, 70}, kButtonsZ)->setAnchorPoint(Anchor::Left);
  add(Sprite::create("breakSheildIcon.png"), {70, 70}, kButtonsZ)->setScale(0.7F);
}

void BattleSelectScene::addCards(Node& parent, std::vector<BaseInfoBean> bases, int sceneCode) {
  constexpr Point kCardPlaces[kTargetsShown] = {{-200, 105}, {-155, -120}, {120, -75}, {80, 230}, {315, 90}};
  Menu* cards = parent.add(Menu::create(), winCenter());
  for (size_t i = 0; i < std::min(bases.size(), kTargetsShown); ++i) {
    // Set before the copy is captured, as in addTargets(), but with the caller's code in place of
    // Attack.
    bases[i].type = sceneCode;
    cards->add(TargetCard::getBaseInfoItem(bases[i], [this, base = bases[i]] { toDeployArmy(base); }), kCardPlaces[i]);
  }
}

void BattleSelectScene::addButtons() {
  const auto [width, height] = winSize();
  // This menu sits at the origin, so its places are window coordinates, while those of the targets
  // count from the centre.
  Menu* menu = add(Menu::create(), {}, kButtonsZ);
  menu->add(createGreyingButton("next.png", [this] { toNextCallBack(); }), {width - 100, height / 3});
  menu->add(createGreyingButton("backToBuild.png", [this] { toHomeCallBack(); }), {100, height / 3});
  menu->add(createGreyingButton("searchEnemyByNickname.png", [this] { toSearchNickname("按昵称索敌"); }),
            {110, height - 140});
}

void BattleSelectScene::toNextCallBack() { TransitonScene::switchTo(SceneCode::TargetSelection); }

void BattleSelectScene::toHomeCallBack() { TransitonScene::switchTo(SceneCode::Home); }

void BattleSelectScene::toSearchNickname(std::string_view title) {
  playClick();
  // A second tap opens no second panel while the first one lives; after that the weak pointer is
  // null and a new one can open.
  if (!search_)
    search_ = add(make<SearchPanel>(title, [this](const BaseInfoBean& base) { toDeployArmy(base); }), {}, kPanelZ);
}

void BattleSelectScene::displaySearchResultList(std::vector<BaseInfoBean> bases) {
  // The player may have closed the panel before the reply came; the list is then dropped.
  if (search_) search_->displaySearchResultList(std::move(bases));
}

void BattleSelectScene::toDeployArmy(const BaseInfoBean& base) {
  // The panel's shield slides in with it, so a second tap can still reach a target.
  if (troops_) return;
  // The second callback only notes that the order of the cards has changed. Nothing is sent until
  // the player leaves for the battle.
  troops_ = make<TroopPanel>([this, base] { toBattleScene(base); }, [this] { orderChanged_ = true; });
  addChild(troops_, kPanelZ);
}

void BattleSelectScene::toBattleScene(const BaseInfoBean& base) {
  logDebug("BaseInfoBean::toBattleScene type %d", base.type);
  TransitonScene::switchTo(base.type, base.userId);
  logDebug("BaseInfoBean::toBattleScene bean type %d", base.type);
  if (!orderChanged_) return;

  const auto& cards = MyGameInfo::getInstance()->creatorInfoBeans;
  std::array<int, TroopPanel::kPlaces> ids{};
  // Places beyond the last card are sent as -1: with 3 cards, the fourth place and those after it
  // hold -1.
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = i < cards.size() ? cards[i]->getCardId() : -1;
  MyHttpConnection::getInstance()->sendCreateSort(ids);
}
