/*
 * Assembles the premium level pages and the recycling summary as layers. A Page gathers labels and
 * pictures in a layer and buttons in a separate menu, and finish joins the two, so it has to be
 * the last call on a page. The two premium entry points differ in wording and buttons but share
 * getVipDescLayer, which picks the layout by level. The player's name and premium experience are
 * read while a page is built, so an open page keeps the values of that moment.
 */
#include "framework/dialogs/PremiumPages.h"

#include "data/MyGameInfo.h"
#include "data/rules/Premium.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "shell/bridge/LumetNative.h"

namespace MyUtil {
namespace {

using namespace DialogColor;

constexpr int kCoinsPerYuan = 100;
constexpr int64_t kResourcesPerGlory = 20000;

struct Privilege {
  const char* title;
  const char* icon;
  // Carries its own line breaks and indent, fitted by hand to the space beside the icon.
  const char* description;
};

// By premium level, from 1.
constexpr Privilege kPrivileges[] = {
    {"特权1:一键收矿", "vipArcheiveIcon.png",
     "　　『一键收矿』是对全地图所\n有的可收集建筑（如：炼油厂,\n练钢厂）进行收集操作的特权\n功能。"},
    {"特权:一键升级", "vipUpdateIcon.png", "　　『一键升级』是对全地图\n所有建筑进行统一升级操作的\n特权功能。"},
    {"特权:资源转换", "vipConversion.png",
     "　　『资源转换』是将油铁互\n相转换的特权，但是在过程中\n会有一部分损耗，消耗钻石可\n以消除损耗。"},
    {"特权:极速生产", "vipBoost.png",
     "　　『极速生产』是把全地图\n所有生产建筑（炼油厂等）立\n刻加满的特权，每天可免费使\n用一次。"},
};

// A boxed page whose contents are placed from the window's centre.
class Page {
 public:
  Page() { layer_->setTag(DialogTag::kTip); }

  template <class T>
  T* add(T* node, Point place, Point anchor = Anchor::Center) {
    return layer_->addAnchored(node, anchor, winCenter() + place);
  }

  // Buttons go to the menu and not to the layer, so they need the same shift from the window's
  // centre as add applies.
  MenuItem* addButton(MenuItem* button, Point place) { return menu_->add(button, winCenter() + place); }

  // Takes the upper right corner of the box, adds the close cross there and hands out the layer.
  // Until this runs the menu belongs to no layer, so a page without it would show no buttons.
  Layer* finish(Point corner) {
    // The anchor lies beyond the cross's middle, so a little more of it falls inside the corner
    // than outside.
    addButton(createCloseCross(dismiss), corner)->setAnchorPoint({0.65, 0.65});
    layer_->addChild(menu_);
    return layer_;
  }

 private:
  Layer* layer_ = Layer::create();
  Menu* menu_ = MyPriorityMenu::createAtOrigin(TouchPriority::Page);
};

// Builds two complete plates, one for each state of the button, since a sprite cannot be a child
// of both. They differ in the plate's picture and in the tint of the lettering.
MenuItem* createMetalButton(const char* lettering, MenuCallback onTap) {
  const auto look = [lettering](const char* picture, Color tint) {
    Sprite* plate = Sprite::create(picture);
    Sprite* letters = plate->add(createTinted(lettering, tint), plate->getContentSize().center());
    letters->setScaleX(0.7F);
    letters->setScaleY(0.875F);
    return plate;
  };
  MenuItem* button = SpriteMenuItem::create(look("metalButtonP.png", Color::White),
                                            look("metalButton.png", {200, 200, 200}), std::move(onTap));
  // Squeezes the lettering along with the plate: its height scale becomes 0.875 * 0.8 = 0.7, equal
  // to its width scale, so the letters keep their proportions.
  button->setScaleY(0.8F);
  return button;
}

Label* createDescription(std::string_view text) {
  Label* label = Label::create(text, 25, {}, Align::Left);
  label->setColor(kGold);
  return label;
}

void addPrivilege(Page& page, const Privilege& privilege, float titleY, float iconY, float textY) {
  page.add(Label::create(privilege.title, 30, kText), {-235, titleY}, Anchor::Left);
  Sprite* icon = page.add(Sprite::create(privilege.icon), {-170, iconY});
  Sprite* light = icon->add(Sprite::create("sfx/armyprizeLight.png"), icon->getContentSize().center(), -1);
  light->setScale(0.52F);
  // 7200 degrees in 1000 seconds is 7.2 degrees a second, or one turn in 50 seconds. The long
  // round makes restarts rare.
  light->runAction(act::repeatForever(act::rotateBy(1000, 7200)));
  page.add(createDescription(privilege.description), {70, textY});
}

// `offer` says what it takes to reach the level.
Layer* getVipDescLayer(int level, std::string_view offer, const std::vector<MenuItem*>& buttons) {
  // Guards the lookup in kPrivileges, which starts at level 1. For a level outside the table the
  // page still gets its icon, number, buttons and cross, but no box, privilege or offer.
  const bool known = level >= 1 && level <= std::ssize(kPrivileges);
  const bool first = level == 1;
  // Level 1 describes two privileges and needs the taller box; the first flag moves the other
  // parts to match.
  const float height = known && !first ? 450 : 550;

  Page page;
  if (known) page.add(getNormalBox(550, height), {0, -15});
  page.add(Sprite::create("shopVIPIcon.png"), {-25, first ? 195 : 140})->setScale(1.2F);
  page.add(Digits::kLevelUp.label(level), {25, first ? 175 : 120}, Anchor::BottomLeft)->setScaleY(1.2F);

  if (first) {
    addPrivilege(page, kPrivileges[0], 140, 40, 50);
    page.add(Label::create("特权2:金色昵称", 30, kText), {-235, -40}, Anchor::Left);
    page.add(Label::create(MyGameInfo::getInstance()->nickname, 30, {255, 255, 122}), {0, -80});
    page.add(createDescription("　　『金色昵称』会显示在己方基地，\n以及战绩和对战的界面中"), {0, -130});
    page.add(Label::create(offer, 30, kCoral), {-40, -190});
  } else if (known) {
    addPrivilege(page, kPrivileges[level - 1], 90, 10, 10);
    page.add(Label::create(offer, 30, kCoral), {0, -85});
  }

  constexpr float kSpacing = 240;
  // Centres the row: two buttons stand at -120 and 120, three at -240, 0 and 240, and a single one
  // at 0.
  float x = -kSpacing * static_cast<float>(buttons.size() - 1) / 2;
  for (MenuItem* button : buttons) {
    page.addButton(button, {x, first ? -245 : -165});
    x += kSpacing;
  }
  // The box is 550 wide and centred 15 below the window's centre, so its corner is at 275 and
  // height / 2 - 15: 210 for a height of 450, 260 for 550.
  return page.finish({275, height / 2 - 15});
}

// Counts one point of premium experience as one yuan. The result is zero or negative once the
// player has reached the level.
int yuanUntil(int level) { return getVipExperienceByLevel(level) - MyGameInfo::getInstance()->vipExperience; }

void toCongzhiYeMian() {
  logDebug("到充值页面...");
  LumetNative::toPurchase(0);
}

void toMianFeiJinBi() { logDebug("到免费金币页面..."); }

}  // namespace

Layer* getVipDesc(int level, MenuCallback onCharge) {
  return getVipDescLayer(level,
                         level == 1 ? "首次充值，送VIP1" : strf("距离VIP%d，需充值%d元", level, yuanUntil(level)),
                         {createMetalButton("shopChargeLabel.png", std::move(onCharge))});
}

Layer* getVipDescSupportGlodIconWallLayer(int level) {
  const int yuan = yuanUntil(level);
  return getVipDescLayer(
      level,
      level == 1 ? "VIP1 需购买5元或500金币的钻石"
                 : strf("距离VIP%d，需%d元或%d金币", level, yuan, yuan * kCoinsPerYuan),
      {createMetalButton("buy_diamon.png", toCongzhiYeMian), createMetalButton("freeChargeLabel.png", toMianFeiJinBi)});
}

Layer* getGarbageCollectionTotal(int64_t resources, int tombstones, float rate, MenuCallback onConfirm) {
  // Rounds up, so a started block of 20000 resources counts as a whole one, and adds one glory for
  // each tombstone: 50000 resources and 3 tombstones give 3 + 3 = 6.
  const int64_t glory = (resources + kResourcesPerGlory - 1) / kResourcesPerGlory + tombstones;
  logDebug("resourceCount:%lld mubeiCount:%d rate:%f gloryCount = %d", resources, tombstones, rate, glory);

  Page page;
  page.add(getNormalBox(580, 410), {});
  const Label* count = page.add(Label::create(strf("本次可回收%d座墓碑", tombstones), 30, kCoral), {-25, 150});
  // The count is centred at -25, so its right edge is at half its width minus 25; the ghost's
  // middle thus lies 25 points beyond the text, however long the number is.
  page.add(Sprite::create("ghost.png"), {count->getWidth() / 2, 152})->setScale(0.7F);

  // The left edge of the count above, so that both lines start at the same place.
  const float left = -count->getWidth() / 2 - 25;
  const Label* gain =
      page.add(Label::create(strf("一共可以获得%lld功勋", glory), 30, kGold), {left, 110}, Anchor::Left);
  page.add(getResourceIcon(ResourceType::kGlory), {left + gain->getWidth(), 110}, Anchor::Left)->setScale(0.8F);
  page.add(createBlock(kGold, {520, 3}), {0, 80});

  page.add(Label::create("回收中心可以回收:", 30, kGold), {100, 45});
  page.add(Sprite::create("Recycling.png"), {-150, -60});
  // The rate is a fraction: at 0.5, 50000 resources return 25000, and the text below shows 50%. A
  // broken amount is cut down to a whole one.
  const auto returned = static_cast<int64_t>(static_cast<float>(resources) * rate);
  page.add(getResourceIcon(ResourceType::kOil), {0, -10})->setScale(0.9F);
  page.add(getResourceIcon(ResourceType::kExperience), {0, -70});
  // Oil and experience come back in equal amounts, so one number serves both rows; the heights
  // repeat those of the icons.
  for (const int y : {-10, -70}) page.add(Digits::kNumber7.label(returned), {40, y}, Anchor::Left);
  page.add(Label::create(strf("回收率:%d%%", std::lround(rate * 100)), 30, kGold), {-13, -110}, Anchor::Left);

  page.addButton(createAmberButton("确认回收", std::move(onConfirm)), {-13, -180})->setScale(0.8F);
  return page.finish({290, 205});
}

}  // namespace MyUtil
