/*
 * Lays out a chat entry that asks for reinforcements. The rows are stacked from the bottom up,
 * with y as the running height: the button if there is one, then progress, note and title. The
 * final y gives the entry its height, so a new row must add its own height to y. The second
 * overload fills in a request from a name and a note and uses the same layout.
 */
#include "base/ReinforceChatItem.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/rules/Levels.h"
#include "data/rules/Ranks.h"
#include "engine/core/Format.h"
#include "framework/dialogs/Buttons.h"
#include "framework/timers/TQTimer.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "shell/i18n/I18nSetting.h"

namespace {

constexpr float kWidth = 335;
// Narrower than the entry: the note wraps at this width, and the timer ends at it.
constexpr float kNoteWidth = 280;
constexpr float kFontSize = 22;
constexpr Color kInk{241, 191, 133};

// Gives the row's height.
float addProgressRow(Node& item, const ReinforceRequestBean& request, float y) {
  TQProgressBar* bar = TQProgressBar::create(Sprite::create("ui/expBarUp.png"), Sprite::create("ui/BarDown.png"));
  bar->setContentSize({170, 20});
  // The bar takes a fraction, so 10 of 30 gives about 0.33. A capacity of 0 counts as 1 to avoid
  // dividing by zero.
  bar->updatePercentage(static_cast<float>(request.usedCapacity) / static_cast<float>(std::max(request.capacity, 1)));
  bar->setColor({53, 229, 233});
  item.add(bar, {0, y + 3}, 0, ReinforceChatTag::kBar);

  const Label* count = item.add(Label::create(strf("%d/%d", request.usedCapacity, request.capacity), kFontSize, kInk),
                                {85, y + 13}, 0, ReinforceChatTag::kCount);
  TQTimer* timer = item.add(TQTimer::create(request.leaveTime, request.leaveTime >= 3600), {kNoteWidth, y + 13}, 0,
                            ReinforceChatTag::kTimer);
  timer->setAnchorPoint(Anchor::Right);
  timer->setScale(0.5F);
  // Only the count's height is passed on, so the bar and the timer have to fit within the room it
  // makes.
  return count->getHeight();
}

}  // namespace

Node* MyGameFactory::createReinforceUnionChatItem(const ReinforceRequestBean& request, MenuCallback onReinforce) {
  Node* item = Node::create();
  Sprite* rule = item->addAnchored(Sprite::create("ui/whiteImage.jpg"), Anchor::BottomLeft, {});
  rule->stretchTo({kWidth, 2});
  rule->setColor({176, 157, 115});
  rule->setOpacity(80);

  // From the bottom up.
  float y = 14;
  // The player's own request gets no button, and its progress row starts at 14 instead of 40. In
  // that case onReinforce is dropped.
  if (request.nickname != MyGameInfo::getInstance()->nickname) {
    MenuItem* button = createAmberButton(localText("reinforeInChatUI"), std::move(onReinforce));
    button->setScale(0.7F);
    item->add(MyPriorityMenu::create(TouchPriority::Page + 1, {button}), {120, 5});
    y += 26;
  }
  y += addProgressRow(*item, request, y);

  // The height of 0 leaves the text free to grow downwards by lines, so the real height is read
  // after the label is made.
  Label* note = Label::create(request.note, kFontSize, {kNoteWidth, 0}, Align::Left);
  note->setColor(kInk);
  note->setTag(ReinforceChatTag::kNote);
  // At least 25 is kept for the note, so an empty one does not let the title slide onto the
  // progress row.
  y += std::max(item->addAnchored(note, Anchor::BottomLeft, {0, y})->getHeight(), 25.F);

  Label* title =
      Label::create(strf("Lv.%d %s [%s]", MyUtil::getLevelByExperience(static_cast<double>(request.experience)),
                         request.nickname, MyUtil::getRankString(static_cast<float>(request.power))),
                    kFontSize, kInk);
  // Shrinks a long title to the entry's width, so one 670 wide is halved. Shorter titles keep
  // their size.
  title->setScale(std::min(1.F, kWidth / title->getWidth()));
  y += item->addAnchored(title, Anchor::BottomLeft, {0, y})->getHeight();
  item->setContentSize({kWidth, y + 10});
  return item;
}

Node* MyGameFactory::createReinforceUnionChatItem(int id, std::string name, std::string note,
                                                  MenuCallback onReinforce) {
  ReinforceRequestBean request;
  request.nickname = std::move(name);
  request.note = std::move(note);
  // These figures are fixed, so an entry made this way shows 10/30 whatever the id. Fields not set
  // here keep the defaults of the request.
  request.usedCapacity = 10;
  request.capacity = 30;
  Node* item = createReinforceUnionChatItem(request, std::move(onReinforce));
  // The tag lets the caller find the entry again by its id.
  item->setTag(id);
  return item;
}
