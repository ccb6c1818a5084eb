/*
 * Supplies what the quest kinds share: the end of a quest's story, the deadline, progress reports
 * and the parts of the quest window. The kinds provide isMet and goals, and getDescLayer sets
 * those goals out beneath the description, with the deadline as a last row. The kinds' own message
 * handlers fall back on excuteMsg, so a story read to its end opens the window whatever the quest
 * counts.
 */
#include "progression/MyBaseQuest.h"

#include <algorithm>

#include "data/Sheets.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/bus/LocalMessages.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Digits.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr Color kHeading{255, 120, 0};
constexpr float kLeft = 25;
constexpr float kTextWidth = 355;
// The foot of the room that the window has for the description.
constexpr float kFloor = 45;

// The width is fixed, so longer text wraps. Callers read the label's height to place what comes
// beneath it.
Label* addParagraph(Node* layer, std::string_view text, float fontSize, float top) {
  Label* label = Label::create(text, fontSize, {kTextWidth, 0}, Align::Left);
  label->setColor(DialogColor::kText);
  return layer->addAnchored(label, Anchor::TopLeft, {kLeft, top});
}

Sprite* createStatusIcon(bool met) {
  Sprite* icon = Sprite::create(met ? "questAppear.png" : "questQuestion.png");
  icon->setScale(0.45F);
  if (met) icon->runAction(act::repeatForever(act::sequence({act::scaleTo(1, 0.5F), act::scaleTo(1, 0.45F)})));
  return icon;
}

void addRule(Node* layer, float width, Point anchor, Point place) {
  layer->addAnchored(Sprite::create("uiDialogCommonLine.png"), anchor, place)->stretchTo({width, 2});
}

}  // namespace

// Takes only the story pages tagged with this quest's id. A story broken off early is consumed
// too, but the dialog stays in the record; only a full reading empties it and opens the window,
// and that only when the home scene is entered.
bool MyBaseQuest::excuteMsg(MyBaseMessage* message) {
  const auto* page = as<DialogCompleteMessage>(message);
  if (!page || page->dialogTag != record.missionId) return false;
  if (page->pagesRead < page->pageCount) return true;
  record.dialog.clear();
  if (auto* home = TQBaseScene::entered<StartScene>()) SideButtons::displayMissionInfo(home, this);
  return true;
}

// Deadlines are in milliseconds and 0 means none. Both sides are cut to whole seconds, so the
// deadline's own second still counts: with 10500 the quest is in time at 10999 and overdue at
// 11000.
bool MyBaseQuest::isOverdue() const { return record.deadline != 0 && Clock::nowMs() / 1000 > record.deadline / 1000; }

// The form of the text is the quest's own: a plain number from the counting quests, a list of
// counts from the building quest.
void MyBaseQuest::reportProgress(const std::string& progress) const {
  MyHttpConnection::getInstance()->sendUpdateMissionProgress(progress, record.missionId);
}

void MyBaseQuest::announceCompletion() { QuestUpdateMessage::create(this)->sendMsg(); }

Node* MyBaseQuest::getTitle() const { return Label::create(record.title, 30); }

std::string MyBaseQuest::deadlineText() const {
  return isOverdue() ? "　　已经超过任务限定时间,无法完成" : strf("　　倒计时：『%s』", record.deadlineLabel);
}

Node* MyBaseQuest::getDescLayer() {
  std::vector<Goal> rows = goals();
  if (record.deadline != 0) rows.push_back({!isOverdue(), deadlineText()});

  // A wordy quest is set smaller until it fits.
  for (float fontSize = 23;; --fontSize) {
    Layer* layer = Layer::create();
    layer->addAnchored(Label::create("任务简报：", 25, kHeading), Anchor::Left, {kLeft, 360});
    float top = 337 - addParagraph(layer, record.desc, fontSize, 340)->getHeight();
    layer->addAnchored(Label::create("任务目标：", 25, kHeading), Anchor::TopLeft, {kLeft, top});
    top -= 32;

    // Each goal text opens with two full-width spaces, which leave the room where the status icon
    // stands.
    for (const Goal& goal : rows) {
      const Label* text = addParagraph(layer, goal.text, fontSize, top);
      layer->add(createStatusIcon(goal.met), {kLeft + fontSize, top - 12});
      if (Sprite* icon = MyUtil::getHideResourceIcon(goal.resourceType)) {
        // Shrinks the longer side to 32 points but never enlarges: 64 by 40 gives 0.5, 20 by 16
        // stays at 1.
        icon->setScale(32 / std::max({icon->getWidth(), icon->getHeight(), 32.F}));
        // Ten points clear of the text's last figure.
        const Point place = text->getBoundingBox().origin + text->getTextEnd() + Point{10, fontSize * 0.6F};
        icon->setAnchorPoint(Anchor::Left);
        layer->add(icon, place, 1);
      }
      top -= text->getHeight() + 5;
    }
    // The 5 makes up for the gap subtracted after the last row, so text may end exactly at kFloor.
    // Size 15 is accepted even when it does not fit, which ends the loop.
    if (top >= kFloor - 5 || fontSize <= 15) return layer;
  }
}

Node* MyBaseQuest::getPrizeInfo() const {
  // The sheets must be loaded before the loop below looks up the icons' frames by name.
  for (const std::string& sheet : record.prizeTextures) {
    if (!sheet.empty()) MyUtil::addTexture(sheet);
  }

  Layer* layer = Layer::create();
  float y = 295;
  for (const QuestRecord::Prize& prize : record.prizes) {
    Sprite* light = layer->add(Sprite::create("questLight.png"), {430, y + 12});
    light->setScale(1.15F);
    light->setOpacity(200);
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->find(prize.icon)) {
      Sprite* icon = layer->add(Sprite::create(frame), {430, y + 12});
      // The mean of the fits to 60 wide and 50 high, at most 0.8: an icon of 100 by 100 gets 0.55,
      // one of 50 by 50 gets 0.8 instead of 1.1.
      icon->setScale(std::min((60 / icon->getWidth() + 50 / icon->getHeight()) / 2, 0.8F));
    }
    Node* amount = layer->addAnchored(Digits::kNumber6.label(prize.amount), Anchor::Right, {603.5, y + 12});
    amount->setScale(0.6F);
    amount->setColor({237, 219, 138});
    addRule(layer, 190, Anchor::Center, {508.5, y});
    addRule(layer, 80, Anchor::Right, {603, y - 5});
    y -= 50;
  }
  return layer;
}
