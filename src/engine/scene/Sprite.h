#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

class SpriteFrame;

// A picture, anchored at its centre. Sprites of one texture that follow each other are drawn as one batch without
// being asked. Setting the content size moves the anchor box; it does not stretch the picture.
class Sprite : public Node {
 public:
  static Sprite* create();
  // `picture` names a loaded frame or a picture file. A missing one is reported and gives a sprite that draws nothing.
  static Sprite* create(std::string_view picture);
  static Sprite* create(SpriteFrame* frame);
  Sprite();
  explicit Sprite(std::string_view picture);

  // These set the texture rectangle, and with it the content size.
  void setPicture(std::string_view picture);
  void setFrame(SpriteFrame* frame);
  SpriteFrame* getFrame() const;
  Texture* getTexture() const;

  // The part of the texture shown, in points from its top-left corner.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }

  void setFlipX(bool flip);
  void setFlipY(bool flip);
  bool isFlipX() const { return flipX_; }
  void setBlend(Blend blend) { blend_ = blend; }

  std::string_view getPictureName() const override;

 protected:
  void draw(DrawList& list, const DrawState& state) override;

 private:
  // Works out what draw hands to the list, whenever the frame, its rectangle or a flip changes.
  void placePicture();

  // What draw reads comes first, and none of it from the frame: a battle draws thousands of sprites a frame, far more
  // often than their animations change their frames.
  Texture* texture_ = nullptr;  // the frame's
  Rect drawnSource_;
  Rect drawnTarget_;
  Blend blend_ = Blend::Normal;
  bool shown_ = false;  // whether anything of the rectangle is left once the frame's cut is taken out
  bool flipX_ = false;
  bool flipY_ = false;
  Ref<SpriteFrame> frame_;
  Rect rect_;
};

// A picture stretched to its content size with its corners kept, anchored at its centre. Its colour and opacity
// cascade.
class NinePatch : public Node {
 public:
  static NinePatch* create(std::string_view picture);
  static NinePatch* create(std::string_view picture, Size size);
  // `centre` is the part that stretches, in points from the picture's top-left corner; by default the middle third.
  static NinePatch* create(std::string_view picture, Size size, const Rect& centre);
  explicit NinePatch(std::string_view picture);

  // Keeps the content size, and goes back to the default centre.
  void setPicture(std::string_view picture);
  void setCentre(const Rect& centre) { centre_ = centre; }
  Size getPictureSize() const;

  std::string_view getPictureName() const override;

 protected:
  void draw(DrawList& list, const DrawState& state) override;

 private:
  Ref<SpriteFrame> frame_;
  Rect centre_;
};
