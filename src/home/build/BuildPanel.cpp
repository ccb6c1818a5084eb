#include "home/BuildPanel.h"

#include "base/MyBuildingCard.h"
#include "base/MyGameFactory.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/PlayerHud.h"
#include "home/StartScene.h"
#include "home/build/Placing.h"
#include "shell/bridge/LumetNative.h"

namespace BuildPanel {
namespace {

constexpr float kHeight = 640;
constexpr float kRiseSeconds = 0.15F;
constexpr int kCategoryMenuTag = 1007;
constexpr int kGridTag = 1076;

struct Category {
  ButtonLook look;
  float y;
};

// In the order of MyGameFactory::createAllCard's categories.
constexpr Category kCategories[] = {
    {{"totalBuildingButton.png", "totalBuildingButtonP.png"}, 493},
    {{"resourceBuildingButton.png", "resourceBuildingButtonP.png"}, 355},
    {{"armyBuildingButton.png", "armyBuildingButtonP.png"}, 215},
    {{"ornamentBuildingButton.png", "ornamentBuildingButtonP.png"}, 70},
};

struct Plate {
  int resource;
  const char* icon;
  float counterX;
  float iconScale;
  float scale = 1;
};

constexpr Plate kPlates[] = {
    {ResourceType::kOil, "oilIcon.png", 44, 0.6F},
    {ResourceType::kIron, "ironIcon.png", 187, 0.65F},
    {ResourceType::kGlory, "honorIcon.png", 335, 0.65F},
    {ResourceType::kDiamond, "diamond.png", 485, 0.75F, 1.08F},
};

float widening() { return winSize().width / 960; }

void toStrategyShowBuilding() {
  LumetNative::openWebView(LumetNative::activityPage("/activity-1745/htmls/jianzhu/jianzhu.html"), "建筑攻略");
}

void displayBuildingScroll(StartScene* scene, Node* content, int category) {
  constexpr int kColumns = 3;
  constexpr Size kCell{220, 250};
  const Size view{winSize().width, 505};
  const auto cards = MyGameFactory::createAllCard(
      category, [scene](MenuItem* card) { toReadyCallback(scene, *as<MyBuildingCard>(card)); });
  const int count = static_cast<int>(cards.size());

  TQScrollView* grid = TQScrollView::create(TouchPriority::Popup + 1);
  grid->setOriPosition({0, 60});
  grid->setViewSize(view);
  if (count > 5) grid->setMapSize({view.width, (count / kColumns + 1) * kCell.height});
  const float top = grid->getMapSize().height;
  grid->setPositionY(grid->getPositionY() + view.height - top);
  for (int n = 0; n < count; ++n) {
    const int row = n / kColumns;
    grid->add(cards[n], {widening() * 387 + n % kColumns * kCell.width, top - 130 - row * kCell.height});
  }
  content->removeChildByTag(kGridTag);
  content->addChild(grid, 0, kGridTag);
}

void addBackground(Node* panel) {
  if (winSize().height > kHeight) {
    Sprite* dimming = panel->add(createBackdrop(0), winCenter() + Point{0, kHeight}, -1);
    dimming->runAction(act::spawn({act::fadeTo(0.24F, 180), act::moveBy(kRiseSeconds, {0, -kHeight})}));
  }
  panel->addAnchored(Sprite::create("armyback.png"), Anchor::BottomLeft, {})->stretchTo({winSize().width, kHeight});

  Sprite* gear = Sprite::create("banyuan.png");
  gear->setAnchorPoint(Anchor::BottomLeft);
  gear->setScale(1.25F);
  panel->add(gear, {-gear->getBoundingBox().size.width, 0}, 2);
  gear->runAction(act::sequence({act::delay(kRiseSeconds), act::easeBackOut(act::moveTo(0.5F, {0, 0}))}));
}

void addCounters(Node* panel) {
  constexpr float kY = 612;
  for (const Plate& plate : kPlates) {
    panel->addAnchored(Sprite::create("armyResourceBack.png"), Anchor::Left, {plate.counterX - 38, kY})
        ->setScale(plate.scale);
    panel->add(Sprite::create(plate.icon), {plate.counterX - 19, kY})->setScale(plate.iconScale);
    panel->addAnchored(PlayerHud::getInstance()->getCounter(plate.resource), Anchor::Left, {plate.counterX, kY})
        ->setScale(0.65F);
  }
}

Node* createContent(StartScene* scene) {
  Layer* content = Layer::create();
  auto* categories = content->add(TQRadioMenu::create(TouchPriority::Popup), {}, 0, kCategoryMenuTag);
  for (int index = 0; const Category& category : kCategories) {
    MenuItem* button = createButton(category.look, [=] { displayBuildingScroll(scene, content, index); });
    categories->addAnchored(button, Anchor::BottomRight, {0, category.y})->setScale(1.25F);
    button->runAction(act::sequence({act::delay(kRiseSeconds + 0.1F * static_cast<float>(index++)),
                                     act::easeBackOut(act::moveTo(1, {263, category.y}))}));
  }

  MenuItem* guide = MyUtil::getItemBySpriteNameAndLabelName("mainMenuBack.png", "mainMenuBack.png", "建筑\n说明", 22,
                                                            {220, 200, 30}, toStrategyShowBuilding);
  content->addChild(MyPriorityMenu::create(TouchPriority::Tip, {guide}));
  guide->setPosition(winCenter() - Point{65, 100} * widening());
  // A narrow window has no room beside the cards.
  if (winSize().width < 1100) {
    guide->setPosition({winCenter().x - 140, 612 - winCenter().y});
    guide->setScale(0.75F);
  }
  return content;
}

}  // namespace

void toCreateCallBack(StartScene* scene) {
  scene->cancelAllDialog();
  scene->hideResourceBar();
  Audio::playEffect("sounds/sfx_popCreator.mp3");

  Layer* panel = Layer::create();
  addBackground(panel);
  addCounters(panel);
  panel->addChild(createContent(scene), 3);
  auto* menu = panel->add(MyPriorityMenu::create(TouchPriority::Hud), {}, 2);
  menu->add(createButton({"quitarmy.png", "quitarmyP.png"}, [scene] { scene->quitCreator(); }),
            {winSize().width - 61 * widening(), 616});
  menu->addShield();

  scene->add(panel, {0, -kHeight}, 2, HomeTag::kBottomPanel)->runAction(act::moveTo(kRiseSeconds, {0, 0}));
}

}  // namespace BuildPanel
