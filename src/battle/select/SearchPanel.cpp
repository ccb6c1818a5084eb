/*
 * Checks a typed nickname, sends it to the server and lists the players found, handing the one
 * picked to a callback. The constructor builds the bar with the text field,
 * sureSearchEnemyByNickname() sends the request, and displaySearchResultList() takes the records
 * and replaces the list shown before. The wait layer and the tips are added to the parent at the
 * panel's own z-order, so the panel must have a parent before a search or an empty result.
 */
#include "battle/select/SearchPanel.h"

#include "battle/TargetCard.h"
#include "data/MyGameInfo.h"
#include "data/rules/Ranks.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/TextField.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/Overlays.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"

namespace {
// Six Chinese characters at three bytes each in UTF-8. The check counts bytes, so a name in plain
// Latin letters may have 18 of them.
constexpr size_t kLongestNicknameBytes = 18;
constexpr float kRowHeight = 80;
}  // namespace

SearchPanel::SearchPanel(std::string_view title, OnPicked onPicked) : onPicked_(std::move(onPicked)) {
  constexpr Size kInputBox{200, 40};
  constexpr float kBarMiddle = -25;
  const auto [width, height] = winSize();

  add(createBackdrop(0), winCenter())->runAction(act::fadeTo(0.5F, 100));
  add(MyPriorityMenu::create(TouchPriority::Search), winCenter())->addShield();

  Node* bar = add(Node::create(), {0, height + 50});
  bar->runAction(act::easeElasticOut(act::moveTo(0.5F, {0, height})));
  bar->add(createBlock(Color::Black, {width, 50}, 123), {width / 2, kBarMiddle});
  bar->addAnchored(Label::create(title, 30, {255, 216, 0}), Anchor::Left, {10, kBarMiddle});

  // field_ is still null here; it is read only on a tap, after the constructor has set it.
  const auto toAttachIME = [this] {
    playClick();
    field_->focus();
  };
  const auto quitSearch = [this] {
    playClick();
    removeFromParent();
  };
  Menu* menu = bar->add(MyPriorityMenu::create(TouchPriority::Search - 1), {0, kBarMiddle});
  MenuItem* input = menu->add(MenuItem::create(toAttachIME), {width / 2, 0});
  input->setContentSize(kInputBox);
  input->add(createBlock({210, 212, 155}, kInputBox), kInputBox.center());
  MenuItem* search = MyMenuItem::create(Sprite::create("searchIcon.png"), [this] { sureSearchEnemyByNickname(); });
  menu->add(search, {width / 2 + 150, 0})->setScale(0.9F);
  menu->add(createButton({"quitdeploy.png", "quitdeployp.png"}, quitSearch), {width - 50, 0});

  field_ = bar->add(TextField::create("输入搜索昵称", 30, {190, 0}), {width / 2, kBarMiddle});
  field_->setColor(Color::Black);
}

SearchPanel::~SearchPanel() = default;

void SearchPanel::sureSearchEnemyByNickname() {
  const std::string& nickname = field_->getText();
  // Both checks come before the wait layer, so a name that is refused neither covers the screen
  // nor reaches the server.
  if (nickname.size() > kLongestNicknameBytes) return showTip("昵称请在6个中文字符以内");
  if (nickname.empty()) return showTip("昵称不能为空");
  getParent()->addChild(MyUtil::getWaitLayer("正在加载中"), getZOrder());
  MyHttpConnection::getInstance()->sendSearchEnemyByNickname(nickname);
}

// Takes the records by value because it marks each one. An empty result gives a tip and leaves the
// earlier list standing.
void SearchPanel::displaySearchResultList(std::vector<BaseInfoBean> bases) {
  if (bases.empty()) return showTip("没有搜索到指定玩家。");
  if (results_) results_->removeFromParent();
  results_ = add(Node::create(), {-550, 0});
  results_->runAction(act::easeElasticOut(act::moveTo(0.4F, {})));

  const float boxHeight = winSize().height - 90;
  results_->addAnchored(MyUtil::getSecondMenuBox(650, boxHeight), Anchor::Bottom, {325, 25});
  results_->addAnchored(createBlock({40, 32, 24}, {640, boxHeight - 10}), Anchor::Bottom, {325, 30});

  // A short list hangs from the top of the box.
  const float height = kRowHeight * static_cast<float>(bases.size());
  // In a window 640 high the box has 550, and at most 530 show. Three records need 240 and get a
  // view from 325 to 565; ten need 800, so the view starts at 35 and the map is lowered by 270.
  const float shown = std::min(height, boxHeight - 20);
  TQScrollView* list = results_->add(TQScrollView::create(TouchPriority::Popup), {});
  list->setOriPosition({10, boxHeight + 15 - shown});
  list->setViewSize({630, shown});
  list->setMapSize({630, height});
  list->setPositionY(list->getPositionY() - (height - shown));

  // y grows upwards, so the first record is the lowest row: three records stand at 35, 115 and
  // 195.
  float y = 35;
  for (BaseInfoBean& base : bases) {
    // Must be set before addRow(), whose button keeps its own copy of the record.
    base.type = SceneCode::AttackSearched;
    addRow(*list, base, y);
    y += kRowHeight;
  }
}

void SearchPanel::addRow(Node& list, const BaseInfoBean& base, float y) {
  using TargetCard::kValueColor;
  list.add(base.online ? TargetCard::createOnlineLamp() : Sprite::create("tipOffline.png"), {15, y - 10})
      ->setScale(0.7F);
  list.addAnchored(createBlock({157, 137, 88}, {600, 3}), Anchor::Left, {10, y - 33});

  // Captured by value, since the vector behind the reference is gone once
  // displaySearchResultList() has returned.
  MenuItem* attack =
      createButton({"metalButton.png", "metalButtonP.png"}, [this, base] { toDeployArmyBySearch(base); });
  list.add(attack, {545, y - 5})->add(Sprite::create("searchEnemyLabel.png"), attack->getContentSize().center());
  attack->setScale(0.7F);

  list.addAnchored(Label::create(base.nickname, 30), Anchor::Left, {25, y - 10});
  if (!base.unionName.empty()) {
    list.addAnchored(Label::create(strf("[%s]", base.unionName), 20), Anchor::Left, {10, y + 20});
  }
  list.add(MyUtil::getRankSprite(base.power), {226, y - 5})->setScale(0.5F);
  list.add(Label::create(MyUtil::getRankString(base.power), 25, kValueColor), {274, y - 5});
  list.add(Sprite::create("levelIcon.png"), {320, y - 5})->setScale(0.5F);
  list.add(TargetCard::createLevelDigits(base), {363, y - 7})->setScale(0.5F);
  list.add(MyUtil::getResourceIcon(ResourceType::kOil), {420, y - 10})->setScale(0.4F);
  list.add(MyUtil::getResourceIcon(ResourceType::kIron), {410, y})->setScale(0.35F);
  list.add(Label::create(TargetCard::getLootWord(base), 25, kValueColor), {460, y - 5});
  // A protectTime of length 1 counts as no protection, just like an empty one.
  if (base.protectTime.size() > 1) list.add(Sprite::create("shieldIcon.png"), {605, y - 5}, 100)->setScale(0.7F);
}

// The rank check waits until the tap, so the list also shows players out of reach. The panel
// doesn't close itself after a pick; that is left to the callback.
void SearchPanel::toDeployArmyBySearch(const BaseInfoBean& base) {
  if (MyUtil::getCanFightPower(MyGameInfo::getInstance()->getPower(), base.power)) return onPicked_(base);
  MyUtil::addWaringLayer("您的军衔只能搜索上下三个级别军衔进行征战");
}

void SearchPanel::showTip(std::string_view text) {
  getParent()->addChild(MyUtil::getCommonTipDialog(text), getZOrder());
}
