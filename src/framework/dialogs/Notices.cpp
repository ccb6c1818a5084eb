/*
 * Shows short-lived lines in three stacks: warnings and toasts, system loudspeaker lines, and
 * players' bubbles. Each public function builds its entry, then MessageStack::show attaches the
 * stack's list to the given parent and starts the entry's timed life. The stacks are shared
 * through one MessageStacks object, whose areas are computed from the window size when it is made.
 */
#include "framework/dialogs/Notices.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/effects/TQActions.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQListView.h"
#include "framework/widgets/TouchPriority.h"
#include "shell/TQBaseScene.h"

namespace {

constexpr Color kToastGreen{83, 238, 90};
// The list indents its entries.
constexpr float kIndent = 40;

// One list that outlives the scenes it appears in: the Ref keeps it while it is detached from one
// parent and added to the next.
class MessageStack {
 public:
  MessageStack(const Rect& area, int z) : list_(TQListView::create(TouchPriority::Panel)), z_(z) {
    list_->setEnabled(false);
    list_->setOriPosition(area.origin);
    list_->setContentSize(area.size);
    list_->setTag(DialogTag::kMessageStack);
  }

  // The width left for text after the indent: 480 - 40 = 440 for the warnings.
  float getRoom() const { return list_->getViewSize().width - kIndent; }

  void show(Node* parent, Node* entry, float holdSeconds) {
    // Moving to another parent discards the entries still showing, so lines from the previous
    // screen don't reappear on the new one.
    if (list_->getParent() != parent) {
      list_->removeFromParent();
      list_->removeAllChildren();
      parent->addChild(list_, z_);
    }
    list_->addChild(entry);
    // Invisible from the start, since the fade-in begins only after 0.35 seconds. With a hold of
    // 3.5 the entry lasts 0.35 + 0.25 + 3.5 + 1 = 5.1 seconds and then removes itself.
    entry->setOpacity(0);
    entry->runAction(act::sequence({act::delay(0.35F), act::fadeIn(0.25F), act::delay(holdSeconds), act::fadeOut(1),
                                    TQRemoveFromParentsAction::create()}));
  }

 private:
  Ref<TQListView> list_;
  int z_;
};

// Members are initialised in the order of declaration, so `window` and `loudspeakerArea` must stay
// above the stacks that use them. In a window 640 high the loudspeaker area begins at y = 500 and
// the players' area spans 150 to 500.
struct MessageStacks {
  Size window = winSize();
  Rect loudspeakerArea{window.width / 2 - 295, window.height - 140, 590, 100};
  MessageStack loudspeaker{loudspeakerArea, 50};
  MessageStack warnings{{window.width / 2 - 195, window.height - 230, 480, 120}, 9999999};
  // Its newest bubble would stand on the newest system line, which often comes at the same time; so its window ends
  // where that of the system lines begins.
  MessageStack players{{150, loudspeakerArea.minY() - 350, 700, 350}, 50};
};

// A line that would run out of the stack's window wraps.
Label* createLine(const MessageStack& stack, std::string_view text, float fontSize, Align align, Color color) {
  Label* line = Label::create(text, fontSize, {}, align);
  // The label is first made without a box to learn its natural width; shorter lines keep that
  // width.
  if (line->getWidth() > stack.getRoom()) line->setBox({stack.getRoom(), 0});
  line->setColor(color);
  // Lets the backing, a child of the label, fade together with it.
  line->setCascadeOpacity(true);
  return line;
}

void addBacking(Label* line, float centerX, float width, uint8_t opacity) {
  // Sized from the label's height, so it must be added after any wrapping. The negative order puts
  // it behind the text.
  line->add(createBlock(Color::Black, {width, line->getHeight() + 10}, opacity), {centerX, line->getHeight() / 2}, -1);
}

void showInRunningScene(std::string_view text, Color color) {
  // Shows nothing when the running scene is not a TQBaseScene.
  if (auto* scene = as<TQBaseScene>(runningScene())) MyUtil::addWaringLayer(scene, text, color);
}

}  // namespace

namespace MyUtil {

void addWaringLayer(Node* parent, std::string_view text, Color color) {
  if (!parent) return;
  MessageStack& stack = singleton<MessageStacks>()->warnings;
  Label* line = createLine(stack, text, 22, Align::Center, color);
  // Red needs a dark ground to be read over grass.
  addBacking(line, line->getWidth() / 2, line->getWidth() + 16, 200);
  stack.show(parent, line, 3.5F);
}

void addWaringLayer(std::string_view text) { showInRunningScene(text, Color::Red); }

void addToast(std::string_view text) { showInRunningScene(text, kToastGreen); }

void addloadSpeakerLayer(Node* parent, std::string_view text) {
  if (!parent) return;
  MessageStack& stack = singleton<MessageStacks>()->loudspeaker;
  Label* line = createLine(stack, text, 18, Align::Left, Color::Yellow);
  // The band has a fixed width, whatever the length of the text.
  addBacking(line, 290, 590, 100);
  stack.show(parent, line, 8);
}

void addPlayerLoudSpeakerLayer(Node* parent, std::string_view content, std::string_view avatar,
                               std::string_view nickname, std::string_view server) {
  if (!parent) return;
  Audio::playEffect("sounds/loudspeaker.mp3");

  // The bubble grows downwards with the text, which may take several lines. The entry is as high as the bubble, so
  // that the stack keeps neighbours apart.
  Label* text = Label::create(content, 19, {540, 0}, Align::Left);
  // The 42 are 34 above the text for the heading and 8 below it. Text 60 high gives 102; text 20
  // high would give 62 and is raised to 80.
  const float height = std::max(80.F, text->getHeight() + 42);
  Node* entry = createContainer({40, height});
  const bool avatarKnown = SpriteFrameCache::getInstance()->find(avatar);
  const float avatarWidth =
      entry->add(Sprite::create(avatarKnown ? avatar : MyGameInfo::kDefaultAvatar), {0, height - 40})->getWidth();
  entry->addAnchored(NinePatch::create("MailChatPop.png", {600, height}), Anchor::TopLeft, {avatarWidth - 50, height});

  float headingX = avatarWidth - 30;
  const auto addHeading = [&](std::string_view heading, Color color) {
    // Each heading moves the start of the next by its own width plus 10, so without a server the
    // nickname takes the first place.
    headingX +=
        entry->addAnchored(Label::create(heading, 20, color), Anchor::Left, {headingX, height - 20})->getWidth() + 10;
  };
  if (!server.empty()) addHeading(server, {253, 161, 15});
  addHeading(nickname, {205, 186, 85});

  Sprite* horn =
      entry->addAnchored(Sprite::create("loudspeaker.png"), Anchor::TopLeft, {avatarWidth - 30, height - 34});
  horn->setOpacity(27);
  horn->setScale(0.5F);
  entry->addAnchored(text, Anchor::TopLeft, {avatarWidth, height - 34});
  entry->setScale(0.7F);

  const int holdSeconds = MyGameInfo::getInstance()->args.playerDuringTime;
  // A configured time of zero or less falls back to 5 seconds.
  singleton<MessageStacks>()->players.show(parent, entry, holdSeconds > 0 ? static_cast<float>(holdSeconds) : 5);
}

}  // namespace MyUtil
