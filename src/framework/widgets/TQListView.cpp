#include "framework/widgets/TQListView.h"

#include "engine/actions/Actions.h"

namespace {

constexpr int kMaxEntries = 30;
constexpr int kSlideActionTag = 11;
constexpr float kGap = 10;

}  // namespace

TQListView* TQListView::create(int priority) { return make<TQListView>(priority); }

void TQListView::addChild(Node* entry) {
  if (!entry) return;
  const Point top = stack(entry);
  stopActionByTag(kSlideActionTag);
  runAction(act::moveTo(0.25F, top), kSlideActionTag);
}

void TQListView::addChildNoAction(Node* entry) {
  entry->setAnchorPoint(Anchor::BottomLeft);
  setPosition(stack(entry));
}

Point TQListView::stack(Node* entry) {
  TQScrollView::addChild(entry);
  const Size size = entry->getContentSize();
  if (getMapSize().height < stackHeight_ + size.height) {
    setMapSize({getMapSize().width, stackHeight_ + size.height});
  } else {
    stackHeight_ = getMapSize().height - size.height;
  }
  const Point anchor = entry->getAnchorPoint();
  entry->setPosition({40 + size.width * anchor.x, stackHeight_ + size.height * anchor.y});
  stackHeight_ += size.height + kGap;

  if (getChildCount() > kMaxEntries) removeChild(getChildren().front());
  return {getPositionX(), getOriPosition().y + getViewSize().height - getMapSize().height};
}

void TQListView::removeChildAction(Node* entry) {
  if (!entry || entry->getParent() != this) return;
  for (Node* older : getChildren()) {
    if (older == entry) break;
    older->runAction(act::moveBy(0.2F, {0, entry->getHeight() + kGap}));
  }
  removeChild(entry);
}

void TQListView::refreshChildPosition() {
  const auto& entries = getChildren();
  for (int i = getChildCount() - 2; i >= 0; --i) {
    entries[i]->setPositionY(entries[i + 1]->getPositionY() - entries[i]->getHeight());
  }
}
