/*
 * Keeps the column of buttons at the side of the home scene and the quests behind them. New
 * buttons are appended at the next free place, and a removed one is disabled, faded out and closed
 * over by the rest. A quest's button is marked unseen when the quest arrives new or is completed;
 * the tap on it clears the mark and shows the quest's story or its window. Claiming the prize
 * there sends a request, and the "finished" reply pays it out and removes the button. The scene's
 * side menu is the shared state: places are always counted from its enabled buttons.
 */
#include "home/SideButtons.h"

#include <algorithm>
#include <array>

#include "data/replies/QuestReplies.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/TQMessage.h"
#include "framework/dialogs/QuestWindow.h"
#include "framework/effects/TQActions.h"
#include "framework/script/TQJsonUtil.h"
#include "framework/story/DiaLayer.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/Shapes.h"
#include "home/HudBadges.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"
#include "progression/QuestManager.h"

namespace {

constexpr char kAppearSound[] = "sounds/sfx_missionAppear.mp3";
constexpr float kPitch = 100;
// The bottom corner is left to the map: the attackers gather there.
constexpr int kPlacesInColumn = 4;
constexpr int kSlideActionTag = 1061;

// The column runs on beside itself rather than out of the window. Beside the first column, the top place is where
// players' loudspeaker lines are shown and the foot is where the reward box lands, so the middle places fill first.
Point placeOf(int index) {
  // Rows of the later columns in the order they fill. Index 4 is place 0 of column 1 and gets row
  // 1, so it lies at x 200 and 270 below the top of the window; index 6 gets row 0.
  constexpr std::array<int, kPlacesInColumn> kBesideRows = {1, 2, 0, 3};
  const int column = index / kPlacesInColumn;
  const int place = index % kPlacesInColumn;
  const int row = column == 0 ? place : kBesideRows[static_cast<size_t>(place)];
  return {100 + kPitch * static_cast<float>(column), winSize().height - 170 - kPitch * static_cast<float>(row)};
}

// A button on its way out is disabled, and no longer holds a place.
std::vector<MenuItem*> liveButtons(const Menu* menu) {
  std::vector<MenuItem*> buttons;
  for (Node* child : menu->getChildren()) {
    if (auto* button = as<MenuItem>(child); button && button->isEnabled()) buttons.push_back(button);
  }
  return buttons;
}

// The button drops in from double size, and the shake begins only when the spring has settled.
void springIn(Node* button) {
  button->setScale(2);
  button->runAction(act::sequence({act::easeElasticOut(act::scaleTo(0.8F, 1), 1), act::call(shakeEffect2)}));
}

void closeUp(StartScene* scene) {
  // The index counts enabled buttons only, so one that is leaving opens a gap that the later ones
  // fill.
  for (int index = 0; MenuItem * button : liveButtons(scene->getSideMenu())) {
    // Ends a slide still under way by its tag, so that two slides do not pull at one button; its
    // other actions run on.
    button->stopActionByTag(kSlideActionTag);
    button->runAction(act::sequence({act::delay(0.25F), act::moveTo(0.5F, placeOf(index++))}), kSlideActionTag);
  }
}

class QuestButton : public MyMenuItem {
 public:
  QuestButton(StartScene* scene, MyBaseQuest* quest) : scene_(scene), quest_(quest) {
    Sprite* image = Sprite::create("questButton.png");
    // Lets the mark, a child of the image, fade together with it.
    image->setCascadeOpacity(true);
    initWithImage(image, [this] { toDisplayMissionInfo(); });
    showIcon();
  }

  MyBaseQuest* getQuest() const { return quest_; }

  // Stops every action of the button, a slide included. A button already in the column therefore
  // needs closeUp afterwards.
  void markUnseen() {
    unseen_ = true;
    setMark(Sprite::create("questAppear.png"));
    stopAllActions();
    springIn(this);
    Audio::playEffect(kAppearSound);
  }

 private:
  void showIcon() {
    SpriteFrame* icon = SpriteFrameCache::getInstance()->find(quest_->record.iconName);
    // An icon name that the frame cache does not know gets the question mark instead.
    setMark(icon ? Sprite::create(icon) : Sprite::create("questQuestion.png"));
  }

  void setMark(Sprite* mark) {
    // Shrinks the mark to 80 on its longer side and never enlarges it: 160 gives 0.5, while 40
    // keeps its size.
    mark->setScale(80 / std::max({mark->getWidth(), mark->getHeight(), 80.F}));
    // The button carries one mark at a time, so the unseen sign and the quest's icon replace each
    // other.
    getImage()->removeAllChildren();
    getImage()->add(mark, getContentSize().center());
  }

  void toDisplayMissionInfo() {
    scene_->cancelAllDialog();
    scene_->removeChildByTag(HomeTag::kInfoPanel);
    playClick();
    stopAllActions();
    // The spring may have been stopped midway, which would leave the button at an odd size.
    setScale(1);
    // Stopping all actions may also have cut a slide short, so the column is set in order again.
    closeUp(scene_);
    // Only the first tap after markUnseen gets past this; later taps go straight to the window.
    if (std::exchange(unseen_, false)) {
      showIcon();
      // A story is told only for a quest not yet completed, and then the window is not opened
      // here.
      if (!quest_->getCompleteStatus() && tellStory()) return;
    }
    SideButtons::displayMissionInfo(scene_, quest_);
  }

  // The quest opens its window when it hears that the last page has been read.
  bool tellStory() {
    // The dialog is taken out of the record as it is parsed, so a later unseen mark does not tell
    // it again.
    const auto story = TQJsonUtil::parseDiaLayerInfoBean(std::exchange(quest_->record.dialog, ""));
    if (story) scene_->addChild(DiaLayer::create(*story), 2, quest_->record.missionId);
    return story.has_value();
  }

  StartScene* scene_;
  Ref<MyBaseQuest> quest_;
  bool unseen_ = false;
};

// Gives null when there is no side menu or no enabled button for the quest. A button already
// fading out is not found.
QuestButton* findQuestButton(StartScene* scene, int missionId) {
  if (!scene->getSideMenu()) return nullptr;
  for (MenuItem* button : liveButtons(scene->getSideMenu())) {
    auto* questButton = as<QuestButton>(button);
    if (questButton && questButton->getQuest()->record.missionId == missionId) return questButton;
  }
  return nullptr;
}

void append(StartScene* scene, MenuItem* button) {
  Menu* menu = scene->getSideMenu();
  // The number of enabled buttons, taken before the new one joins, is the index of the next free
  // place. Without a side menu the button is not added.
  if (menu) menu->add(button, placeOf(static_cast<int>(liveButtons(menu).size())));
}

}  // namespace

namespace SideButtons {

Sprite* createButtonImage(std::string_view icon, float iconSide) {
  Sprite* image = Sprite::create("huodongButton.png");
  image->setCascadeOpacity(true);
  Sprite* picture = image->add(Sprite::create(icon), image->getContentSize().center() + Point{0, 10});
  picture->setScale(iconSide / std::max({picture->getWidth(), picture->getHeight(), 1.F}));
  return image;
}

MenuItem* createButton(std::string_view icon, float iconSide, MenuCallback onTap) {
  return MyMenuItem::create(createButtonImage(icon, iconSide), std::move(onTap));
}

void addDisplayHuodong(StartScene* scene, MenuItem* button) {
  if (!button) return;
  springIn(button);
  append(scene, button);
}

void removeSideButton(StartScene* scene, MenuItem* button) {
  // A button already disabled is on its way out; a second call must not start another removal.
  if (!button || !button->isEnabled()) return;
  // Disabling comes before closeUp, which would otherwise still count the button and keep its
  // place.
  button->setEnabled(false);
  button->runAction(act::sequence({act::fadeOut(0.5F), TQRemoveFromParentsAction::create()}));
  closeUp(scene);
}

void addDisplayQuest(StartScene* scene, MyBaseQuest* quest, bool isNew) {
  auto* button = make<QuestButton>(scene, quest);
  // Done before the button joins the menu, so the actions it stops cannot include a slide.
  if (isNew) button->markUnseen();
  // The help looks where the button stands.
  append(scene, button);
  if (quest->record.help) quest->displayHelp(button);
}

void addDisplayQuests(StartScene* scene, int first) {
  const auto& quests = QuestManager::getInstance()->getQuests();
  // Shows the manager's quests from the given index on: with five quests, 3 adds the last two. A
  // negative index counts as 0, and one past the end adds nothing.
  for (int i = std::max(first, 0); i < std::ssize(quests); ++i) addDisplayQuest(scene, quests[i], true);
}

void addNewQuests(StartScene* scene, const std::vector<QuestRecord>& quests) {
  for (const QuestRecord& record : quests) {
    MyBaseQuest* quest = MyBaseQuest::create(record);
    // A quest that the manager does not accept gets no button.
    if (QuestManager::getInstance()->addQuest(quest)) addDisplayQuest(scene, quest, true);
  }
}

Node* displayMissionInfo(StartScene* scene, MyBaseQuest* quest) {
  // Takes the id by value, so the callback does not depend on the quest still existing when the
  // prize is claimed.
  const auto toGetQuestPrize = [scene, id = quest->record.missionId] {
    scene->removeChildByTag(HomeTag::kInfoPanel);
    scene->showWait("正在加载物资");
    MyHttpConnection::getInstance()->sendCompleteQuest(id);
  };
  const QuestPage page{quest->getTitle(), quest->getDescLayer(), quest->getPrizeInfo(), quest->getCompleteStatus()};
  Node* window = MyUtil::getQuestBack(page, toGetQuestPrize, true);
  if (!window) return nullptr;

  const Point place = winCenter() + Point{40, 0};
  // Starts below the window's bottom edge, at y -200 for a window 400 high, and springs up to the
  // centre from there.
  scene->add(window, {place.x, -window->getHeight() / 2}, 2, HomeTag::kInfoPanel);
  window->runAction(act::easeElasticOut(act::moveTo(0.35F, place), 1));
  return window;
}

void updateQuestUI(StartScene* scene, const QuestUpdateMessage& update) {
  const auto* quest = as<MyBaseQuest>(update.quest);
  QuestButton* button = quest ? findQuestButton(scene, quest->record.missionId) : nullptr;
  // Updates for quests without a button, or not yet completed, change nothing.
  if (!button || !button->getQuest()->getCompleteStatus()) return;
  button->markUnseen();
  // markUnseen may have stopped the button's slide, so the column is closed up again.
  closeUp(scene);
}

void toArchieveQuestPrize(StartScene* scene, int missionId) {
  // The reward list is requested even when the quest has no button.
  MyHttpConnection::getInstance()->sendGetRewardList();
  QuestButton* button = findQuestButton(scene, missionId);
  if (!button) return;
  MyBaseQuest* quest = button->getQuest();
  quest->getPrize();
  QuestManager::getInstance()->removeQuest(missionId);
  // The button's Ref keeps the quest alive after the manager has let it go, so its record can
  // still be read here.
  Audio::playEffect(quest->record.hasNext ? "sounds/sfx_updateBuilding.mp3" : "sounds/sfx_levelup.mp3");
  removeSideButton(scene, button);
}

void addRoutes(ReplyRoutes& routes) {
  using enum MessageType;
  // The message comes in two forms: without detail, msg is the index of the first quest to show
  // from the manager; with detail, it brings new quest records.
  routes.on(Missions, "missions", [](StartScene* scene, TQMessage& reply) {
    if (reply.detail.empty()) return addDisplayQuests(scene, Decimal::toInt(reply.msg));
    addNewQuests(scene, MyJsonUtil::parseQuest(reply.detail));
    // The quest manager sees the message next, and must not take the same quests again.
    reply.detail.clear();
  });
  const auto onFinished = [](StartScene* scene, const TQMessage& reply) {
    toArchieveQuestPrize(scene, Decimal::toInt(reply.msg));
  };
  routes.onSuccess(GameData, "finished", onFinished).consumes = true;
  routes.onFailure(GameData, "finished", endWaitWithTip);
}

}  // namespace SideButtons
