/*
 * Builds the officer's profile panel from two sources: the local MyGameInfo gives the avatar,
 * name, level, power and alliance, while the PersonalBeanQRN passed in gives the rank, mentor,
 * signature, records and building counts. getPersonal makes the frame and its dividing lines, then
 * lets one helper fill each section. The helpers add straight to the panel or its menu and place
 * things relative to the centre through fromCenter. addFact returns where its line ends, so that a
 * caller can set an icon or mark behind the text. The finished panel is returned without being
 * attached to the scene.
 */
#include "home/OfficerProfile.h"

#include <algorithm>

#include "base/MyGameFactory.h"
#include "data/MyGameInfo.h"
#include "data/records/SocialRecords.h"
#include "data/rules/Levels.h"
#include "data/rules/Ranks.h"
#include "engine/core/Format.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/util/TQUtil.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "home/Mentors.h"
#include "home/PrizeViews.h"
#include "home/SettingsDialog.h"
#include "home/StartScene.h"
#include "home/social/Pieces.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace OfficerProfile {
namespace {

using Social::fromCenter;
using Social::kGold;

constexpr float kPortraitSide = 114;
constexpr float kLeft = -325;

void loadSheet() {
  // The sheet is registered as garbage only when this call reports a load.
  if (TQUtil::loadResourceUtilSucc("ui", "pictureQRN1.plist", "pictureQRN1.png")) {
    GarbageResourceCollection::getInstance()->addGarbage("ui/pictureQRN1.plist", "ui/pictureQRN1.png");
  }
}

// Works in the portrait's own coordinates, from 0 to kPortraitSide on both axes, and so relies on
// the avatar standing with its bottom left corner at the origin.
void addBorder(Node& portrait) {
  constexpr float kMiddle = kPortraitSide / 2;
  portrait.add(Sprite::create("pictureBaru.png"), {kMiddle, kPortraitSide});
  portrait.add(Sprite::create("pictureBard.png"), {kMiddle, 0});
  for (const auto& [piece, y] :
       {std::pair{"pictureBarl.png", kMiddle}, {"pictureCorner.png", kPortraitSide}, {"pictureCornerd.png", 0.F}}) {
    portrait.add(Sprite::create(piece), {0, y});
    // The right side uses the same pieces as the left, mirrored.
    portrait.add(Sprite::create(piece), {kPortraitSide, y})->setFlipX(true);
  }
}

Node* createPortrait(const MyGameInfo& player) {
  Node* portrait = Node::create();
  Sprite* avatar = portrait->addAnchored(Social::createNamedPicture(player.avatar), Anchor::BottomLeft, {});
  // Scales the avatar to a width of 114, so a picture 228 wide gets 0.5. The lower bound of 1
  // prevents a division by zero for a picture without width.
  avatar->setScale(kPortraitSide / std::max(avatar->getWidth(), 1.F));
  // Added after the avatar, so that the border lies over its edges.
  addBorder(*portrait);
  // The badge depends on the premium experience, not on the level: a player with none gets no
  // badge at all.
  if (player.vipExperience > 0) {
    portrait->add(Sprite::create("shopVIPIcon.png"), {22, 18})->setScale(0.6F);
    Node* level = portrait->addAnchored(Digits::kLevelUp.label(player.getVipLevel()), Anchor::Left, {38, 16});
    level->setScaleX(0.55F);
    level->setScaleY(0.65F);
  }
  TQProgressBar* bar = TQProgressBar::create(Sprite::create("ui/levelBarUp.png"), Sprite::create("ui/BarDown.png"));
  bar->setContentSize({96, 10});
  bar->updatePercentage(MyUtil::getLevelProgress(player.getExperience(), player.getLevel()));
  portrait->add(bar, {9, -22});
  return portrait;
}

// Gives the place where the line ends.
Point addFact(Node& panel, Point place, std::string_view heading, std::string_view value = "") {
  // The value begins at the right edge of the heading as drawn, so headings of different lengths
  // need no offsets of their own. With an empty value the returned place is the end of the
  // heading.
  const float valueX =
      panel.addAnchored(Label::create(heading, 20, kGold), Anchor::Left, place)->getBoundingBox().maxX();
  return {panel.addAnchored(Label::create(value, 20), Anchor::Left, {valueX, place.y})->getBoundingBox().maxX(),
          place.y};
}

void addStanding(Node& panel, const MyGameInfo& player, int powerRank) {
  // Six lines at a pitch of 32, from 196 down to 196 - 5 * 32 = 36.
  const auto line = [](int index) { return fromCenter({-190, 196 - 32 * index}); };
  const float power = player.getPower();
  const double toGo = MyUtil::getExperienceByLevel(player.getLevel()) - player.getExperience();
  addFact(panel, line(0), "名字：", player.nickname);
  addFact(panel, line(1), "等级：", strf("%d", player.getLevel()));
  // The rank's sprite follows its text, whose length varies with the rank.
  const Point rankEnd = addFact(panel, line(2), "军衔：", MyUtil::getRankString(power));
  panel.add(MyUtil::getRankSprite(power), rankEnd + Point{20, 0})->setScale(0.35F);
  addFact(panel, line(3), "排名：", strf("%d", powerRank));
  // The fraction of the power is cut off: 1234.9 shows as 1234.
  addFact(panel, line(4), "战斗力：", strf("%d", static_cast<int>(power)));
  // Experience beyond the level's threshold would give a negative remainder, which is shown as 0.
  addFact(panel, line(5), "升级剩余经验：", Social::shortAmount(static_cast<int64_t>(std::max(toGo, 0.0))));
}

void addAlliance(Node& panel, const UnionBean& alliance) {
  // An empty name means that the player is in no alliance; an invitation to join takes the place
  // of the facts.
  if (alliance.name.empty()) {
    panel.addAnchored(Label::create("还在等什么 赶紧加入联盟吧", 25), Anchor::Left, fromCenter({kLeft, -33}));
    return;
  }
  const Point end = addFact(panel, fromCenter({kLeft, -15}), "联盟：");
  Sprite* emblem = panel.add(Social::createNamedPicture(alliance.emblem), end + Point{20, 0});
  // The emblem is drawn at half size at most, however small its picture is.
  emblem->setScale(std::min(0.5F, Social::meanFit(*emblem, {38, 38})));
  panel.addAnchored(Label::create(alliance.name, 20), Anchor::Left, end + Point{46, 0});
  addFact(panel, fromCenter({kLeft, -52}), "职位：");
  addFact(panel, fromCenter({-140, -52}), "贡献：");
}

void addTies(StartScene* scene, Node& panel, Menu& menu, const PersonalBeanQRN& profile) {
  // The helper refers to the locals of this function and is used only while it runs. The button's
  // callback outlives it and therefore copies scene and open.
  const auto addLink = [&](float y, void (*open)(StartScene*)) {
    MenuItem* button = Social::createPlainButton("查看", {62, 34}, [scene, open](MenuItem* pressed) {
      StartScene::cancelTipDialog(pressed);
      open(scene);
    });
    menu.addAnchored(button, Anchor::BottomLeft, fromCenter({-10, y}));
  };
  addFact(panel, fromCenter({kLeft, -103}), "我的用户码：", profile.invitationCode);
  addLink(-120, Mentors::toDisplayInviteCallBack);
  const Point end =
      addFact(panel, fromCenter({kLeft, -143}), "我的师父：", profile.shifu.empty() ? "无" : profile.shifu);
  // The online mark needs a mentor as well as the flag, so it never stands beside the "无" shown
  // for none.
  if (!profile.shifu.empty() && profile.shifuOnline) Social::addOnlineMark(panel, end + Point{16, 0});
  addLink(-160, Mentors::toDisplayRelationshipCallBackWait);
}

void addRecords(Node& panel, const PersonalBeanQRN& profile) {
  constexpr float kPitch = 35;
  // The two production lines come first and are there even without match records. Three records
  // make five lines, so the list is asked for a height of 5 * 35 = 175.
  std::vector lines{strf("钢最大产量：%d", profile.ironProduction), strf("油最大产量：%d", profile.oilProduction)};
  lines.insert(lines.end(), profile.matchRecords.begin(), profile.matchRecords.end());
  TQScrollView* list =
      Social::addList(panel, TouchPriority::Result, {80, -180, 250, 185}, kPitch * static_cast<float>(lines.size()));
  // Lines are laid from the top down, starting from the height the list reports. At a height of
  // 175 the first baselines are 145 and 110.
  float y = list->getMapSize().height - 30;
  for (const std::string& line : lines) {
    list->addAnchored(Label::create(line, 20, kGold), Anchor::BottomLeft, {0, y});
    y -= kPitch;
  }
}

void addBuildings(Node& panel, const std::map<int, int>& counts) {
  TQScrollView* strip = Social::addList(panel, TouchPriority::Confirm, {-300, -280, 600, 100}, 0);
  // The strip scrolls sideways: its content is 100 wide for each kind, so eight kinds take 800 in
  // a window of 600.
  strip->setMapSize({100 * counts.size(), 100});
  float x = 50;
  for (const auto& [tag, count] : counts) {
    Sprite* building = MyGameFactory::getBuildingSpriteByTag(tag);
    // A tag without a picture is passed over before x advances, so it leaves no gap between its
    // neighbours.
    if (!building) continue;
    Sprite* light = strip->add(createTinted("creatorLight.png", {155, 145, 135}), {x, 50});
    light->setScale(0.5F);
    light->setOpacity(180);
    strip->addAnchored(building, Anchor::Center, {x, 50})
        ->setScale(std::min(1.F, Social::meanFit(*building, {50, 120})));
    Node* digits = strip->addAnchored(Digits::kNumber6.label(strf("/%d", count)), Anchor::Center, {x, 20});
    digits->setScale(0.45F);
    // The dark plate is a child of the digits and takes their size and scale; its order of -1 puts
    // it behind them.
    digits->add(createBlock(Color::Black, digits->getContentSize(), 120), digits->getContentSize().center(), -1);
    x += 100;
  }
}

}  // namespace

Node* getPersonal(StartScene* scene, const PersonalBeanQRN& profile) {
  // Comes first, because the sections below create their sprites by name.
  loadSheet();
  const MyGameInfo& player = *MyGameInfo::getInstance();
  Layer* panel = Layer::create();
  Menu* menu = Social::addTitledFrame(*panel, {708, 550}, "军官档案", TouchPriority::Panel, {0, -20});
  // In each Rect the first pair is an offset from the centre and the second is the size. The last
  // one, 1 by 388, is the upright line.
  for (const Rect& rule : {Rect{0, 12, 660, 1}, {-133, -78, 394, 1}, {0, -176, 660, 1}, {64, 18, 1, 388}}) {
    Social::addRule(*panel, fromCenter(rule.origin), rule.size, {120, 97, 58});
  }

  panel->add(createPortrait(player), fromCenter({kLeft, 92}));
  // Centred below the portrait: kLeft is the portrait's left edge, and half its side is added to
  // it.
  menu->add(Social::createPlainButton("更换头像", {104, 36}, [scene] { SettingsDialog::toChangeAvatar(scene); }),
            fromCenter({kLeft + kPortraitSide / 2, 42}));
  addStanding(*panel, player, profile.powerRank);
  addAlliance(*panel, player.unionBean);
  addTies(scene, *panel, *menu, profile);

  panel->addAnchored(Label::create("签名：", 25, kGold), Anchor::Left, fromCenter({80, 196}));
  // The signature wraps inside a box of 220 by 160 and hangs from its top left corner, so longer
  // text grows downwards.
  panel
      ->addAnchored(Label::create(profile.signature, 20, {220, 160}, Align::Left), Anchor::TopLeft,
                    fromCenter({100, 176}))
      ->setColor(kGold);
  addRecords(*panel, profile);
  addBuildings(*panel, profile.buildingCounts);
  growIn(panel);
  return panel;
}

}  // namespace OfficerProfile
