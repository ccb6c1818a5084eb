#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/InlineList.h"
#include "engine/core/Scheduler.h"

class Action;
class DrawList;

// What a node draws with: its map to the window, and its colour and opacity after the cascade.
struct DrawState {
  Transform transform;
  Color color;
  uint8_t opacity = 255;
};

// Whatever the action pass of each frame steps, in the order in which it joined the pass: every node that runs actions,
// and flat records that keep time with them without being nodes. A node names its list of actions and its first
// two actions to the pass, which has them fetched with the node (TickList::Slot::setAhead).
class ActionStepper {
 public:
  using Pass = TickList<ActionStepper, 3>;
  // The one pass. A member that joins during it is first stepped in the next.
  static Pass& pass();

  virtual void stepActions(float dt) = 0;

 protected:
  ActionStepper() = default;
  ActionStepper(const ActionStepper&) = default;
  ActionStepper& operator=(const ActionStepper&) = default;
  ~ActionStepper() = default;
};

// A member of the scene graph. Children are placed from its lower-left corner, with y up and rotation clockwise.
// They draw by z and then by arrival; a negative z draws behind the node itself.
//
// A node's timers and actions wait until it enters the running scene, pause when it leaves and end at cleanup.
class Node : public TimerOwner, public ActionStepper {
 public:
  static constexpr int kNoTag = -1;

  static Node* create();
  Node();
  ~Node() override;

  // Every node starts on a line of memory, so that what the walk reads of it, its first two lines and then what a
  // picture's draw reads straight behind the node, spans as few lines as it can: a battle's walk meets thousands.
  // Nodes come from a pool of their own (LinePool), which keeps them together on few pages.
  static void* operator new(size_t size);
  static void operator delete(void* node, size_t size);

  // Placement

  virtual void setPosition(Point position);
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  Point getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  virtual void setScale(float scale);
  void setScaleX(float scale);
  void setScaleY(float scale);
  // Scales each axis so that the content size shows as `size`.
  void stretchTo(Size size);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  void setAnchorPoint(Point anchor);
  Point getAnchorPoint() const { return anchor_; }
  // Places the node by its corner, though it still scales and turns about its anchor. Layers start so.
  void setPlacedByCorner(bool byCorner);

  virtual void setContentSize(Size size);
  Size getContentSize() const { return contentSize_; }
  float getWidth() const { return contentSize_.width; }
  float getHeight() const { return contentSize_.height; }

  // In the parent's space.
  Rect getBoundingBox() const;
  // In the window.
  Rect getWorldBox() const;
  const Transform& getTransformToParent() const;
  Transform getTransformToWorld() const;
  Point toWorld(Point local) const;
  Point toLocal(Point world) const;
  // Whether the window point lies within the content size.
  bool containsWorldPoint(Point world) const;

  // Looks

  void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  // Visible, and so is every ancestor.
  bool isShown() const;

  virtual void setColor(Color color) { color_ = color; }
  virtual Color getColor() const { return color_; }
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  virtual uint8_t getOpacity() const { return opacity_; }
  // Whether the children are multiplied by this node's displayed value. Off at first.
  virtual void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
  virtual void setCascadeColor(bool cascade) { cascadesColor_ = cascade; }
  uint8_t getDisplayedOpacity() const;

  // The window rectangle to which this node cuts itself and its children, if it does.
  virtual std::optional<Rect> getClipRect() const { return std::nullopt; }
  // Whether the clip of this node or of an ancestor hides the window point.
  bool isClippedAt(Point world) const;

  // What a player would call this node: the text that it shows, or its picture's name. The headless player reads them.
  virtual std::string_view getShownText() const { return {}; }
  virtual std::string_view getPictureName() const { return {}; }

  // The tree. A null child is ignored, and a child of another node moves here.

  // Keeps the child's own z and tag.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int z);
  // Sets the tag, then goes through addChild(child, z).
  void addChild(Node* child, int z, int tag);

  // Places a child, adds it and hands it back:  auto* title = panel->add(Label::create("商店", 30), {0, 120});
  template <class T>
  T* add(T* child, Point position) {
    child->setPosition(position);
    addChild(child);
    return child;
  }
  template <class T>
  T* add(T* child, Point position, int z) {
    child->setPosition(position);
    addChild(child, z);
    return child;
  }
  template <class T>
  T* add(T* child, Point position, int z, int tag) {
    child->setTag(tag);
    return add(child, position, z);
  }
  // The same, with the child's anchor:  panel->addAnchored(name, Anchor::Left, {20, 40});
  template <class T>
  T* addAnchored(T* child, Point anchor, Point position) {
    child->setAnchorPoint(anchor);
    return add(child, position);
  }

  // Every removal of one child passes through here. Cleanup ends the timers and actions of its whole tree.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);

  Node* getParent() const { return parent_; }
  // In drawing order. Loop over copyChildren when the loop may add, remove or reorder.
  const std::vector<Ref<Node>>& getChildren() const {
    if (sortedCount_ != children_.size() || holes_ > 0) tidyChildren();
    return children_;
  }
  std::vector<Ref<Node>> copyChildren() const { return getChildren(); }
  int getChildCount() const { return static_cast<int>(children_.size() - holes_); }
  // The first child with the tag, or null.
  Node* getChildByTag(int tag) const;
  template <class T>
  T* getChildByTag(int tag) const {
    return dynamic_cast<T*>(getChildByTag(tag));
  }
  // The nearest ancestor that is a T, or null.
  template <class T>
  T* findAncestor() const {
    Node* ancestor = parent_;
    while (ancestor && !dynamic_cast<T*>(ancestor)) ancestor = ancestor->parent_;
    return dynamic_cast<T*>(ancestor);
  }

  // Also puts the node in front of the siblings of the same z.
  void setZOrder(int z);
  int getZOrder() const { return z_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setUserData(int64_t data) { userData_ = data; }
  int64_t getUserData() const { return userData_; }
  void setUserObject(Object* object) { userObject_ = object; }
  Object* getUserObject() const { return userObject_; }

  // Life in the running scene. An override calls the base.

  virtual void onEnter();
  // After the fade that brought the scene in; at once for a node added to a scene that is running.
  virtual void onEnterTransitionFinished();
  virtual void onExit();
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Actions (see engine/actions/Actions.h). A null action is ignored.

  Action* runAction(Action* action);
  Action* runAction(Action* action, int tag);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  int getActionCount() const;

  // Of this node alone, not of its children.
  virtual void pauseSchedulerAndActions();
  virtual void resumeSchedulerAndActions();

  // Steps the actions of every running node. The director calls it once a frame.
  static void advanceAllActions(float dt);

  // Draws this node and its children. `inherited` is the parent's transform and what it cascades.
  virtual void visit(DrawList& list, const DrawState& inherited);
  // Has the memory that a visit reads first fetched, for a caller that will visit the node a little later: its first
  // two lines, and the one behind the node where a picture keeps what it draws. Nodes start on a line. A null node
  // fetches nothing; the sums are of addresses as numbers, as a pointer may not be moved from null.
  static void fetchForVisit(const Node* node) {
    const auto address = reinterpret_cast<uintptr_t>(node);
    __builtin_prefetch(node);
    __builtin_prefetch(reinterpret_cast<const void*>(address + kLine));
    __builtin_prefetch(reinterpret_cast<const void*>(address + sizeof(Node) - 1));
  }

 protected:
  virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
  // What the node hands down to its children, from the state that it draws with.
  DrawState stateForChildren(const DrawState& state) const {
    return {state.transform, cascadesColor_ ? state.color : Color::White,
            cascadesOpacity_ ? state.opacity : uint8_t{255}};
  }
  // This node or an ancestor was shown or hidden.
  virtual void onVisibilityChanged() {}

 private:
  // Where a child stands among its siblings.
  struct Order {
    int z;
    uint64_t arrival;
    auto operator<=>(const Order&) const = default;
  };
  static constexpr size_t kNotFound = ~size_t{0};
  static constexpr size_t kLine = 64;

  void attach(Node* child, int z);
  void detach(Node* child, bool cleanup);
  size_t findChild(const Node* child) const;
  void tidyChildren() const;
  void mergeUnsortedTail(size_t begin) const;
  void announceVisibility();
  void stepActions(float dt) override;
  // Tells the pass where the list of actions and the first two actions now lie.
  void noteActionsAhead();

  // What every frame's walk reads comes first, side by side, straight behind the bases: a battle's walk meets
  // thousands of nodes, and each line of memory that one of them spans is fetched again every frame. With the timers
  // kept apart (TimerOwner::Timers), all that the walk reads of a node whose transform holds lies in its first two.
  mutable Transform toParent_;
  Color color_;
  uint8_t opacity_ = 255;
  bool visible_ = true;
  bool cascadesOpacity_ = false;
  bool cascadesColor_ = false;
  mutable bool transformStale_ = false;
  bool placedByCorner_ = false;
  bool running_ = false;
  bool actionsPaused_ = true;
  // How many of the sorted children, holes among them, have a negative z: those drawn behind the node. With it the walk
  // reads nothing of order_.
  mutable uint32_t behind_ = 0;
  // The children in storage order, and beside each its place in the drawing order, so that sorting reads no child.
  // The first sortedCount_ are in order. A removed child leaves a hole (a null child that keeps its order) until the
  // next sort, so that removal takes no search across the siblings and no shift of those behind it.
  mutable std::vector<Ref<Node>> children_;
  mutable uint32_t sortedCount_ = 0;
  mutable uint32_t holes_ = 0;
  // An action that has stopped leaves a null here until the end of the node's next step. The list lies in the second
  // line, beside the flags, and holds a lone action in place: the action pass reads the node's first two lines, and
  // then the actions.
  InlineList<Ref<Action>> actions_;

  // A stale transform is made anew from these.
  Point position_;
  Point anchor_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  int z_ = 0;
  ActionStepper::Pass::Slot actionSlot_{this};

  mutable std::vector<Order> order_;
  uint64_t arrival_ = 0;
  int tag_ = kNoTag;
  Node* parent_ = nullptr;
  uint64_t nextArrival_ = 0;
  int64_t userData_ = 0;
  Ref<Object> userObject_;
};
