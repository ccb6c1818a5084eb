#pragma once

#include "engine/scene/Layer.h"

class MenuItem;

// The base of every list: a layer whose children scroll inside a clipped window, glide on after a fling, and can be
// tapped when they are menu items.
//
// The layer itself moves, left and down from its origin. The window is fixed at the origin in window coordinates,
// wherever the parent is.
class TQScrollView : public Layer {
 public:
  enum class Mode {
    Normal,
    SelectOne,  // the tapped item stays selected
  };

  static TQScrollView* create(int priority);
  explicit TQScrollView(int priority);

  // Sets the position too.
  virtual void setOriPosition(Point origin);
  Point getOriPosition() const { return origin_; }
  // The visible window. The map size starts again from it.
  void setViewSize(Size size);
  Size getViewSize() const { return viewSize_; }
  void setContentSize(Size size) override;
  // The extent of the content, never less than the window.
  void setMapSize(Size size);
  Size getMapSize() const { return mapSize_; }

  // A disabled view still claims the touches in its window.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool getEnabled() const { return enabled_; }
  // SelectOne selects and activates the first child.
  void setMode(Mode mode);

  // Every child runs its own copy.
  void runChildAction(const Action* action);
  // The topmost visible, enabled menu item under the finger.
  virtual MenuItem* itemForTouch(const Touch& touch);

  std::optional<Rect> getClipRect() const override { return Rect(origin_, viewSize_); }
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  // One frame of the glide.
  virtual void decelerate();
  // Where a drag by `delta` takes the layer.
  virtual Point draggedPosition(Point delta) const { return clamped(getPosition() + delta); }
  Point clamped(Point position) const;
  void startGlide() { schedule(&TQScrollView::decelerate); }
  void stopGlide() { unschedule(&TQScrollView::decelerate); }

  Point velocity_;  // in points per frame

 private:
  void unselectAll();

  Size viewSize_;
  Size mapSize_;
  Point origin_;
  Weak<MenuItem> touched_;
  Mode mode_ = Mode::Normal;
  bool enabled_ = true;
};

// Scrolls without clipping, and takes another node along.
class TQScrollViewNoScissor : public TQScrollView {
 public:
  static TQScrollViewNoScissor* create(int priority);
  using TQScrollView::TQScrollView;

  void setAttachedNode(Node* node) { attached_ = node; }

  void setPosition(Point position) override;
  std::optional<Rect> getClipRect() const override { return std::nullopt; }

 private:
  Ref<Node> attached_;
};

// Only clips its children, to a rectangle of the window.
class TQScissorNode : public Node {
 public:
  static TQScissorNode* create(Size size, Point origin);
  explicit TQScissorNode(const Rect& clip) : clip_(clip) {}

  std::optional<Rect> getClipRect() const override { return clip_; }

 private:
  Rect clip_;
};
