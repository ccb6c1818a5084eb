#pragma once

#include "engine/scene/Node.h"

class MenuItem;

// Takes the item that was tapped, or nothing.
using MenuCallback = SenderCallback<MenuItem*>;

// Something in a Menu that can be tapped within its content size. It is anchored at its centre, and its opacity and
// colour reach its children.
class MenuItem : public Node {
 public:
  static MenuItem* create(MenuCallback callback = {});
  explicit MenuItem(MenuCallback callback = {});

  void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
  // Runs the callback, unless the item is disabled. The callback may destroy the item.
  virtual void activate();

  // The finger is on it, or has left it.
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // In the parent's space, without regard to scale and rotation.
  virtual Rect rect() const;
  // A shield only makes a dialog modal: a menu tests it after its other items.
  virtual bool isShield() const { return false; }

 private:
  MenuCallback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

// An item of up to three looks, each a node with its corner at the item's. It takes its size from the normal one, which
// also stands in for a look that is null.
class SpriteMenuItem : public MenuItem {
 public:
  static SpriteMenuItem* create(Node* normal, Node* pressed, MenuCallback callback);
  static SpriteMenuItem* create(Node* normal, Node* pressed, Node* disabled, MenuCallback callback);
  // From picture names.
  static SpriteMenuItem* create(std::string_view normal, std::string_view pressed, MenuCallback callback);
  SpriteMenuItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image) { replaceImage(pressed_, image); }
  void setDisabledImage(Node* image) { replaceImage(disabled_, image); }
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return pressed_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceImage(Ref<Node>& slot, Node* image);
  void showCurrentLook();

  Ref<Node> normal_;
  Ref<Node> pressed_;
  Ref<Node> disabled_;
};

// A label that swells while it is pressed and greys while it is disabled.
class LabelMenuItem : public MenuItem {
 public:
  static LabelMenuItem* create(Node* label, MenuCallback callback);
  LabelMenuItem(Node* label, MenuCallback callback);

  Node* getLabel() const { return label_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void zoomTo(float scale);

  Ref<Node> label_;
  Color enabledColor_;
  float restingScale_ = 1;
};

// Shows one of several items. A tap moves on to the next and then calls back.
class ToggleMenuItem : public MenuItem {
 public:
  static ToggleMenuItem* create(const std::vector<MenuItem*>& states, MenuCallback callback);
  ToggleMenuItem(const std::vector<MenuItem*>& states, MenuCallback callback);

  // Does not call back.
  void setSelectedIndex(int index);
  int getSelectedIndex() const { return index_; }
  MenuItem* getSelectedItem() const { return getState(index_); }
  MenuItem* getState(int index) const { return states_.at(index); }

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  std::vector<Ref<MenuItem>> states_;
  int index_ = 0;
};
