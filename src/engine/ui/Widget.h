#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace ui {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

// A share of the parent's side plus a number of points.
struct Length {
  float share = 0;
  float points = 0;

  float of(float side) const { return share * side + points; }
};

struct Lengths {
  Length x;
  Length y;
};

struct Margin {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A named node of a layout (docs/layouts.md). Its own look lies behind all its children, which are placed from its
// lower-left corner like any node's. It hears touches through the TouchGroup that holds it.
class Widget : public Node {
 public:
  Widget();
  // Copies this widget alone; see clone().
  Widget(const Widget& other);

  // A deep copy of this widget and the widgets in it, without their listeners and user objects.
  Widget* clone() const;

  void setName(std::string name) { state_.name = std::move(name); }
  const std::string& getName() const { return state_.name; }

  // Looks among the children first and then deeper; "a/b" is b inside a. When there is no such T, that is reported
  // and the result is a stand-in that is shown nowhere, so it is never null.
  template <class T = Widget>
  T* find(std::string_view path) const {
    T* widget = tryFind<T>(path);
    if (!widget) reportAbsent(path);
    return widget ? widget : make<T>();
  }
  // Null when there is no such T.
  template <class T = Widget>
  T* tryFind(std::string_view path) const {
    return dynamic_cast<T*>(search(path));
  }
  // Like getChildByTag and removeAllChildren, but these three see through a scroll view to its content.
  template <class T = Widget>
  T* findByTag(int tag) const {
    return holder().getChildByTag<T>(tag);
  }
  void clear();
  // In the order in which they were added.
  std::vector<Widget*> getWidgets() const;

  // For whichever kinds show a text or a picture; another kind reports the mistake.
  virtual void setText(std::string_view text);
  virtual std::string getText() const { return {}; }
  virtual void setPicture(std::string_view picture);

  // A disabled widget hears no touches, nor does anything in it.
  void setEnabled(bool enabled) { state_.enabled = enabled; }
  bool isEnabled() const { return state_.enabled; }
  // Visible and enabled, or neither.
  void setActive(bool active);
  // Whether this widget itself takes touches. Buttons, fields, sliders and scroll views start so.
  void setTouchable(bool touchable) { state_.touchable = touchable; }
  bool isTouchable() const { return state_.touchable; }
  // Looks only: greyed, and held down like a chosen tab.
  void setDimmed(bool dimmed) { state_.dimmed = dimmed; }
  bool isDimmed() const { return state_.dimmed; }
  void setFocused(bool focused) { state_.focused = focused; }
  bool isFocused() const { return state_.focused; }
  bool isPressed() const { return pressed_; }

  // A widget has one listener; either call replaces it. onTap hears only TouchEvent::Ended.
  void onTouch(std::function<void(Widget* sender, TouchEvent event)> listener) { listener_ = std::move(listener); }
  void onTap(SenderCallback<Widget*> callback);
  // The touch of the latest event.
  const Touch& getTouch() const { return touch_; }

  // A place and a size that follow the parent's size (for a root, the window's), until set outright.
  void setRelativePosition(Lengths position);
  void setRelativeSize(Lengths size);
  void setPosition(Point position) override;
  // A side of 0 follows the picture, the text or the stacked children.
  void setContentSize(Size size) override;
  // In a stacking panel, the space around this widget; in any other, its distance from the top-left corner.
  void setMargin(Margin margin);
  const std::optional<Margin>& getMargin() const { return state_.margin; }
  // Where it lies across a vertical stack.
  void setGravity(Align gravity);
  Align getGravity() const { return state_.gravity; }

  using Node::addChild;
  void addChild(Node* child) override;
  void addChild(Node* child, int z) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void visit(DrawList& list, const DrawState& inherited) override;

  // For the touch group.
  void handleTouch(TouchEvent event, const Touch& touch);
  virtual bool isHitAt(Point world) const { return containsWorldPoint(world); }
  // Whether a drag that starts here stays here, even inside a scroll view.
  virtual bool keepsDrags() const { return false; }

 protected:
  // This widget without its children.
  virtual Widget* copy() const { return make<Widget>(*this); }
  // What holds the children.
  virtual const Widget& holder() const { return *this; }
  // The size that it would take by itself, given the sides that are fixed (the others are 0).
  virtual Size measure(Size /*fixed*/) { return {}; }
  // Places what is inside, now that the size is known.
  virtual void arrange() {}
  virtual void drawLook(DrawList& /*list*/, const DrawState& /*state*/) {}
  // Runs before the listener.
  virtual void react(TouchEvent /*event*/) {}
  // To be called when measure() or arrange() would now come out differently.
  void layOut();

 private:
  struct State {
    std::string name;
    bool enabled = true;
    bool touchable = false;
    bool dimmed = false;
    bool focused = false;
    std::optional<Lengths> position;
    Lengths size;
    std::optional<Margin> margin;
    Align gravity = Align::Left;
  };

  Widget* search(std::string_view path) const;
  void reportAbsent(std::string_view path) const;
  Widget* parentWidget() const { return as<Widget>(getParent()); }
  void layOutWithParent();

  State state_;
  std::function<void(Widget*, TouchEvent)> listener_;
  Touch touch_;
  bool pressed_ = false;
  bool layingOut_ = false;
  int place_ = 0;
  int nextPlace_ = 0;
};

// Gives a kind of widget its create() and, by the copy constructor, its part in clone().
template <class Kind, class Base = Widget>
class WidgetOf : public Base {
 public:
  static Kind* create() { return make<Kind>(); }
  Kind* clone() const { return static_cast<Kind*>(Widget::clone()); }

 protected:
  Widget* copy() const override { return make<Kind>(static_cast<const Kind&>(*this)); }
};

}  // namespace ui
