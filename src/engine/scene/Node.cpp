/*
 * Keeps a tree of nodes, each with a cached transform, a place among its siblings and a running
 * state, and walks it to draw. The placement setters only mark the transform stale, and the next
 * reader rebuilds it. Adding, removing and reordering children may leave holes and an unsorted
 * tail, which the next call of getChildren closes and merges into drawing order. attach and detach
 * also drive the life hooks: a child enters if its parent is running, and on removal it leaves the
 * list first, then exits, then loses its parent, and is cleaned up last if asked.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numeric>

#include "engine/core/LinePool.h"
#include "engine/render/DrawList.h"

namespace {

// Never destroyed, as nodes may outlive the other statics.
LinePool& nodeMemory() {
  static auto& pool = *new LinePool(LinePool::ForObjects{});
  return pool;
}

// The product is taken as an int, so it cannot overflow, and the division rounds down: 128 by 128
// gives 64, while 255 leaves the other value as it is.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

Color multiply(Color a, Color b) {
  return b == Color::White ? a : Color{multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

}  // namespace

void* Node::operator new(size_t size) { return nodeMemory().take(size); }

// The destructor is virtual, so the size is that of the whole derived object, the same that
// operator new passed to take.
void Node::operator delete(void* node, size_t size) { nodeMemory().give(node, size); }

Node* Node::create() { return make<Node>(); }

Node::Node() : TimerOwner(OwnedByParent{}) {}

// A child that someone else still holds outlives this node, so its raw parent pointer must be
// cleared. Neither onExit nor cleanup runs here.
Node::~Node() {
  for (Node* child : children_) {
    if (child) child->parent_ = nullptr;
  }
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

// An axis without content size keeps its scale, which avoids a division by zero. A node 50 wide
// that is stretched to 200 gets a horizontal scale of 4.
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
  // toParent_ has no translation yet, so apply only scales and turns the pivot, and the difference
  // brings the pivot to the position. With a content size of 100 by 50, an anchor of {0.5, 0.5}, a
  // scale of 2 and a position of {200, 100}, the pivot {50, 25} maps to {100, 50}, and the origin
  // is {100, 50}. Placed by its corner, it is {150, 75}.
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
  for (Node* child : children_) {
    if (child) child->announceVisibility();
  }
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
  // Keeps the child alive while it changes parents, as the old parent may hold the only reference.
  // It is detached without cleanup, so its timers and actions survive the move.
  const Ref<Node> alive = child;
  if (child->parent_) child->parent_->detach(child, false);

  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = nextArrival_++;
  const Order order{z, child->arrival_};
  // A child that sorts after the last one extends the sorted part, so a plain append needs no
  // sorting. If its z is negative, so are all those before it, which keeps behind_ a count from
  // the front.
  if (sortedCount_ == children_.size() && (order_.empty() || order_.back() < order)) {
    ++sortedCount_;
    if (z < 0) ++behind_;
  }
  children_.push_back(alive);
  order_.push_back(order);

  if (running_) child->onEnter();
  // Asks the child, not this node, as the child's own onEnter may have taken it out again.
  if (child->running_) child->onEnterTransitionFinished();
}

void Node::removeChild(Node* child, bool cleanup) { detach(child, cleanup); }

// Searches by the z and arrival that the child carries, so these must still match its entry in
// order_. The pointer is compared too, as a hole keeps its order but holds no child.
size_t Node::findChild(const Node* child) const {
  // The unsorted tail holds the youngest, and is short.
  for (size_t place = children_.size(); place-- > sortedCount_;) {
    if (children_[place] == child) return place;
  }
  const auto sortedEnd = order_.begin() + static_cast<ptrdiff_t>(sortedCount_);
  const auto found = std::lower_bound(order_.begin(), sortedEnd, Order{child->z_, child->arrival_});
  const auto place = static_cast<size_t>(found - order_.begin());
  return found != sortedEnd && children_[place] == child ? place : kNotFound;
}

void Node::detach(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  const size_t place = findChild(child);
  if (place == kNotFound) return;

  // Moving the reference out leaves the hole. As this comes before the hooks, a second removal
  // from within onExit finds nothing and returns above.
  const Ref<Node> alive = std::move(children_[place]);
  ++holes_;
  // Holes at the end go at once, so that the last child is a real one.
  while (!children_.empty() && !children_.back()) {
    children_.pop_back();
    order_.pop_back();
    --holes_;
  }
  sortedCount_ = std::min(sortedCount_, static_cast<uint32_t>(children_.size()));
  behind_ = std::min(behind_, sortedCount_);

  if (child->running_) child->onExit();
  child->parent_ = nullptr;
  if (cleanup) child->cleanup();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // The last child is never a hole.
  while (!children_.empty()) detach(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::tidyChildren() const {
  size_t sorted = sortedCount_;
  if (holes_ > 0) {
    // Close the holes, keeping the order of the rest.
    size_t kept = 0;
    for (size_t place = 0; place < children_.size(); ++place) {
      // sortedCount_ includes holes, so it is turned into the number of sorted children that
      // remain. With a count of 4 and a storage of A, hole, B, C, D, three are kept on reaching D,
      // and the tail begins at 3.
      if (place == sortedCount_) sorted = kept;
      if (!children_[place]) continue;
      if (kept != place) {
        children_[kept] = std::move(children_[place]);
        order_[kept] = order_[place];
      }
      ++kept;
    }
    // Without an unsorted tail, the loop never reaches sortedCount_.
    if (sortedCount_ == children_.size()) sorted = kept;
    children_.resize(kept);
    order_.resize(kept);
    holes_ = 0;
  }
  if (sorted < children_.size()) mergeUnsortedTail(sorted);
  sortedCount_ = static_cast<uint32_t>(children_.size());
  // No arrival is below 0, so this finds the first child whose z is not negative.
  behind_ = static_cast<uint32_t>(std::ranges::lower_bound(order_, Order{0, 0}) - order_.begin());
}

// Sorts the children from `begin` on, which hold no hole, and merges them into those before, which are in order. From
// one frame to the next only a few children are new or have changed their z, so this costs about one pass over them.
void Node::mergeUnsortedTail(size_t begin) const {
  // These outlive the call so that later sorts reuse their capacity.
  thread_local std::vector<size_t> ranks;
  thread_local std::vector<Ref<Node>> tailChildren;
  thread_local std::vector<Order> tailOrder;

  const size_t end = children_.size();
  ranks.resize(end - begin);
  std::iota(ranks.begin(), ranks.end(), begin);
  std::ranges::sort(ranks, [this](size_t a, size_t b) { return order_[a] < order_[b]; });
  tailChildren.clear();
  tailOrder.clear();
  for (const size_t rank : ranks) {
    tailChildren.push_back(std::move(children_[rank]));
    tailOrder.push_back(order_[rank]);
  }

  // From the back, so that every child moves once at most.
  size_t sorted = begin;
  size_t tail = tailChildren.size();
  for (size_t write = end; tail > 0;) {
    --write;
    // With z of 0, 1, 3 in order and a tail of 2, the 3 moves to the last slot, the 2 takes the
    // slot before it, and the loop ends without touching 0 and 1.
    if (sorted > 0 && tailOrder[tail - 1] < order_[sorted - 1]) {
      --sorted;
      children_[write] = std::move(children_[sorted]);
      order_[write] = order_[sorted];
    } else {
      --tail;
      children_[write] = std::move(tailChildren[tail]);
      order_[write] = tailOrder[tail];
    }
  }
  tailChildren.clear();
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child && child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::setZOrder(int z) {
  if (!parent_) {
    z_ = z;
    return;
  }
  // The search goes by the old z and arrival, so it must come before they change.
  const size_t place = parent_->findChild(this);
  z_ = z;
  arrival_ = parent_->nextArrival_++;
  // During a removal, the node's onExit runs when it is already out of the list but still has its
  // parent.
  if (place == kNotFound) return;
  parent_->order_[place] = {z_, arrival_};
  // Those behind it are still in order among themselves, and the next sort merges them back.
  parent_->sortedCount_ = std::min(parent_->sortedCount_, static_cast<uint32_t>(place));
  parent_->behind_ = std::min(parent_->behind_, parent_->sortedCount_);
}

// The hooks may add and remove children, so these work on a copy and skip those that have moved meanwhile.

void Node::onEnter() {
  running_ = true;
  resumeSchedulerAndActions();
  for (Node* child : copyChildren()) {
    // A hook may have taken this node out of the scene, and a child that was removed and added
    // again meanwhile has already entered through attach.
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
  // Stopping an action may drop the last reference to this node.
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
  // Most nodes that a battle's walk meets, its troops and their bars, have no children.
  if (children_.empty()) {
    if (state.opacity > 0) draw(list, state);
    if (clip) list.popClip();
    return;
  }

  const DrawState handedDown = stateForChildren(state);
  // A child's drawing should not remove a sibling, but if it does, it leaves a hole.
  const auto& children = getChildren();
  // The walk would wait on each child's lines, which lie anywhere in the heap: they are fetched a few children ahead.
  constexpr size_t kAhead = 4;
  size_t next = 0;
  for (; next < children.size() && next < behind_; ++next) {
    if (next + kAhead < children.size()) fetchForVisit(children[next + kAhead].get());
    if (Node* child = children[next]) child->visit(list, handedDown);
  }
  // At opacity 0 the node draws nothing itself, but its children are still visited, as they fade
  // with it only if it cascades its opacity.
  if (state.opacity > 0) draw(list, state);
  // Goes on where the children behind the node ended. The size is read anew at each step, as a
  // removal at the end shortens the list.
  for (; next < children.size(); ++next) {
    if (next + kAhead < children.size()) fetchForVisit(children[next + kAhead].get());
    if (Node* child = children[next]) child->visit(list, handedDown);
  }

  if (clip) list.popClip();
}
