#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace {

uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

Color multiply(Color a, Color b) {
  return b == Color::White ? a : Color{multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

}  // namespace

Node* Node::create() { return make<Node>(); }

Node::Node() : TimerOwner(OwnedByParent{}) {}

Node::~Node() {
  for (Node* child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Point position) {
  position_ = position;
  transformStale_ = true;
}

void Node::setScale(float scale) {
  setScaleX(scale);
  setScaleY(scale);
}

void Node::setScaleX(float scale) {
  scaleX_ = scale;
  transformStale_ = true;
}

void Node::setScaleY(float scale) {
  scaleY_ = scale;
  transformStale_ = true;
}

void Node::stretchTo(Size size) {
  if (contentSize_.width > 0) setScaleX(size.width / contentSize_.width);
  if (contentSize_.height > 0) setScaleY(size.height / contentSize_.height);
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
  anchor_ = anchor;
  transformStale_ = true;
}

void Node::setPlacedByCorner(bool byCorner) {
  placedByCorner_ = byCorner;
  transformStale_ = true;
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
  transformStale_ = true;
}

const Transform& Node::getTransformToParent() const {
  if (!transformStale_) return toParent_;
  transformStale_ = false;

  const float cos = rotation_ == 0 ? 1 : std::cos(toRadians(rotation_));
  const float sin = rotation_ == 0 ? 0 : std::sin(toRadians(rotation_));
  toParent_ = {cos * scaleX_, -sin * scaleX_, sin * scaleY_, cos * scaleY_, 0, 0};

  const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  const Point origin = position_ + ((placedByCorner_ ? pivot : Point{}) - toParent_.apply(pivot));
  toParent_.tx = origin.x;
  toParent_.ty = origin.y;
  return toParent_;
}

Transform Node::getTransformToWorld() const {
  return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const { return getTransformToParent().apply(Rect({}, contentSize_)); }
Rect Node::getWorldBox() const { return getTransformToWorld().apply(Rect({}, contentSize_)); }
Point Node::toWorld(Point local) const { return getTransformToWorld().apply(local); }
Point Node::toLocal(Point world) const { return getTransformToWorld().inverse().apply(world); }
bool Node::containsWorldPoint(Point world) const { return Rect({}, contentSize_).contains(toLocal(world)); }

void Node::setVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) announceVisibility();
}

void Node::announceVisibility() {
  onVisibilityChanged();
  for (Node* child : children_) child->announceVisibility();
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

uint8_t Node::getDisplayedOpacity() const {
  return parent_ && parent_->cascadesOpacity_ ? multiply(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

bool Node::isClippedAt(Point world) const {
  const auto clip = getClipRect();
  return (clip && !clip->contains(world)) || (parent_ && parent_->isClippedAt(world));
}

void Node::addChild(Node* child) {
  if (child) attach(child, child->z_);
}

void Node::addChild(Node* child, int z) {
  if (child) attach(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
  if (child) child->tag_ = tag;
  addChild(child, z);
}

void Node::attach(Node* child, int z) {
  const Ref<Node> alive = child;
  if (child->parent_) child->parent_->detach(child, false);

  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = nextArrival_++;
  childrenUnsorted_ = childrenUnsorted_ || (!children_.empty() && children_.back()->z_ > z);
  children_.push_back(alive);

  if (running_) child->onEnter();
  if (child->running_) child->onEnterTransitionFinished();
}

void Node::removeChild(Node* child, bool cleanup) { detach(child, cleanup); }

void Node::detach(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  // What is removed is mostly young, so search from the end.
  const auto place = std::find(children_.rbegin(), children_.rend(), child);
  if (place == children_.rend()) return;

  const Ref<Node> alive = child;
  children_.erase(std::next(place).base());
  if (child->running_) child->onExit();
  child->parent_ = nullptr;
  if (cleanup) child->cleanup();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detach(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

const std::vector<Ref<Node>>& Node::getChildren() const {
  if (!std::exchange(childrenUnsorted_, false)) return children_;

  // An insertion sort, as only a few children are out of place from one frame to the next.
  const auto before = [](const Node* a, const Node* b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  };
  for (auto next = children_.begin(); next != children_.end(); ++next) {
    if (next == children_.begin() || !before(*next, next[-1])) continue;
    Ref<Node> moving = std::move(*next);
    auto hole = next;
    for (; hole != children_.begin() && before(moving, hole[-1]); --hole) *hole = std::move(hole[-1]);
    *hole = std::move(moving);
  }
  return children_;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::setZOrder(int z) {
  z_ = z;
  if (!parent_) return;
  arrival_ = parent_->nextArrival_++;
  parent_->childrenUnsorted_ = true;
}

// The hooks may add and remove children, so these work on a copy and skip those that have moved meanwhile.

void Node::onEnter() {
  running_ = true;
  resumeSchedulerAndActions();
  for (Node* child : copyChildren()) {
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionFinished() {
  for (Node* child : copyChildren()) {
    if (child->parent_ == this) child->onEnterTransitionFinished();
  }
}

void Node::onExit() {
  running_ = false;
  pauseSchedulerAndActions();
  for (Node* child : copyChildren()) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  const Ref<Node> alive = this;
  stopAllActions();
  unscheduleAll();
  for (Node* child : copyChildren()) {
    if (child->parent_ == this) child->cleanup();
  }
}

void Node::visit(DrawList& list, const DrawState& inherited) {
  if (!visible_) return;

  const DrawState state{inherited.transform * getTransformToParent(), multiply(color_, inherited.color),
                        multiply(opacity_, inherited.opacity)};
  const auto clip = getClipRect();
  if (clip) list.pushClip(*clip);

  const DrawState handedDown{state.transform, cascadesColor_ ? state.color : Color::White,
                             cascadesOpacity_ ? state.opacity : uint8_t{255}};
  const auto& children = getChildren();
  size_t next = 0;
  for (; next < children.size() && children[next]->z_ < 0; ++next) children[next]->visit(list, handedDown);
  if (state.opacity > 0) draw(list, state);
  for (; next < children.size(); ++next) children[next]->visit(list, handedDown);

  if (clip) list.popClip();
}
