/*
 * Shows one dialog page. The constructor builds the icons and labels and moves the text out of its
 * label into text_; onEnter adds them to the layer and starts a timer that types the text back.
 * finishTyping shows the rest at once and adds the hint, and onExit takes everything off again.
 */
#include "framework/story/TalkNode.h"

#include "engine/actions/Actions.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "framework/script/Creators.h"
#include "framework/widgets/Shapes.h"

namespace {

constexpr int kFirstIconTag = 9000;
constexpr int kHandTag = 8999;
constexpr int kRingTag = 8998;

}  // namespace

TalkNode* TalkNode::create(const TalkNodeCreator& creator) { return make<TalkNode>(creator); }

TalkNode::TalkNode(const TalkNodeCreator& creator)
    : content_(creator.content ? creator.content->getLabel() : nullptr), interval_(creator.typeWriterInterval) {
  for (const TQSpriteCreator& icon : creator.icons) {
    Sprite* sprite = icon.getNode();
    if (!sprite) continue;
    // Tags run without gaps: an icon that could not be built leaves its number to the next.
    sprite->setTag(kFirstIconTag + static_cast<int>(parts_.size()));
    parts_.emplace_back(sprite);
  }
  if (Label* name = creator.name ? creator.name->getNode() : nullptr) parts_.emplace_back(name);
  if (content_) {
    parts_.emplace_back(content_);
    text_ = content_->getString();
    content_->setString("");
  }
}

void TalkNode::onEnter(Node& layer) {
  for (Node* part : parts_) layer.addChild(part);
  schedule(&TalkNode::typeWriterEffect, interval_);
}

void TalkNode::onExit() {
  unscheduleAll();
  for (Node* part : parts_) part->removeFromParent();
  // Empties hint_ as well, so a second exit finds nothing to remove.
  for (Node* part : std::exchange(hint_, {})) part->removeFromParent();
}

void TalkNode::typeWriterEffect() {
  if (!isTyping()) return unscheduleAll();
  // Advances by a whole character, which may be several bytes, so the label never gets a broken
  // UTF-8 sequence.
  shownBytes_ += Utf8::prefix(std::string_view(text_).substr(shownBytes_), 1).size();
  content_->setString(text_.substr(0, shownBytes_));
}

void TalkNode::finishTyping(Node& layer) {
  shownBytes_ = text_.size();
  // Needs a content label; DiaLayer calls this only while isTyping() holds.
  content_->setString(text_);
  unscheduleAll();
  addNextTip(layer);
}

void TalkNode::addNextTip(Node& layer) {
  const auto addHint = [&](const char* picture, Point fromCorner, int tag, const std::vector<Action*>& cycle) {
    Sprite* sprite = createTinted(picture, {200, 200, 200});
    sprite->setScale(0.8F);
    sprite->runAction(act::repeatForever(act::sequence(cycle)));
    hint_.emplace_back(layer.add(sprite, Point{winSize().width, 0} + fromCorner, 0, tag));
  };
  // The last two steps take no time: they restore size and opacity for the next round.
  addHint("nextTipCircle.png", {-37, 20}, kRingTag,
          {act::delay(0.5F), act::spawn({act::scaleTo(0.5F, 1.1F), act::fadeOut(0.5F)}), act::scaleTo(0, 0.8F),
           act::fadeIn(0)});
  // Down 10 and up 10 cancel out, so the hand does not drift, and its one-second cycle matches the
  // ring's.
  addHint("nextTipHand.png", {-20, 50}, kHandTag,
          {act::easeIn(act::moveBy(0.5F, {0, -10}), 2), act::easeOut(act::moveBy(0.5F, {0, 10}), 2)});
}
