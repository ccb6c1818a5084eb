/*
 * Builds and runs the full-screen card panel. open() clears the scene, then slides a new panel up
 * from below the window; the constructor lays down background, counters, tabs and the way out. A
 * press on a tab reaches showTab(), which asks the stored CardSource for that tab's cards and
 * swaps the old grid for a new one. Tabs, grid and guide button hang under content_, so
 * dismissDisplayArmyLayer() can take them away while the rest of the panel stays.
 */
#include "home/cards/CardPanel.h"

#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/widgets/MyAtlasNumber.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/PlayerHud.h"
#include "home/StartScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

constexpr float kHeight = 640;
constexpr float kRiseSeconds = 0.15F;
constexpr float kTabY[] = {493, 355, 215, 70};

struct Plate {
  int resource;
  const char* icon;
  // Left edge of the number; the plate starts 38 to its left and the icon is centred 19 to its
  // left. For oil at 44 that is 6 and 25.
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

// Window width relative to a 960-wide layout: 1 at 960, 1.25 at 1200. Horizontal places are
// multiplied by it.
float widening() { return winSize().width / 960; }

}  // namespace

void CardPanel::open(StartScene* scene, const Style& style, CardSource source) {
  scene->cancelAllDialog();
  scene->hideResourceBar();
  Audio::playEffect(style.sound);
  auto* panel = make<CardPanel>(scene, style, std::move(source));
  scene->add(panel, {0, -kHeight}, 2, HomeTag::kBottomPanel)->runAction(act::moveTo(kRiseSeconds, {0, 0}));
}

CardPanel::CardPanel(StartScene* scene, const Style& style, CardSource source) : source_(std::move(source)) {
  addBackground();
  addCounters();
  addContent(style);
  auto* menu = add(MyPriorityMenu::create(TouchPriority::Hud), {}, 2);
  menu->add(createButton({"quitarmy.png", "quitarmyP.png"}, [scene] { scene->quitCreator(); }),
            {winSize().width - 61 * widening(), 616});
  menu->addShield();
}

void CardPanel::addBackground() {
  if (winSize().height > kHeight) {
    // The panel starts kHeight below its final place, so its child starts kHeight higher and moves
    // down at the same pace as the panel rises. On the screen the dimming stays still and just
    // darkens.
    Sprite* dimming = add(createBackdrop(0), winCenter() + Point{0, kHeight}, -1);
    dimming->runAction(act::spawn({act::fadeTo(0.24F, 180), act::moveBy(kRiseSeconds, {0, -kHeight})}));
  }
  addAnchored(Sprite::create("armyback.png"), Anchor::BottomLeft, {})->stretchTo({winSize().width, kHeight});

  Sprite* gear = Sprite::create("banyuan.png");
  gear->setAnchorPoint(Anchor::BottomLeft);
  gear->setScale(1.25F);
  // The bounding box includes the scale of 1.25, so the gear starts wholly beyond the left edge.
  // It slides in once the panel has risen.
  add(gear, {-gear->getBoundingBox().size.width, 0}, 2);
  gear->runAction(act::sequence({act::delay(kRiseSeconds), act::easeBackOut(act::moveTo(0.5F, {0, 0}))}));
}

void CardPanel::addCounters() {
  constexpr float kY = 612;
  for (const Plate& plate : kPlates) {
    addAnchored(Sprite::create("armyResourceBack.png"), Anchor::Left, {plate.counterX - 38, kY})->setScale(plate.scale);
    add(Sprite::create(plate.icon), {plate.counterX - 19, kY})->setScale(plate.iconScale);
    addAnchored(PlayerHud::getInstance()->getCounter(plate.resource), Anchor::Left, {plate.counterX, kY})
        ->setScale(0.65F);
  }
}

void CardPanel::addContent(const Style& style) {
  content_ = add(Layer::create(), {}, 3);
  tabs_ = content_->add(TQRadioMenu::create(style.tabPriority), {});
  for (int tab = 0; tab < std::ssize(style.tabs); ++tab) {
    MenuItem* button = createButton(style.tabs[tab], [this, tab] { showTab(tab); });
    // Anchored by the right corner at x 0, a tab is hidden left of the window until it slides to
    // 263. Each starts 0.1 seconds after the one above it, the fourth at 0.45 seconds.
    tabs_->addAnchored(button, Anchor::BottomRight, {0, kTabY[tab]})->setScale(1.25F);
    button->runAction(act::sequence({act::delay(kRiseSeconds + 0.1F * static_cast<float>(tab)),
                                     act::easeBackOut(act::moveTo(1, {263, kTabY[tab]}))}));
  }

  // The press comes after this call, when style may be gone, so the handler keeps its own copies
  // of the two pointers. The texts they point to must outlive the button.
  const auto openGuide = [page = style.guidePage, title = style.guideTitle] {
    LumetNative::openWebView(LumetNative::activityPage(page), title);
  };
  MenuItem* guide = MyUtil::getItemBySpriteNameAndLabelName("mainMenuBack.png", "mainMenuBack.png", style.guideCaption,
                                                            22, {220, 200, 30}, openGuide);
  content_->addChild(MyPriorityMenu::create(TouchPriority::Tip, {guide}));
  guide->setPosition(winCenter() - Point{65, 100} * widening());
  // A narrow window has no room beside the cards.
  if (winSize().width < 1100) {
    // 612 is the height of the counters, so the smaller button moves up into their row.
    guide->setPosition({winCenter().x - 140, 612 - winCenter().y});
    guide->setScale(0.75F);
  }
}

void CardPanel::showTab(int tab) {
  constexpr int kColumns = 3;
  constexpr Size kCell{220, 250};
  const Size view{winSize().width, 505};
  const std::vector<MenuItem*> cards = source_(this, tab);
  const int count = static_cast<int>(cards.size());

  TQScrollView* grid = TQScrollView::create(tabs_->getTouchPriority() + 1);
  grid->setOriPosition({0, 60});
  grid->setViewSize(view);
  // Up to five cards keep the map size the grid already has. Six give (6 / 3 + 1) * 250 = 750.
  if (count > 5) grid->setMapSize({view.width, (count / kColumns + 1) * kCell.height});
  const float top = grid->getMapSize().height;
  // Lowers the grid by what its map exceeds the view, so that the first row is in sight: a map of
  // 750 in a view of 505 goes down by 245.
  grid->setPositionY(grid->getPositionY() + view.height - top);
  for (int n = 0; n < count; ++n) {
    const int row = n / kColumns;
    // Rows fill from the left and downwards. Card 4 is in row 1, column 1: at a width of 960 its x
    // is 387 + 220 = 607, and its y is top - 380.
    grid->add(cards[n], {widening() * 387 + n % kColumns * kCell.width, top - 130 - row * kCell.height});
  }
  if (grid_) grid_->removeFromParent();
  grid_ = grid;
  // Below the tabs, which are at 0 in the same parent.
  content_->addChild(grid, -1);
}

void CardPanel::freeze() {
  // Both pointers are used unchecked: a tab must have been shown, and the content must not have
  // been dismissed yet.
  tabs_->setEnabled(false);
  grid_->setEnabled(false);
}

bool CardPanel::dismissDisplayArmyLayer() {
  if (!content_) return false;
  tabs_->runAction(act::easeElasticIn(act::moveTo(1, {-300, 0}), 0.9F));
  grid_->runAction(act::easeElasticIn(act::moveTo(1, {1500, grid_->getPositionY()}), 0.9F));
  // The slides take one second and the content goes after 2.5, so neither is cut short. Until then
  // getContent() still gives the node.
  content_->runAction(act::sequence({act::delay(2.5F), act::call([](Node* content) { content->removeFromParent(); })}));
  return true;
}
