/*
 * Draws pictures at their own size or stretched in nine parts. A sprite prepares its source and
 * target rectangles in `placePicture` whenever frame, rectangle or flip changes, so its `draw`
 * only passes them on. A nine-patch works out its cells on every draw from its frame, centre and
 * current size.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/SpriteFrame.h"

namespace {

// The four lines that cut one axis into its two caps and its middle.
using Cuts = std::array<float, 4>;

// Caps that do not fit shrink together.
Cuts stretchedCuts(const Cuts& source, float length) {
  // The length must be above zero. Cuts of 0, 10, 20, 30 over a length of 100 become 0, 10, 90,
  // 100; over 10 the caps are halved, giving 0, 5, 5, 10 with no middle.
  const float first = source[1] - source[0];
  const float last = source[3] - source[2];
  const float shrink = first + last > length ? length / (first + last) : 1;
  return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

Sprite* Sprite::create() { return make<Sprite>(); }

Sprite* Sprite::create(std::string_view picture) { return make<Sprite>(picture); }

Sprite* Sprite::create(SpriteFrame* frame) {
  Sprite* sprite = create();
  sprite->setFrame(frame);
  return sprite;
}

Sprite::Sprite() { setAnchorPoint(Anchor::Center); }

Sprite::Sprite(std::string_view picture) : Sprite() { setPicture(picture); }

void Sprite::setPicture(std::string_view picture) { setFrame(SpriteFrame::named(picture)); }

void Sprite::setFrame(SpriteFrame* frame) {
  // Must be set before `setTextureRect`, which reaches `placePicture`, where the frame's cut is
  // read. Holding the frame also keeps alive the texture that `texture_` points to without owning.
  frame_ = frame;
  texture_ = frame ? frame->getTexture() : nullptr;
  setTextureRect(frame ? frame->getRect() : Rect{});
}

SpriteFrame* Sprite::getFrame() const { return frame_; }

Texture* Sprite::getTexture() const { return texture_; }

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  // Frames of equal size leave the node's size alone, but the picture is placed again, since the
  // rectangle may lie elsewhere.
  if (getContentSize() != rect.size) Node::setContentSize(rect.size);
  placePicture();
}

void Sprite::setFlipX(bool flip) {
  if (flipX_ == flip) return;
  flipX_ = flip;
  placePicture();
}

void Sprite::setFlipY(bool flip) {
  if (flipY_ == flip) return;
  flipY_ = flip;
  placePicture();
}

void Sprite::placePicture() {
  // A flip starts at the far edge and runs back: x 10 and width 30 become x 40 and width -30. Both
  // rectangles are rebuilt from `rect_` each time because `cutToVisible` narrows them in place,
  // and cuts would otherwise add up.
  drawnSource_ = {flipX_ ? rect_.maxX() : rect_.minX(), flipY_ ? rect_.maxY() : rect_.minY(),
                  flipX_ ? -rect_.size.width : rect_.size.width, flipY_ ? -rect_.size.height : rect_.size.height};
  drawnTarget_ = {{}, rect_.size};
  // A cut frame draws only its visible part, where the whole picture would have shown it.
  shown_ = !frame_ || !frame_->isCut() || frame_->cutToVisible(drawnSource_, drawnTarget_);
}

std::string_view Sprite::getPictureName() const { return frame_ ? frame_->getName() : std::string_view(); }

void Sprite::draw(DrawList& list, const DrawState& state) {
  if (!texture_ || !shown_) return;
  list.addPicture(texture_, drawnSource_, drawnTarget_, state.transform, {state.color, state.opacity, blend_});
}

NinePatch* NinePatch::create(std::string_view picture) { return make<NinePatch>(picture); }

NinePatch* NinePatch::create(std::string_view picture, Size size) {
  NinePatch* patch = create(picture);
  patch->setContentSize(size);
  return patch;
}

NinePatch* NinePatch::create(std::string_view picture, Size size, const Rect& centre) {
  NinePatch* patch = create(picture, size);
  // Comes after the construction, where `setPicture` puts the default centre in place.
  patch->setCentre(centre);
  return patch;
}

NinePatch::NinePatch(std::string_view picture) {
  setAnchorPoint(Anchor::Center);
  Node::setCascadeColor(true);
  Node::setCascadeOpacity(true);
  setPicture(picture);
  // The picture's own size holds until a caller sets another.
  Node::setContentSize(getPictureSize());
}

void NinePatch::setPicture(std::string_view picture) {
  frame_ = SpriteFrame::named(picture);
  // A picture of 30 by 60 gets a centre at (10, 20) of 10 by 20. Without a frame everything here
  // is zero.
  const Size third = getPictureSize() * (1.F / 3);
  centre_ = {{third.width, third.height}, third};
}

Size NinePatch::getPictureSize() const { return frame_ ? frame_->getRect().size : Size{}; }

std::string_view NinePatch::getPictureName() const { return frame_ ? frame_->getName() : std::string_view(); }

void NinePatch::draw(DrawList& list, const DrawState& state) {
  if (!frame_ || getWidth() <= 0 || getHeight() <= 0) return;
  const Rect& whole = frame_->getRect();
  // `centre_` counts from the picture's corner, so the frame's origin is added. The intersection
  // keeps a centre that is too large from reaching into neighbouring pictures.
  const Rect centre = whole.intersection({whole.origin + centre_.origin, centre_.size});
  const Cuts u{whole.minX(), centre.minX(), centre.maxX(), whole.maxX()};
  const Cuts v{whole.minY(), centre.minY(), centre.maxY(), whole.maxY()};
  const Cuts x = stretchedCuts(u, getWidth());
  const Cuts down = stretchedCuts(v, getHeight());

  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      Rect source{u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
      // `down` counts from the top but the target's y from the bottom. With a height of 100 and a
      // first cut at 10, the top row starts at y 90.
      Rect target{x[column], getHeight() - down[row + 1], x[column + 1] - x[column], down[row + 1] - down[row]};
      // Narrows both rectangles in place, and skips a cell of which nothing is visible.
      if (frame_->isCut() && !frame_->cutToVisible(source, target)) continue;
      list.addPicture(frame_->getTexture(), source, target, state.transform, {state.color, state.opacity});
    }
  }
}
