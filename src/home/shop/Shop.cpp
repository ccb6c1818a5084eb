/*
 * Opens the shop over the home scene, shows its offers and turns a tap on a card into a purchase
 * request. toShopCallBack builds the window, a tab asks the server for goods, and
 * Shop::toDisplayHot hands the reply to the window, which rebuilds its list. Buying passes through
 * a confirmation dialog that sends the request; the price is taken from the player later, in
 * sureBuyResourceCallBack. A window with a guide quest works from local offers instead, drops
 * lists from the server and quits after the confirmation, whatever its outcome.
 */
#include "home/Shop.h"

#include "data/MyGameInfo.h"
#include "data/rules/Premium.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/GuideArrow.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/PlayerHud.h"
#include "home/PrizeViews.h"
#include "home/StartScene.h"
#include "home/shop/MyShopCard.h"
#include "home/shop/ShopDialogs.h"
#include "net/connection/MyHttpConnection.h"
#include "progression/QuestManager.h"

namespace {

constexpr int kShopLevel = 6;
// The list hangs on the window and the details hang on the list, so removing the list takes its
// details along. The purchase dialog is a child of the window and survives a new list.
constexpr int kListTag = 1054;
constexpr int kDetailsTag = 1055;
constexpr int kPurchaseTag = 1032;
constexpr Size kListSize{870, 400};
// A price below 0 passes any check of what the player has, and a charge below 0 would give.
constexpr char kBadPrice[] = "数据异常";

// The request is a pointer to a member function, called on the connection when the tab is chosen.
struct Tab {
  ButtonLook look;
  void (MyHttpConnection::*request)();
};

// An index into kTabs, so it has to follow any change in the order of that table.
constexpr int kArmyTab = 1;
constexpr Tab kTabs[] = {
    {{"shopHotButton.png", "shopHotButtonP.png"}, &MyHttpConnection::sendGetBestSellersList},
    {{"shopArmyButton.png", "shopArmyButtonP.png"}, &MyHttpConnection::sendGetArmySellersList},
    {{"shopBuildingButton.png", "shopBuildingButtonP.png"}, &MyHttpConnection::sendGetContructionSellersList},
    {{"shopResourceButton.png", "shopResourceButtonP.png"}, &MyHttpConnection::sendGetResourceSellersList},
};

// What the guided shop shows. Only the first can be bought.
std::vector<ShopOffer> guidedOffers() {
  // The offers differ in script, shop tag and mode; the cost of 500 diamonds and the rest are
  // shared.
  const auto troop = [](const char* script, int shopTag, int mode) {
    return ShopOffer{ShopOffer::Type::Scripted, shopTag, ResourceType::kDiamond, 500, mode, 1, script};
  };
  // The order matters: toDisplayHot withholds the cards after the first.
  return {troop("json/PanzergrenadierShop.j", 10001, 2), troop("json/InfanterieShop.j", 10111, 2),
          troop("json/HummingBirdShop.j", 10112, 1)};
}

// Half of the list's width of 870 is 435, which centres it across the window. Its top edge lies
// 400 - 288 = 112 above the centre, below the tabs at 149.
Point listCorner() { return winCenter() + Point{-435, -288}; }

// The shop's window. For a quest that guides the player it has one tab, one offer and no other way out.
class ShopWindow : public Layer {
 public:
  ShopWindow(StartScene* scene, MyBaseQuest* guide) : scene_(scene), guide_(guide) {
    const auto [width, height] = winSize();
    add(MyUtil::getShopBack(), {480, 320});
    add(PlayerHud::getInstance()->getDiamondAtlas(), {width - 305, height - 85})->setScale(1.2F);
    add(Sprite::create("diamond.png"), {width - 332, height - 70});
    addProfile();

    MyPriorityMenu* menu = add(MyPriorityMenu::create(TouchPriority::Shell), {});
    menu->add(createButton({"cancelRecord.png", "cancelRecordP.png"}, [scene] { scene->quitCreator(); }),
              {width - 26, height - 26})
        ->setEnabled(!guide);
    menu->addAnchored(
            createButton({"shopChargeButton.png", "shopChargeButtonP.png"}, [scene] { scene->toDisplayCharge(); }),
            Anchor::Right, {width - 8, height - 78})
        ->setEnabled(!guide);
    menu->addShield();
    addTabs();
  }

  bool isGuided() const { return guide_; }

  // The guided window picks the army tab by itself, the one tab that addTabs leaves enabled for
  // it.
  void onEnter() override {
    Layer::onEnter();
    if (guide_) tabs_->setSelect(kArmyTab);
  }

  void toDisplayHot(const std::vector<ShopOffer>& offers) {
    playClick();
    removeChildByTag(kListTag);
    Layer* list = add(Layer::create(), {}, 3, kListTag);

    const int count = static_cast<int>(offers.size());
    TQScrollView* view = list->add(TQScrollView::create(TouchPriority::Page + 1), {});
    view->setOriPosition(listCorner());
    view->setContentSize(kListSize);
    // Two offers share a row. Five offers give 5 / 2 * 205 + 205 = 615: the third row is centred
    // 98 + 400 = 498 below the top and, at 190 high, ends at 593. Up to three offers need two rows
    // at most, which end at 393 and fit the 400 of the window.
    if (count >= 4) view->setMapSize({kListSize.width, count / 2 * 205 + 205});
    const float top = view->getMapSize().height;
    // Lines up the top of the content with the top of the list window. A map 615 high starts 215
    // below the corner, so the first row is in view.
    view->setPositionY(listCorner().y + kListSize.height - top);

    const MyShopCard::Handler onDetails = [this](MyShopCard* card) { toDisplayBuildingInfo(card); };
    for (int i = 0; i < count; ++i) {
      // A guided card gets no details handler, which leaves its buy button as the way on.
      auto* card = MyShopCard::create(
          offers[i], [this](MyShopCard* bought) { toBuyResource(bought); }, guide_ ? nullptr : onDetails);
      // Even indexes go left and odd ones right, with rows 200 apart: offers 0 and 1 lie 98 below
      // the top, 2 and 3 lie 298 below it.
      view->add(card, {i % 2 == 0 ? 217 : 652, top - static_cast<float>(98 + i / 2 * 200)});
      if (guide_ && i > 0) card->withhold();
    }
    if (guide_) {
      // The caption stands beside the arrow: below it, it would hide the name of the card underneath.
      list->addChild(
          createGuideArrow(winCenter() + Point{-130, -55}, 180, "点击解锁兵种", winCenter() + Point{-20, -80}));
    }
  }

 private:
  void addProfile() {
    const MyGameInfo* player = MyGameInfo::getInstance();
    const float top = winSize().height;
    addAnchored(createGoodsIcon(player->avatar), Anchor::BottomLeft, {10, top - 110})->setScale(1.17F);
    addAnchored(Label::create(player->nickname, 37, DialogColor::kGold), Anchor::Left, {130, top - 40});

    const int level = player->getVipLevel();
    add(Sprite::create("shopVIPIcon.png"), {165, top - 85});
    addAnchored(Digits::kLevelUp.label(level), Anchor::Center, {230, top - 85})->setScaleX(0.9F);
    // Level 0 has no threshold of its own, so its progress counts from 0.
    const int reached = level > 0 ? MyUtil::getVipExperienceByLevel(level) : 0;
    TQProgressBar* bar = TQProgressBar::create(Sprite::create("ui/levelBarUp.png"), Sprite::create("ui/BarDown.png"));
    bar->setContentSize({320, 25});
    // The bar shows the way from this level's threshold to the next. With thresholds of 100 and
    // 300, an experience of 150 gives (150 - 100) / (300 - 100) = 0.25.
    bar->updatePercentage(static_cast<float>(player->vipExperience - reached) /
                          static_cast<float>(MyUtil::getVipExperienceByLevel(level + 1) - reached));
    add(bar, {270, top - 97});
  }

  void addTabs() {
    tabs_ = TQRadioMenu::create(TouchPriority::Page + 2);
    for (const Tab& tab : kTabs) {
      // The tab may be captured by reference because kTabs has static storage and outlives the
      // buttons.
      MenuItem* button = createButton(tab.look, [this, &tab] {
        // Guided offers are at hand, so neither a wait notice nor a request is needed. Otherwise
        // the notice stays up until Shop::toDisplayHot removes it or the request fails.
        if (guide_) return toDisplayHot(guidedOffers());
        scene_->showWait("正在读取商品信息", 10);
        (MyHttpConnection::getInstance()->*tab.request)();
      });
      button->setEnabled(!guide_ || &tab == &kTabs[kArmyTab]);
      tabs_->addChild(button);
    }
    tabs_->alignItemsHorizontally(-10);
    add(tabs_.get(), winCenter() + Point{0, 149});
  }

  // Reached from a card in the list, so the list exists here. Earlier details are removed first,
  // which keeps one panel open at a time.
  void toDisplayBuildingInfo(MyShopCard* card) {
    playClick();
    Node* list = getChildByTag(kListTag);
    list->removeChildByTag(kDetailsTag);
    list->addChild(ShopDialogs::createDetails(*card, listCorner(), [this, card] { toBuyResource(card); }), 4,
                   kDetailsTag);
  }

  // Both the card's own button and the one in its details lead here. The confirmation is guarded
  // by the card, since a new list can remove the card while this dialog is still open.
  void toBuyResource(MyShopCard* card) {
    playClick();
    const MenuCallback onConfirm = guarded(card, [this, card] { toSureBuyResource(card); });
    removeChildByTag(kPurchaseTag);
    addChild(card->getOffer().type == ShopOffer::Type::Gift ? ShopDialogs::createGiftPurchase(*card, onConfirm)
                                                            : ShopDialogs::createPurchase(*card, onConfirm, !guide_),
             100, kPurchaseTag);
  }

  void toSureBuyResource(MyShopCard* card) {
    const ShopOffer& offer = card->getOffer();
    const bool affordable = MyGameInfo::getInstance()->getResource(offer.resourceTag) >= static_cast<float>(offer.cost);
    // Has to come before the affordable branch, which a negative cost would also enter.
    if (offer.cost < 0) {
      Audio::playEffect("sounds/sfx_error.wav");
      scene_->showTip(kBadPrice);
    } else if (affordable) {
      scene_->showWait("正在购买商品", 100);
      Audio::playEffect("sounds/sfx_updateBuilding.mp3");
      MyHttpConnection::getInstance()->sendBuyCommodity(offer.shopTag);
      // `offer` refers to the card's own record, so the test of limitedCount below sees the count
      // after this purchase. The count drops as soon as the request is sent, while the resource
      // waits for the reply.
      card->countPurchase();
      removeChildByTag(kPurchaseTag);
      // Its button would still offer what has just been sold out.
      if (offer.limitedCount == 0) getChildByTag(kListTag)->removeChildByTag(kDetailsTag);
    } else if (!guide_) {
      Audio::playEffect("sounds/sfx_error.wav");
      scene_->addChild(MyUtil::getNoResourceDialog(scene_, offer.resourceTag), 2);
    }
    // Runs after each of the outcomes above. A player who can't afford the offer gets no dialog
    // here but is still let out, because the guided window's other exits are disabled.
    if (guide_) {
      guide_->record.help = false;
      scene_->quitCreator();
    }
  }

  // A plain pointer is enough, as the window is a child of this scene. guide_ is null in an
  // ordinary shop.
  StartScene* scene_;
  Ref<MyBaseQuest> guide_;
  Ref<TQRadioMenu> tabs_;
};

}  // namespace

namespace Shop {

void toShopCallBack(StartScene* scene) {
  if (MyGameInfo::getInstance()->getLevel() < kShopLevel) {
    return scene->addChild(MyUtil::getNolvDialog("商城", kShopLevel), 2);
  }
  // The home screen is cleared before the window goes in under the bottom panel's tag, by which
  // toDisplayHot finds it again.
  scene->quitCreator();
  scene->cancelAllDialog();
  scene->removeWaitMenu();
  scene->hideResourceBar();
  MyBaseQuest* guide = QuestManager::getInstance()->findGuide(QuestRecord::Kind::Army);
  scene->addChild(make<ShopWindow>(scene, guide), 2, HomeTag::kBottomPanel);
}

// The wait notice goes even if the window was closed before the reply came. A guided window
// ignores the list, which would replace its local offers.
void toDisplayHot(StartScene* scene, const std::vector<ShopOffer>& offers) {
  scene->removeWaitMenu();
  auto* window = scene->getChildByTag<ShopWindow>(HomeTag::kBottomPanel);
  if (window && !window->isGuided()) window->toDisplayHot(offers);
}

void sureBuyResourceCallBack(Node* scene, int resourceType, int amount) {
  scene->removeChildByTag(DialogTag::kWait);
  if (amount < 0) return scene->addChild(MyUtil::getCommonTipDialog(kBadPrice, StartScene::cancelTipDialog), 2);
  // The amount arrives as a positive price: 500 changes the resource by -500. A negative one has
  // already returned above with nothing changed.
  MyGameInfo::getInstance()->changeResource(resourceType, -amount);
  scene->addChild(MyUtil::getCommonTipDialog("物品已发送至奖励盒子。", StartScene::cancelTipDialog), 2);
}

}  // namespace Shop
