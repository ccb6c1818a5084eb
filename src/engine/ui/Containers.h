#pragma once

#include "engine/ui/Displays.h"
#include "engine/ui/Scroller.h"

// The widgets that hold others. They are anchored at their lower-left corner.
namespace ui {

// How a panel places its widgets: where they say, or one after the other from the top or the left.
enum class Stacking { None, Vertical, Horizontal };

// A box with an optional fill and picture.
class Panel : public WidgetOf<Panel, ImageView> {
 public:
  Panel();

  void setFill(Color color, uint8_t opacity);
  void setClips(bool clips) { clips_ = clips; }
  void setStacking(Stacking stacking);
  Stacking getStacking() const { return stacking_; }
  // Between stacked widgets.
  virtual void setSpacing(float points);
  // For the sides that follow the children.
  void setMinimumSize(Size size);

  std::optional<Rect> getClipRect() const override;

 protected:
  Size measure(Size fixed) override;
  void arrange() override;
  void drawLook(DrawList& list, const DrawState& state) override;

 private:
  Color fill_;
  uint8_t fillOpacity_ = 0;
  bool clips_ = false;
  Stacking stacking_ = Stacking::None;
  float spacing_ = 0;
  Size minimumSize_;
};

// A window on a larger panel, its content, to which its children go. It starts at the content's top-left corner.
class ScrollView : public WidgetOf<ScrollView, Panel> {
 public:
  ScrollView();
  ScrollView(const ScrollView& other);

  virtual void setDirection(ScrollDirection direction);
  void setBounces(bool bounces) { scroller_.bounces = bounces; }
  // The content is never smaller than the view.
  void setInnerSize(Size size);
  Size getInnerSize() const { return content_->getContentSize(); }
  Panel* getContent() const { return content_; }
  void setSpacing(float points) override { content_->setSpacing(points); }

  // To the top or left, and to the bottom or right.
  void scrollToStart(float seconds = 0);
  void scrollToEnd(float seconds = 0);
  float getScrollOffset() const { return scroller_.getOffset(); }

  using Panel::addChild;
  void addChild(Node* child, int z) override { content_->addChild(child, z); }
  void removeChild(Node* child, bool cleanup = true) override { content_->removeChild(child, cleanup); }
  void onEnter() override;

 protected:
  const Widget& holder() const override { return *content_; }
  void arrange() override;

 private:
  friend class TouchGroup;

  void advance(float dt);

  Ref<Panel> content_;
  Size innerSize_;
  Scroller scroller_;
};

// A scroll view that stacks its items in the order in which they were added.
class ListView : public WidgetOf<ListView, ScrollView> {
 public:
  ListView() { getContent()->setStacking(Stacking::Vertical); }

  void setDirection(ScrollDirection direction) override;

  void setItemModel(Widget* model) { model_ = model; }
  // Appends a clone of the item model and hands it back.
  Widget* pushDefaultItem();
  template <class T>
  T* pushItem(T* item) {
    addChild(item);
    return item;
  }
  int getItemCount() const { return static_cast<int>(getWidgets().size()); }
  // Null, and harmless, for an index that there is not.
  Widget* getItem(int index) const;
  void removeItem(int index);

 private:
  Ref<Widget> model_;
};

}  // namespace ui
