/*
 * Runs a dialog one TalkNode at a time. The constructor builds the fixed sprites and page 0, and
 * onEnter starts that page. A tap then finishes the text or schedules nextNode, which exits the
 * old page before it makes and enters the next. Once the pages are used up, page_ is null.
 */
#include "framework/story/DiaLayer.h"

#include "engine/platform/Audio.h"
#include "engine/scene/Sprite.h"
#include "framework/bus/LocalMessages.h"
#include "framework/effects/TQActions.h"
#include "framework/story/TalkNode.h"
#include "framework/util/TQUtil.h"
#include "shell/resources/GarbageResourceCollection.h"

namespace {

void loadSheet(const std::string& name) {
  const std::string sheet = name + ".plist";
  const std::string texture = name + ".png";
  if (TQUtil::loadResourceUtilSucc("ui", sheet, texture)) {
    GarbageResourceCollection::getInstance()->addGarbage("ui/" + sheet, "ui/" + texture);
  }
}

}  // namespace

DiaLayer* DiaLayer::create(const DiaLayerInfoBean& definition) { return make<DiaLayer>(definition); }

DiaLayer::DiaLayer(const DiaLayerInfoBean& definition)
    : pages_(definition.talkNodes), pageTurnSound_(definition.nextNodeSfx) {
  if (!definition.pvrName.empty()) loadSheet(definition.pvrName);
  setTouchPriority(definition.priority);
  setTouchEnabled(true);
  for (const TQSpriteCreator& sprite : definition.initSprites) Node::addChild(sprite.getNode());
  setCurrentNode(0);
}

DiaLayer::~DiaLayer() = default;

void DiaLayer::setCurrentNode(int index) {
  pageIndex_ = index;
  page_ = index < std::ssize(pages_) ? TalkNode::create(pages_[index]) : nullptr;
}

void DiaLayer::nextNode() {
  // Removing the dialog may drop its last reference, yet the message below still reads its
  // members.
  const Ref<DiaLayer> alive = this;
  const int pageCount = static_cast<int>(pages_.size());
  if (page_) page_->onExit();
  // With 3 pages the index runs 1, 2, 3 and stays at 3, which tells listeners that the dialog is
  // over.
  setCurrentNode(std::min(pageIndex_ + 1, pageCount));
  if (!pageTurnSound_.empty()) Audio::playEffect("sounds/" + pageTurnSound_);
  page_ ? page_->onEnter(*this) : removeFromParent();
  DialogCompleteMessage::create(pageCount, pageIndex_, getTag())->sendMsg();
}

void DiaLayer::diaOut() { runAction(TQFadeOutAndRemoveWhenStop::create(2)); }

void DiaLayer::setOpacity(uint8_t opacity) {
  // Passed on to the children, so that fading the layer fades what it shows.
  for (Node* child : getChildren()) child->setOpacity(opacity);
}

void DiaLayer::onEnter() {
  Layer::onEnter();
  // A dialog without pages closes on the next frame, not in the middle of being entered.
  page_ ? page_->onEnter(*this) : toNextNode();
}

void DiaLayer::onExit() {
  Layer::onExit();
  if (page_) page_->onExit();
}

void DiaLayer::onTouchEnded(const Touch& /*touch*/) {
  page_ && page_->isTyping() ? page_->finishTyping(*this) : toNextNode();
}
