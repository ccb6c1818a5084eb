#pragma once

#include "engine/scene/MenuItem.h"

// A picture that shrinks while it is pressed and greys when it is disabled: the base of the building, unit and shop
// cards. Its colour and opacity are its picture's.
class MyMenuItem : public MenuItem {
 public:
  static MyMenuItem* create(Node* image, MenuCallback callback);
  // The disabled picture is stretched over the item in place of the grey.
  static MyMenuItem* create(Node* image, Node* disabledImage, MenuCallback callback);

  // For subclasses, which build their picture first.
  void initWithImage(Node* image, MenuCallback callback);
  Node* getImage() const { return image_; }

  // Despite the name, true makes the item usable.
  virtual void setDisabled(bool enabled);

  void selected() override;
  void unselected() override;

  void setColor(Color color) override { image_->setColor(color); }
  Color getColor() const override { return image_->getColor(); }
  void setOpacity(uint8_t opacity) override { image_->setOpacity(opacity); }
  uint8_t getOpacity() const override { return image_->getOpacity(); }
  void setCascadeOpacity(bool cascade) override { image_->setCascadeOpacity(cascade); }
  void setCascadeColor(bool cascade) override { image_->setCascadeColor(cascade); }

 private:
  void easeScaleTo(float scale);

  Ref<Node> image_;
  Ref<Node> disabledImage_;
  Color normalColor_;
  float restingScale_ = 1;
};
